/*
 * Fills a temporary folder with the shipped files, and sets the program's global state to known
 * values before a test and cleans it up afterwards.
 */
#include "support/programfolder.h"
#include "buildpaths.h"
#include "support/modal.h"
#include "support/testprintsystem.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/clock.h"
#include "core/data/schema.h"
#include "core/data/state.h"
#include "print/PrinterTarget.h"

#include <QDir>
#include <QFile>

TempProgramFolder::TempProgramFolder() {
    const QDir shipped(VORNA_PROGRAM_DIR);
    // Empty parts are skipped, so a list such as "a;;b" or one ending in a semicolon gives no
    // blank name to copy.
    for (const QString& name : QString(VORNA_SHIPPED_FILES).split(';', Qt::SkipEmptyParts))
        QFile::copy(shipped.filePath(name), m_dir.filePath(name));
}

void ProgramTest::SetUp() {
    folder = std::make_unique<TempProgramFolder>();
    SetProgramPaths(folder->path());
    SetDatePattern("12/17/2026");
    ReadStructureData();
    gVersionMarker.clear();
    gNewDatabase = gNewUsers = false;
    gRepairing = false;
    gMsgBoxShown = false;
    Clock::reset();
    TestPrinters().clear();
    Printer().SetPrinterName(QString());
}

void ProgramTest::TearDown() {
    // Asked before the reset below, so that the check sees the queue as the test left it.
    EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
    Modal::reset();
    delete frmMDIMain::instance();
    Clock::reset();
    folder.reset();
}
