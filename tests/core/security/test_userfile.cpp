/*
 * These tests cover how a file chosen by the user is replaced without harm to the program's own
 * files. IsProgramFile decides whether a path leads to one of those, and the UserFile constructor
 * refuses such a path with an error. Otherwise the new content is written to workPath(), and the
 * target changes only at commit(); an object destroyed without it removes its work file.
 */
#include "support/errorof.h"
#include "support/filebytes.h"
#include "support/programfolder.h"

#include "core/data/apperror.h"
#include "core/security/programfiles.h"
#include "core/security/userfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

class UserFileTest : public ProgramTest {
protected:
    // A folder outside the program folder, for links into it and for ordinary targets.
    QTemporaryDir elsewhere;

    // The pattern ends in a star so that files named after the work file, such as its "-journal",
    // are found too; hidden files are included for the same reason.
    QStringList leftovers(const QString& dir) const {
        return QDir(dir).entryList({"*.part*"}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_F(UserFileTest, TheProgramsOwnFilesAreKnownUnderEveryPathThatLeadsToThem) {
    ASSERT_TRUE(elsewhere.isValid());
    WriteBytes(folder->file("vornadb.mdb"), "database");
    WriteBytes(folder->file("icrlock.txt"), "123  from BOB\r\n");
    ASSERT_TRUE(QFile::link(folder->file("vornadb.mdb"), elsewhere.filePath("linked.mdb")));
    ASSERT_TRUE(QFile::link(folder->path(), elsewhere.filePath("program")));
    // A hard link has no target that could be resolved from its path, so it is recognised only by
    // being the same file on disk.
    ASSERT_EQ(::link(QFile::encodeName(folder->file("icrlock.txt")).constData(),
                     QFile::encodeName(elsewhere.filePath("hard.txt")).constData()),
              0);
    // The folder has to exist for "sub/../vornadb.mdb" to be a real path. It also shows that a
    // program file's name is free for use one level down.
    const QString sub = folder->path() + "sub/";
    ASSERT_TRUE(QDir().mkpath(sub));

    const struct {
        QString path;
        bool own;
    } cases[] = {
        {folder->file("vornadb.mdb"), true},
        {folder->file("VORNADB.MDB"), true}, // the program finds its files in any letter case
        {folder->file("trelkano.mdw"), true},
        {folder->file("TRELKAN0.MDW"), true},
        {folder->file("stru2000.mdb"), true},
        {folder->file("VORNABAK.MDB"), true}, // not there yet: a compaction would write it
        {folder->file("custom.dic"), true},
        {folder->file("CUSTOM0.DIC"), true},
        {folder->file("presence.lck"), true},
        {folder->file("qmxusers.txt"), true},
        {folder->file("perlock.txt.lck"), true},
        {folder->file("vornadb.ldb"), true},
        {folder->file("vornadb.mdb-journal"), true},
        {sub + "../vornadb.mdb", true},
        {elsewhere.filePath("linked.mdb"), true},
        {elsewhere.filePath("program/trelkano.mdw"), true},
        {elsewhere.filePath("hard.txt"), true},
        {folder->file("CL240131.mdb"), false}, // an export of the user's own in the program folder
        {sub + "vornadb.mdb", false},
        {elsewhere.filePath("vornadb.mdb"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsProgramFile(c.path), c.own) << c.path.toStdString();
}

TEST_F(UserFileTest, RefusesAProgramFileAndLeavesItAsItWas) {
    WriteBytes(folder->file("trelkano.mdw"), "workgroup");
    try {
        // The refusal comes from the constructor, before anything is written, and the message
        // repeats the path in the user's own spelling.
        UserFile file(folder->file("TRELKANO.MDW"));
        FAIL() << "the workgroup file was taken";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(), folder->file("TRELKANO.MDW") +
                                       " is one of V*O*R*N*A's own files and cannot be replaced.\r\n"
                                       "Please choose another file.");
    }
    EXPECT_EQ(FileBytes(folder->file("trelkano.mdw")), "workgroup");
    EXPECT_TRUE(leftovers(folder->path()).isEmpty());
}

TEST_F(UserFileTest, TheNewFileTakesThePlaceOfTheOldOnlyWhenCommitted) {
    const QString path = elsewhere.filePath("export.txt");
    WriteBytes(path, "old");
    {
        UserFile abandoned(path);
        WriteBytes(abandoned.workPath(), "half");
        // A database written at the work path can leave a journal beside it, and abandoning the
        // file has to remove both.
        WriteBytes(abandoned.workPath() + "-journal", "journal");
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_TRUE(leftovers(elsewhere.path()).isEmpty());

    UserFile written(path);
    WriteBytes(written.workPath(), "new");
    written.commit();
    EXPECT_EQ(FileBytes(path), "new");
    // The object is still alive here, so it is the commit and not the destructor that has cleared
    // the work file away.
    EXPECT_TRUE(leftovers(elsewhere.path()).isEmpty());
    // Other accounts must be able to read the finished file, which would fail if it kept the
    // owner-only permissions usual for temporary files.
    EXPECT_TRUE(QFile::permissions(path) & QFile::ReadOther);
}
