/*
 * Writes a dBASE table from raw records, which lets the caller set deleted rows and memo texts.
 * The fields are declared first, then each row is put together as one string of fixed-width
 * columns. Memo texts collect in a separate image, which is saved last as a .dbt file with the
 * same base name.
 */
#include "dbffiles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

constexpr int kBlock = 512;

QByteArray Padded(const QByteArray& value, int width, bool right) {
    const QByteArray text = value.left(width);
    const QByteArray blanks(width - int(text.size()), ' ');
    return right ? blanks + text : text + blanks;
}

// Appends a memo to the .dbt image and gives its first block.
int AddMemo(QByteArray& dbt, const QByteArray& text) {
    // The image is kept at whole blocks and starts with a header block, so the first memo gets
    // block 1.
    const int block = int(dbt.size() / kBlock);
    QByteArray memo = text + "\x1A\x1A";
    // A text of 510 bytes and the two end marks fill a block exactly, and the outer remainder then
    // adds 0 bytes instead of 512. A text of 511 bytes takes two blocks.
    memo.append(QByteArray((kBlock - memo.size() % kBlock) % kBlock, '\0'));
    dbt += memo;
    return block;
}

} // namespace

void WriteDbf(const QString& folder, const QString& fileName, const QList<DbfField>& fields,
              const QList<DbfRow>& rows) {
    const QString path = folder + "/" + fileName;
    DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
    ASSERT_NE(dbf, nullptr) << path.toStdString();
    for (const DbfField& field : fields)
        ASSERT_GE(DBFAddNativeFieldType(dbf, field.name, field.type, field.width, 0), 0) << field.name;

    QByteArray dbt(kBlock, '\0');
    bool hasMemo = false;
    for (int r = 0; r < rows.size(); ++r) {
        QByteArray record = rows[r].deleted ? "*" : " ";
        for (int f = 0; f < fields.size(); ++f) {
            const QByteArray value = f < rows[r].values.size() ? rows[r].values[f] : QByteArray();
            const bool right = fields[f].type == 'N' || fields[f].type == 'M';
            if (fields[f].type == 'M') {
                hasMemo = true;
                // A null value leaves the column blank; an empty but non-null one still gets a
                // block.
                record += Padded(value.isNull() ? QByteArray() : QByteArray::number(AddMemo(dbt, value)),
                                 fields[f].width, true);
            } else {
                record += Padded(value, fields[f].width, right);
            }
        }
        // DBFWriteTuple copies a full record, so the flag byte and the padded fields must add up
        // to exactly its length.
        ASSERT_TRUE(DBFWriteTuple(dbf, r, record.data()));
    }
    DBFClose(dbf);
    if (hasMemo) {
        // The header begins with the next free block, lowest byte first: 300, or 0x012C, is stored
        // as 2C 01 00 00.
        const quint32 next = quint32(dbt.size() / kBlock);
        for (int i = 0; i < 4; ++i)
            dbt[i] = char((next >> (8 * i)) & 0xFF);
        QFile file(folder + "/" + QFileInfo(fileName).completeBaseName() + ".dbt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dbt);
    }
}
