/*
 * Checks the general helpers that the program's windows share: error reports, date and time
 * formatting, record marks, the search for open windows and files, and the delete confirmation.
 * Calls that show a modal window get their answer queued beforehand, and what the window showed is
 * copied into locals and compared after it closes. Several helpers read program-wide state such as
 * the date pattern, the marks and the help id, so the tests set that state themselves before the
 * call.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/startup.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/frmDele.h"
#include "core/ui/help.h"
#include "core/ui/inputroutines.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

class GeneralTest : public ProgramTest {};

TEST_F(GeneralTest, ReportErrorShowsDescriptionNumberAndTag) {
    QString title, text;
    bool hourglass = true;
    Modal::next([&](QWidget* d) {
        // Error reports come in a QMessageBox, whose text and buttons are read through its own
        // interface rather than through a label named lblmsg.
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // The flag starts as true, so it turns false only if the box really opened with the wait
        // cursor gone.
        hourglass = QApplication::overrideCursor() != nullptr;
        EXPECT_EQ(box->buttons().size(), 1);
        Modal::click(d, "OK");
    });
    HourglassOn();
    try {
        throw AppError(3260, "Record is locked.");
    } catch (...) {
        // ReportError is passed only the tag, so it must run inside the handler, while the
        // exception is still current.
        ReportError("ModICR - GetUIC");
    }
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Record is locked.\r\nError number: 3260\r\nError funtion: ModICR - GetUIC\r\n");
    EXPECT_FALSE(hourglass);
}

TEST(FormatDateTest, ReadsOutsideDates) {
    // The argument is a sample date, from which the separator is taken; the pattern puts the year
    // first whatever the order in the sample.
    SetDatePattern("12/17/2026");
    const QList<QPair<QString, QDate>> cases = {
        {"1JAN99", QDate(1999, 1, 1)},
        {"01JAN99", QDate(1999, 1, 1)},
        {"12DEC05", QDate(2005, 12, 12)},
        {"2019/12/31", QDate(2019, 12, 31)},
        {"abc", kEmptyDate},
        {"", kEmptyDate},
        {"01/01/1901", kEmptyDate},
        {"1901/01/01", kEmptyDate},
        // Four-digit years are kept as they are.
        {"2020/01/01", QDate(2020, 1, 1)},
        {"1919/06/01", QDate(1919, 6, 1)},
        {"2026/12/17", QDate(2026, 12, 17)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FormatDate(text), expected) << text.toStdString();
    EXPECT_EQ(FormatDateDOB("1JAN45"), QDate(1945, 1, 1));
}

// Text that is neither a date nor a number comes back unchanged. A number is padded to the zeros
// of the format, so "7" with "0000" gives "0007".
TEST(FormatNewTest, DatesInTheProgramPatternNumbersAndOtherText) {
    SetDatePattern("17.12.2026");
    EXPECT_EQ(FormatNew("2005-01-05", gDateFormat), "2005.01.05");
    EXPECT_EQ(FormatNew("2005-01-05 09:30:15", "hhmmss"), "093015");
    EXPECT_EQ(FormatNew("7", "0000"), "0007");
    EXPECT_EQ(FormatNew("not a date", gDateFormat), "not a date");
    // The pattern is shared by the whole process, so the slash form is put back for the tests that
    // follow.
    SetDatePattern("12/17/2026");
}

class IsTimeTest : public ProgramTest {};

TEST_F(IsTimeTest, CompletesValidTimesAndRefusesOthersWithTheMessage) {
    // One or two digits are hours, so "7" becomes 07 00 00. An odd count gets a leading zero:
    // "930" is read as 09 30 and "93015" as 09 30 15. Empty input gives the blank mask.
    const QList<QPair<QString, QString>> valid = {{"", "______"},      {"7", "070000"},      {"930", "093000"},
                                                  {"93015", "093015"}, {"235959", "235959"}, {"12", "120000"}};
    for (const auto& [in, out] : valid)
        EXPECT_EQ(IsTime(in), out) << in.toStdString();

    // The first three exceed the hour, minute and second range in turn, and the last has a digit
    // too many. Each returns "999999" after the message.
    for (const QString& bad : {"2400", "1260", "120060", "1234567"}) {
        QString message, title;
        Modal::next([&](QWidget* d) {
            message = Modal::text(d, "lblmsg");
            title = d->windowTitle();
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(IsTime(bad), "999999") << bad.toStdString();
        EXPECT_EQ(message, "Invalid time or format.  Please input as hhmmss.");
        EXPECT_EQ(title, "Time Error");
    }
}

TEST_F(GeneralTest, MarksAndOpenWindows) {
    gICRMarks.assign(2, false);
    EXPECT_FALSE(GetMarked());
    gICRMarks.assign(5000, false);
    // Marking the very last entry shows that the search runs to the end of the list.
    gICRMarks[4999] = true;
    EXPECT_TRUE(GetMarked());
    gICRMarks[4999] = false;
    EXPECT_FALSE(GetMarked());

    QWidget w;
    w.setObjectName("frmICR");
    // The window is found by object name without regard to case, even though it was never shown.
    EXPECT_TRUE(FormOpened("frmicr"));
    EXPECT_FALSE(FormOpened("frmPerson"));
}

TEST_F(GeneralTest, FileExistsIsTrueForFilesOnly) {
    EXPECT_TRUE(FileExists(folder->file("stru2000.mdb")));
    EXPECT_FALSE(FileExists(folder->path()));
    EXPECT_FALSE(FileExists(folder->file("nothing.txt")));
}

TEST_F(GeneralTest, DeleteConfirmationStartsOnCancelAndAnswers) {
    struct Case {
        std::function<void(QWidget*)> act;
        bool expected;
    };
    const QList<Case> cases = {
        {[](QWidget* d) { Modal::click(d, "cmdOK"); }, true},
        {[](QWidget* d) { Modal::click(d, "cmdCancel"); }, false},
        {[](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
        {[](QWidget* d) { d->close(); }, false},
    };
    for (const auto& c : cases) {
        QString focused, caption, label;
        // Another id is set first, so that the 1000 expected afterwards must come from the dialog.
        SetHelpID(2000);
        Modal::next([&](QWidget* d) {
            // The focus is read before the action, which closes the dialog.
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            caption = d->windowTitle();
            label = Modal::text(d, "lblDel");
            c.act(d);
        });
        // A new dialog for each case keeps an earlier answer from passing for this one.
        frmDele dele;
        dele.Display(1234);
        EXPECT_EQ(dele.ReturnDelete(), c.expected);
        EXPECT_EQ(focused, "cmdCancel");
        EXPECT_EQ(caption, "Delete");
        EXPECT_EQ(label, "Delete this record?");
        EXPECT_EQ(gHelpContextID, 1000);
    }
}

} // namespace
