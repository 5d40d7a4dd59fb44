// The copy of a DOS desk journal of 100,000 entries, each with its two memos, from its dBASE III
// file into an empty JOURNAL table (the overwrite question answered Yes after the first run).
#include "answerer.h"
#include "benchdb.h"

#include "exchange/DbfFolderSource.h"
#include "exchange/DosCopy.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <shapefil.h>

namespace {

// Writes a dBASE III journal with its memo file by hand and times its copy into JOURNAL. The table
// file and the memo file are built side by side, because each record stores the block numbers at
// which its two memos start. main owns the folder and shares it through gDosFolder, and the set-up
// creates the tables and the files before the copy runs.
constexpr int kRows = 100000;
constexpr int kBlock = 512;

QTemporaryDir* gDosFolder = nullptr;

// Cuts or pads to exactly the field's width, since a record has no separators: "7" in width 3
// becomes "7" and two spaces.
QByteArray Field(const QByteArray& text, int width) {
    return text.left(width) + QByteArray(width - int(text.left(width).size()), ' ');
}

// JOURNAL.dbf and its JOURNAL.dbt: every entry with an incident and an action of a few lines.
void WriteDosJournal(const QString& folder) {
    DBFHandle dbf = DBFCreate(QFile::encodeName(folder + "/JOURNAL.dbf").constData());
    const struct {
        const char* name;
        char type;
        int width;
    } fields[] = {{"JRN_DATE", 'D', 8}, {"JRN_TIME", 'C', 4}, {"ENTRY", 'C', 3},     {"BCN", 'C', 8},
                  {"SQN", 'C', 13},     {"NIS", 'C', 3},      {"INCIDENT", 'M', 10}, {"ACTION", 'M', 10}};
    // The order and widths here must match the way the record is put together below: one flag byte
    // and 59 bytes of fields.
    for (const auto& f : fields)
        DBFAddNativeFieldType(dbf, f.name, f.type, f.width, 0);
    QFile dbt(folder + "/JOURNAL.dbt");
    if (!dbt.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the memo file");
    // Block 0 is the memo file's header, so the first memo starts at block 1.
    dbt.write(QByteArray(kBlock, '\0'));
    int block = 1;
    auto memo = [&](const QByteArray& text) {
        QByteArray bytes = text + "\x1A\x1A";
        // Fills up the last block. 80 bytes get 432 more; the outer remainder keeps a text of
        // exactly 512 bytes from gaining an empty block.
        bytes.append(QByteArray((kBlock - bytes.size() % kBlock) % kBlock, '\0'));
        dbt.write(bytes);
        const int first = block;
        block += int(bytes.size() / kBlock);
        return QByteArray::number(first).rightJustified(10, ' ');
    };
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The leading space is the deletion flag of a dBASE record and marks it as not deleted.
        QByteArray record = " ";
        // 40 entries a day, so the 100,000 entries span 2,500 days.
        record += QDate(1990, 1, 1).addDays(i / 40).toString("yyyyMMdd").toLatin1();
        record += Field(QByteArray::number(100 + i % 2300).rightJustified(4, '0'), 4);
        record += Field(QByteArray::number(i % 999), 3);
        record += Field("B" + n, 8);
        // Nine fixed characters and the last four digits of the number fill the 13 exactly; entry
        // 12345 ends in 2345.
        record += Field("N1234-93-" + n.rightJustified(4, '0').right(4), 13);
        record += Field("7", 3);
        record += memo("Patrol " + n + " reported a vehicle\x8D\nparked at the north gate\x8D\nwith its lights on.");
        record += memo("Owner " + n + " notified\x8D\nand the vehicle moved.");
        DBFWriteTuple(dbf, i, record.data());
    }
    DBFClose(dbf);
    const quint32 next = quint32(block);
    // The header names the next free block, known only once all the memos are written: 200,001
    // here, as each memo fits one block.
    dbt.seek(0);
    dbt.write(reinterpret_cast<const char*>(&next), 4);
}

void BM_CopyDosJournal(benchmark::State& state) {
    const Answerer yes("");
    const DbfFolderSource source(gDosFolder->path());
    for (auto _ : state) {
        if (RunDosCopy(source, JournalCopy()) != CopyOutcome::Copied)
            state.SkipWithError("the copy failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CopyDosJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Declared here so that the folder outlives the benchmarks, which reach it through the
    // pointer.
    QTemporaryDir dos;
    gDosFolder = &dos;
    return RunOverDatabase(argc, argv, [&] {
        CreateAllTables();
        WriteDosJournal(dos.path());
    });
}
