#include "exchange/JetSource.h"
#include "core/data/apperror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
// mdbtools.h includes these inside its extern "C" block, where the C++ parts of glib do not compile.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <array>
#include <vector>

namespace {

// Each bound value gets a buffer of this many bytes: above the longest memo that the old engine
// keeps (65,535 characters, at most three bytes each in UTF-8).
constexpr size_t kBindSize = 256 * 1024;
const char* const kDateFormat = "%Y-%m-%d %H:%M:%S";

// The password field of the first page, as a file without a password holds it. Jet 3 keeps 20
// bytes under a fixed mask; Jet 4 keeps 40 under a mask of which every other pair of bytes is
// further changed by a key of the file's own.
constexpr int kPasswordOffset = 0x42;
constexpr int kVersionOffset = 0x14;
constexpr std::array<unsigned char, 20> kJet3Mask = {0x86, 0xfb, 0xec, 0x37, 0x5d, 0x44, 0x9c, 0xfa, 0xc6, 0x5e,
                                                     0x28, 0xe6, 0x13, 0xb6, 0x8a, 0x60, 0x54, 0x94, 0x7b, 0x36};
constexpr std::array<unsigned char, 40> kJet4Mask = {0xba, 0x6a, 0xec, 0x37, 0x61, 0xd5, 0x9c, 0xfa, 0xfa, 0xcf,
                                                     0x28, 0xe6, 0x2f, 0x27, 0x8a, 0x60, 0x68, 0x05, 0x7b, 0x36,
                                                     0xc9, 0xe3, 0xdf, 0xb1, 0x4b, 0x65, 0x13, 0x43, 0xf3, 0x3e,
                                                     0xb1, 0x33, 0x08, 0xf0, 0x79, 0x5b, 0xae, 0x24, 0x7c, 0x2a};

// The first bytes of every Jet file, and the size of its pages by the version byte.
const QByteArray kJetSignature("\0\1\0\0Standard Jet DB", 19);
constexpr qint64 kJet3Page = 2048;
constexpr qint64 kJet4Page = 4096;

[[noreturn]] void NotADatabase(const QString& shown) {
    throw AppError(3343, "Unrecognized database format '" + shown + "'.");
}

[[noreturn]] void JetDamaged(const QString& shown) {
    throw AppError(3049, "The file '" + shown + "' is damaged or cut short.");
}

[[noreturn]] void ConversionError() {
    throw AppError(3421, "Data type conversion error.");
}

ImportKind KindOf(int type) {
    switch (type) {
    case MDB_BOOL:
        return ImportKind::YesNo;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return ImportKind::Number;
    case MDB_MONEY:
        return ImportKind::Currency;
    case MDB_DATETIME:
        return ImportKind::Date;
    case MDB_MEMO:
        return ImportKind::Memo;
    default:
        return ImportKind::Text;
    }
}

// Binary and OLE values have no text that the tables could take; they are read as Null.
bool HasText(int type) {
    return type != MDB_OLE && type != MDB_BINARY && type != MDB_COMPLEX;
}

QVariant ValueOf(int type, const QString& text) {
    if (text.isEmpty())
        return type == MDB_BOOL ? QVariant(false) : QVariant();
    bool ok = true;
    switch (type) {
    case MDB_BOOL:
        return text == QLatin1String("1");
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: {
        const qlonglong whole = text.toLongLong(&ok);
        if (!ok)
            ConversionError();
        return whole;
    }
    case MDB_FLOAT:
    case MDB_DOUBLE: {
        // libmdb writes the number in the C library's locale.
        const double real = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            ConversionError();
        return real;
    }
    case MDB_MONEY:
        return ImportCurrency(text);
    case MDB_DATETIME: {
        const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return when.isValid() ? QVariant(when) : QVariant();
    }
    default:
        return text;
    }
}

class JetRows : public ImportRows {
public:
    JetRows(MdbCatalogEntry* entry, const QString& shown) : m_table(mdb_read_table(entry)) {
        if (!m_table)
            JetDamaged(shown);
        mdb_read_columns(m_table);
        mdb_rewind_table(m_table);
        m_buffers.resize(m_table->num_cols);
        m_lengths.resize(m_table->num_cols);
        for (unsigned i = 0; i < m_table->num_cols; ++i) {
            const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(m_table->columns, i));
            m_types.push_back(column->col_type);
            m_columns << ImportColumn{QString::fromUtf8(column->name), KindOf(column->col_type)};
            if (!HasText(column->col_type))
                continue;
            m_buffers[i].assign(kBindSize, '\0');
            mdb_bind_column(m_table, int(i) + 1, m_buffers[i].data(), &m_lengths[i]);
        }
    }
    ~JetRows() override { mdb_free_tabledef(m_table); }
    JetRows(const JetRows&) = delete;
    JetRows& operator=(const JetRows&) = delete;

    const QList<ImportColumn>& columns() const override { return m_columns; }
    int count() const override { return int(m_table->num_rows); }

    bool next() override {
        m_onRow = mdb_fetch_row(m_table) != 0;
        if (!m_onRow)
            return false;
        for (size_t i = 0; i < m_buffers.size(); ++i) {
            // libmdb cuts a longer value to the buffer without saying so.
            if (!m_buffers[i].empty() && qstrnlen(m_buffers[i].data(), kBindSize) >= kBindSize - 1)
                throw AppError(3163, "The field " + m_columns[int(i)].name + " is too long to be read.");
        }
        return true;
    }

    QVariant value(int column) const override {
        if (!m_onRow || column < 0 || column >= m_columns.size())
            throw AppError(3265, "Item cannot be found in the collection corresponding to the requested name or "
                                 "ordinal.");
        const std::vector<char>& buffer = m_buffers[size_t(column)];
        if (buffer.empty())
            return QVariant();
        return ValueOf(m_types[size_t(column)], QString::fromUtf8(buffer.data()));
    }

private:
    MdbTableDef* m_table;
    QList<ImportColumn> m_columns;
    std::vector<int> m_types;
    std::vector<std::vector<char>> m_buffers;
    std::vector<int> m_lengths;
    bool m_onRow = false;
};

} // namespace

struct JetSource::File {
    MdbHandle* mdb = nullptr;
    ~File() {
        if (mdb)
            mdb_close(mdb);
    }
};

bool JetSource::HasPassword(const QByteArray& header) {
    if (header.size() < kPasswordOffset + int(kJet4Mask.size()) || !header.startsWith(QByteArray("\0\1\0\0", 4)))
        return false;
    const auto byte = [&](int i) { return static_cast<unsigned char>(header[kPasswordOffset + i]); };
    switch (header[kVersionOffset]) {
    case 0:
        for (size_t i = 0; i < kJet3Mask.size(); ++i) {
            if (byte(int(i)) != kJet3Mask[i])
                return true;
        }
        return false;
    case 1: {
        // The file's key changes the first two bytes of every four; read it off the first two.
        const unsigned char key[2] = {static_cast<unsigned char>(byte(0) ^ kJet4Mask[0]),
                                      static_cast<unsigned char>(byte(1) ^ kJet4Mask[1])};
        for (size_t i = 0; i < kJet4Mask.size(); ++i) {
            const unsigned char expected = i % 4 < 2 ? kJet4Mask[i] ^ key[i % 4] : kJet4Mask[i];
            if (byte(int(i)) != expected)
                return true;
        }
        return false;
    }
    default:
        return false;
    }
}

JetSource::JetSource(const QString& path) : m_file(std::make_unique<File>()), m_shown(QDir::toNativeSeparators(path)) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(3024, "Could not find file '" + shown + "'.");
    const QByteArray header = file.read(256);
    if (!header.startsWith(kJetSignature))
        NotADatabase(shown);
    if (HasPassword(header))
        throw AppError(3031, "Not a valid password.");
    const qint64 page = header.size() > kVersionOffset && header[kVersionOffset] == 0 ? kJet3Page : kJet4Page;
    if (file.size() < 2 * page || file.size() % page != 0)
        JetDamaged(shown);
    file.close();

    // libmdb takes its character sets from the environment; Jet 3 text is Windows-1252.
    qputenv("MDBICONV", "UTF-8");
    qputenv("MDB_JET3_CHARSET", "CP1252");
    m_file->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_file->mdb)
        NotADatabase(shown);
    if (m_file->mdb->f->db_key != 0)
        throw AppError(3031, "Not a valid password.");
    mdb_set_bind_size(m_file->mdb, kBindSize);
    mdb_set_date_fmt(m_file->mdb, kDateFormat);
    mdb_set_shortdate_fmt(m_file->mdb, kDateFormat);
    mdb_set_boolean_fmt_numbers(m_file->mdb);
    if (!mdb_read_catalog(m_file->mdb, MDB_TABLE))
        JetDamaged(shown);
}

JetSource::~JetSource() = default;

namespace {

QList<MdbCatalogEntry*> UserTables(MdbHandle* mdb) {
    QList<MdbCatalogEntry*> entries;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            entries << entry;
    }
    return entries;
}

} // namespace

QStringList JetSource::tables() const {
    QStringList names;
    for (MdbCatalogEntry* entry : UserTables(m_file->mdb))
        names << QString::fromUtf8(entry->object_name);
    return names;
}

std::unique_ptr<ImportRows> JetSource::rows(const QString& table) const {
    for (MdbCatalogEntry* entry : UserTables(m_file->mdb)) {
        if (QString::fromUtf8(entry->object_name).compare(table, Qt::CaseInsensitive) == 0)
            return std::make_unique<JetRows>(entry, m_shown);
    }
    throw AppError(3078, "Could not find the table '" + table + "'.");
}
