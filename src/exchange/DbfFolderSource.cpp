/*
 * Reads the dBASE tables of a folder as rows to import, with shapelib fetching the records and the
 * code here converting the raw field bytes. DbfFolderSource lists the tables and finds their files
 * under any letter case; rows() opens one as a DbfRows. That object checks the header itself
 * before shapelib sees the file, then moves forward only: next() selects a record that is not
 * deleted and value() converts one of its fields. Empty or unusable fields mostly come back as
 * null values, while a damaged file raises an AppError.
 */
#include "exchange/DbfFolderSource.h"
#include "core/data/apperror.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <shapefil.h>

#include <cstdio>

namespace {

// The characters of the bytes 0x80 to 0xFF in code page 437.
const char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// A memo field holds a block number; the number times this size is the text's offset in the memo
// file.
constexpr int kMemoBlock = 512;
constexpr char kMemoEnd = 0x1A;

[[noreturn]] void CannotRead(const QString& path) {
    throw AppError(3044, "'" + QDir::toNativeSeparators(path) + "' is not a valid path or file.");
}

[[noreturn]] void NotDbase(const QString& path) {
    throw AppError(3274, "The file '" + QDir::toNativeSeparators(path) + "' is not a dBASE III file.");
}

[[noreturn]] void Damaged(const QString& path) {
    throw AppError(3049, "The file '" + QDir::toNativeSeparators(path) + "' is damaged or cut short.");
}

// The header of a dBASE III file: its version byte (with or without memos), a date of last change,
// the record count, the header's and a record's length, then 32 bytes for each field up to the
// byte 0x0D; a record is its deletion mark and its fields. Later dBASE and FoxPro writers keep the
// same header with a version byte of their own. The records follow the header: a file
// shorter than they need was cut short.
void CheckDbfHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        CannotRead(path);
    const QByteArray header = file.read(32);
    // Both helpers index the header unchecked, so they may be called only after the size test
    // below. Words are stored low byte first: 0x61 then 0x00 is 97.
    const auto byte = [&](int at) { return static_cast<unsigned char>(header[at]); };
    const auto word = [&](int at) { return byte(at) | byte(at + 1) << 8; };
    if (header.size() < 32)
        NotDbase(path);
    const bool knownVersion = byte(0) == 0x03 || byte(0) == 0x83 || byte(0) == 0x8B || byte(0) == 0xF5;
    const int headerLength = word(8);
    const int recordLength = word(10);
    // The count has 32 bits, joined from two words in 64 so that a high word cannot overflow: high
    // 1 and low 0 make 65536.
    const qint64 records = qint64(word(4)) | qint64(word(6)) << 16;
    // 65 is the shortest header with a field: 32 bytes, one field entry of 32 and the end byte. A
    // record needs its deletion mark and at least one byte of data.
    if (!knownVersion || headerLength < 65 || recordLength < 2)
        NotDbase(path);
    const QByteArray fields = file.read(headerLength - 32);
    qsizetype at = 0;
    // Starts at 1 for the deletion mark; byte 16 of each entry is the field's length. Fields of 10
    // and 8 give 19, which must equal the header's record length.
    int lengths = 1;
    while (at + 32 <= fields.size() && fields[at] != '\x0D') {
        lengths += static_cast<unsigned char>(fields[at + 16]);
        at += 32;
    }
    // Without the end byte, a file shorter than its stated header was cut short; one long enough
    // is of another kind.
    if (at >= fields.size() || fields[at] != '\x0D') {
        if (file.size() < headerLength)
            Damaged(path);
        NotDbase(path);
    }
    if (at == 0 || lengths != recordLength)
        NotDbase(path);
    // Two fields make a header of 97 bytes, so ten records of 19 need 97 + 190 = 287. Extra bytes
    // after the records are allowed. The product is computed in 64 bits.
    if (file.size() < headerLength + records * recordLength)
        Damaged(path);
}

// Opens the files that shapelib asks for under any letter case of their names.
SAFile OpenAnyCase(const char* filename, const char* access) {
    // The exact name is tried first; the folder is searched only when that fails. The result must
    // be a FILE*, because the default hooks for reading, seeking and closing stay in place and
    // work on one.
    if (FILE* f = std::fopen(filename, access))
        return reinterpret_cast<SAFile>(f);
    const QFileInfo wanted(QString::fromLocal8Bit(filename));
    const QString found = DbfFolderSource::FindFile(wanted.path(), wanted.fileName());
    if (found.isEmpty())
        return nullptr;
    return reinterpret_cast<SAFile>(std::fopen(QFile::encodeName(found).constData(), access));
}

// One forward pass over a table, starting before the first record, so next() must succeed before
// value() is called. The object owns the shapelib handle and the open memo file. The current
// record lies in shapelib's buffer, which the next read reuses, so value() converts straight from
// it and hands out no pointer into it.
class DbfRows : public ImportRows {
public:
    DbfRows(const QString& path, const QString& memoPath) : m_path(path) {
        CheckDbfHeader(path);
        SAHooks hooks;
        SASetupDefaultHooks(&hooks);
        hooks.FOpen = OpenAnyCase;
        m_dbf = DBFOpenLL(QFile::encodeName(path).constData(), "rb", &hooks);
        if (!m_dbf)
            CannotRead(path);
        const int fields = DBFGetFieldCount(m_dbf);
        for (int i = 0; i < fields; ++i) {
            char name[XBASE_FLDNAME_LEN_READ + 1] = {};
            DBFGetFieldInfo(m_dbf, i, name, nullptr, nullptr);
            const char type = DBFGetNativeFieldType(m_dbf, i);
            m_types << type;
            m_columns << ImportColumn{QString::fromLatin1(name).trimmed(), KindOf(type)};
        }
        // Deleted records are left out, as in next(), so count() equals the number of rows a full
        // pass delivers.
        for (int i = 0; i < DBFGetRecordCount(m_dbf); ++i) {
            if (!DBFIsRecordDeleted(m_dbf, i))
                ++m_count;
        }
        // The memo file matters only when some field is a memo; a table without one opens even if
        // no such file exists.
        if (m_types.contains('M')) {
            m_memo.setFileName(memoPath);
            if (memoPath.isEmpty() || !m_memo.open(QIODevice::ReadOnly)) {
                // A constructor that throws never reaches the destructor, so the handle has to be
                // closed here.
                DBFClose(m_dbf);
                CannotRead(memoPath.isEmpty()
                               ? QFileInfo(path).path() + "/" + QFileInfo(path).completeBaseName() + ".dbt"
                               : memoPath);
            }
        }
    }
    ~DbfRows() override { DBFClose(m_dbf); }

    const QList<ImportColumn>& columns() const override { return m_columns; }
    int count() const override { return m_count; }

    bool next() override {
        // m_record starts at -1, so the first call looks at record 0.
        for (++m_record; m_record < DBFGetRecordCount(m_dbf); ++m_record) {
            if (DBFIsRecordDeleted(m_dbf, m_record))
                continue;
            m_tuple = DBFReadTuple(m_dbf, m_record);
            if (!m_tuple)
                Damaged(m_path);
            return true;
        }
        // Past the end no record is current, and value() throws instead of reading the last one
        // again.
        m_tuple = nullptr;
        return false;
    }

    QVariant value(int column) const override {
        if (!m_tuple || column < 0 || column >= m_columns.size())
            throw AppError(3265, "Item cannot be found in the collection corresponding to the requested name or "
                                 "ordinal.");
        // The offset counts from the start of the record, deletion mark included, as the tuple
        // does. The bytes are not terminated, so the width must go with them.
        const char* field = m_tuple + m_dbf->panFieldOffset[column];
        const int width = m_dbf->panFieldSize[column];
        switch (m_types[column]) {
        case 'N':
        case 'F':
            return Number(Trimmed(field, width));
        case 'D':
            return Date(Trimmed(field, width));
        case 'L':
            return Logical(Trimmed(field, width));
        case 'M':
            return Memo(Trimmed(field, width));
        default:
            return Text(field, width);
        }
    }

private:
    // Groups the type letters as value() does; a letter added to one switch belongs in the other
    // too, or the declared kind and the delivered value disagree.
    static ImportKind KindOf(char type) {
        switch (type) {
        case 'N':
        case 'F':
            return ImportKind::Number;
        case 'D':
            return ImportKind::Date;
        case 'L':
            return ImportKind::YesNo;
        case 'M':
            return ImportKind::Memo;
        default:
            return ImportKind::Text;
        }
    }

    static QByteArray Trimmed(const char* field, int width) { return QByteArray(field, width).trimmed(); }

    static QVariant Text(const char* field, int width) {
        int length = width;
        // Only trailing padding goes, leading blanks stay: "AB" in a field of six gives a length
        // of 2. A field of nothing but padding is null, not an empty string.
        while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0'))
            --length;
        if (length == 0)
            return QVariant();
        return DbfFolderSource::DecodeCp437(field, length);
    }

    static QVariant Number(const QByteArray& text) {
        // Some writers fill an empty number with asterisks.
        if (text.isEmpty() || text.count('*') == text.size())
            return QVariant();
        bool ok = false;
        // Whole numbers are tried first because a double cannot hold every 64-bit integer exactly;
        // "12.50" fails here and becomes the real 12.5 below.
        if (const qlonglong whole = text.toLongLong(&ok); ok)
            return whole;
        if (const double real = text.toDouble(&ok); ok)
            return real;
        // Not a number: the text itself, which no number column takes.
        return DbfFolderSource::DecodeCp437(text.constData(), int(text.size()));
    }

    static QVariant Date(const QByteArray& text) {
        // "20240305" is 5 March 2024. Blanks or an impossible day give null rather than an error.
        const QDate date = QDate::fromString(QString::fromLatin1(text), "yyyyMMdd");
        return date.isValid() ? QVariant(date) : QVariant();
    }

    static QVariant Logical(const QByteArray& text) {
        // A blank field trims to no character and is null, as is any other letter or mark, such as
        // "?".
        if (text.size() != 1)
            return QVariant();
        switch (text[0]) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return false;
        default:
            return QVariant();
        }
    }

    QVariant Memo(const QByteArray& blockText) const {
        bool ok = false;
        const qint64 block = blockText.toLongLong(&ok);
        // A blank field or block 0 means that the record has no memo; the first block is the memo
        // file's own header.
        if (!ok || block <= 0)
            return QVariant();
        // Block 3 starts at byte 1536; a start at or beyond the end of the file means a damaged
        // memo file.
        if (block * kMemoBlock >= m_memo.size() || !m_memo.seek(block * kMemoBlock))
            Damaged(m_memo.fileName());
        QByteArray text;
        // Reads block by block until the end mark, so a text of 700 bytes takes 512 from the first
        // and 188 from the second. A short or empty read is the end of the file and closes a text
        // that lacks its mark.
        for (;;) {
            const QByteArray chunk = m_memo.read(kMemoBlock);
            const int end = chunk.indexOf(kMemoEnd);
            text += end < 0 ? chunk : chunk.left(end);
            if (end >= 0 || chunk.size() < kMemoBlock)
                break;
        }
        if (text.isEmpty())
            return QVariant();
        return DbfFolderSource::DecodeCp437(text.constData(), int(text.size()));
    }

    QString m_path;
    DBFHandle m_dbf = nullptr;
    QList<ImportColumn> m_columns;
    QList<char> m_types;
    // Mutable because value() is const, yet reading a memo moves the file's position.
    mutable QFile m_memo;
    int m_count = 0;
    int m_record = -1;
    const char* m_tuple = nullptr;
};

} // namespace

// Ignores letter case and returns the first match when names repeat. The -1 for an unknown name
// makes value() of a DbfRows throw.
int ImportRows::indexOf(const QString& name) const {
    const QList<ImportColumn>& all = columns();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

DbfFolderSource::DbfFolderSource(const QString& folder) : m_folder(folder) {}

// Returns the path with the name as it is on disk, which a case-sensitive file system needs for
// opening it. An empty result means no match.
QString DbfFolderSource::FindFile(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString DbfFolderSource::DecodeCp437(const char* bytes, int length) {
    // One byte makes one character, so the length is known beforehand and the loop fills every
    // place. Bytes below 0x80 stand for themselves; the others index the table from 0x80 as entry
    // 0 to 0xFF as entry 127.
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = byte < 0x80 ? QChar(byte) : QChar(kCp437High[byte - 0x80]);
    }
    return text;
}

QStringList DbfFolderSource::tables() const {
    QStringList names;
    for (const QString& entry : QDir(m_folder).entryList(QDir::Files)) {
        // Cuts the four characters of the extension and keeps the letter case: "Items.DBF" is
        // listed as "Items", which rows() finds again whatever the case.
        if (entry.endsWith(".dbf", Qt::CaseInsensitive))
            names << entry.left(entry.size() - 4);
    }
    return names;
}

std::unique_ptr<ImportRows> DbfFolderSource::rows(const QString& table) const {
    const QString path = FindFile(m_folder, table + ".dbf");
    if (path.isEmpty())
        throw AppError(3011,
                       "Could not find the table '" + table + "' in '" + QDir::toNativeSeparators(m_folder) + "'.");
    // The memo path may be empty here; DbfRows raises the error for it only when the table has a
    // memo field.
    return std::make_unique<DbfRows>(path, FindFile(m_folder, table + ".dbt"));
}
