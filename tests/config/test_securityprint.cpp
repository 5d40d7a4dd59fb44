/*
 * Tests the security listing from its menu command to the printed page. Each listing test signs on
 * as administrator, opens the dialog, picks one of three listings and hands the preview to a
 * callback, which either reads it or prints it to a PDF in the test's folder. Expected texts are
 * built blank by blank, page counts follow from the number of accounts, and positions are measured
 * in the PDF against the frame constants. Callbacks for modal windows have to be queued before the
 * click that opens those windows.
 */
#include "securityfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "config/frmSPrint.h"
#include "core/app/childwindows.h"
#include "core/data/clock.h"
#include "core/data/definedtables.h"
#include "core/data/state.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"

#include <QCheckBox>
#include <QMap>
#include <QPushButton>

namespace {

QString B(int blanks) {
    return QString(blanks, u' ');
}

// The sheet position of a point of the listing's 190 x 245 mm frame, which is centred on the
// printable area of a US Letter sheet.
constexpr double kFrameX = (215.9 - 203.2002) / 2 + (203.2002 - 190) / 2;
constexpr double kFrameY = (279.4 - 263.49) / 2 + (263.49 - 245) / 2 - 2;
// Millimetres of one character of Courier New 10 pt (6 points).
constexpr double kCourierPitch = 6 * 25.4 / 72;

class SecurityPrint : public SecurityTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because pdf() below takes its path from the fixture's
        // folder.
        SecurityTest::SetUp();
        Printer().SetOrientation(1);
        Printer().PrintToFile(pdf());
        // The printed header carries the date, so the clock is held at a fixed day; the position
        // test searches for it as 2026/03/04.
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    }
    void TearDown() override {
        // The document is ended before the base fixture, whose folder holds the PDF, is torn down.
        Printer().EndDoc();
        SecurityTest::TearDown();
    }
    QString pdf() const { return folder->file("security.pdf"); }

    // Accounts added straight into the workgroup file: users prefix0001.. (no password), members of
    // `group` when it is given.
    void addAccounts(const QString& prefix, int count, const QString& group = {}) {
        // The recursive query yields the numbers 1 to count and both inserts reuse it, so accounts
        // and memberships get the same names. A count of 0 would still yield the row 1. Four
        // digits keep the names in number order when sorted as text. The prefix and group go into
        // the SQL as they are, so they must not contain a single quote.
        const QString names =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QString::number(count) + ") ";
        onWorkgroupFile(names + "INSERT INTO Accounts (Name, IsGroup) SELECT printf('" + prefix +
                        "%04d', i), 0 FROM n");
        if (!group.isEmpty())
            onWorkgroupFile(names + "INSERT INTO Members (UserName, GroupName) SELECT printf('" + prefix +
                            "%04d', i), '" + group + "' FROM n");
    }

    // Chooses the option, presses OK and acts on the preview, which `act` must close.
    static void preview(QWidget* d, int option, const std::function<void(QWidget*)>& act) {
        d->findChild<QCheckBox*>(QString("chkPrint_%1").arg(option))->click();
        // The callback is queued first because the click on cmdOK opens the preview, which is
        // modal, and returns only once it has been closed.
        Modal::next(act);
        Modal::click(d, "cmdOK");
    }
    void printAndClose(QWidget* preview) const {
        // Both answers are queued before cmdPrint is clicked, since the range dialog and the file
        // question come up during that click. The preview stays open after printing and needs its
        // own close.
        Modal::press("cmdOK"); // the print range dialog: all pages
        AnswerPdfFile(pdf());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    }
    static QList<bool> ticks(QWidget* d) {
        QList<bool> ticked;
        for (int i = 0; i < 3; ++i)
            ticked.append(d->findChild<QCheckBox*>(QString("chkPrint_%1").arg(i))->isChecked());
        return ticked;
    }
};

TEST_F(SecurityPrint, EachOptionListsTheWorkgroupAsTheDataModelGivesIt) {
    Workgroup& admin = administrator();
    for (const char* user : {"dan", "lone"})
        admin.AddUser(user, "1");
    for (const auto& [user, group] : {std::pair{"dan", "Users"},
                                      {"dan", "Dispatch"},
                                      {"dan", "Officers"},
                                      {"lone", "Users"},
                                      {"admin", "Dispatch"}})
        admin.AddMember(user, group);
    // The only member of Visit is guest, whom the listing leaves out, so the group's row below
    // ends without names. The group Users is left out in the same way, which is why lone has an
    // empty row.
    admin.AddGroup("Visit");
    admin.AddMember("guest", "Visit");

    // A row is 7 blanks, then the name filled up to 25 characters, then a blank and the names that
    // belong to it: "dan" takes 22 blanks of filling. A row with nothing to list stops one blank
    // earlier, so "lone" gets 20 and not 21.
    const QStringList users = {"Users",
                               "",
                               B(15) + "User Name" + B(27) + "Groups that User Belongs To" + B(18),
                               B(7) + QString(25, u'_') + " " + QString(59, u'_'),
                               B(7) + "Admin" + B(20) + " Admins, Dispatch",
                               B(7) + "dan" + B(22) + " Dispatch, Officers",
                               B(7) + "lone" + B(20),
                               B(7)};
    const QStringList groups = {"Groups",
                                "",
                                B(15) + "Group Name" + B(27) + "Users that Belongs to Group" + B(18),
                                B(7) + QString(25, u'_') + " " + QString(59, u'_'),
                                B(7) + "Admins" + B(19) + " Admin",
                                B(7) + "Dispatch" + B(17) + " Admin, dan",
                                B(7) + "Officers" + B(17) + " dan",
                                B(7) + "Pass&ID" + B(17),
                                B(7) + "Supervisors" + B(13),
                                B(7) + "Visit" + B(19),
                                B(7)};
    const QString both = (users + QStringList{"", ""} + groups).join("\r\n") + "\r\n";
    const QStringList expected = {both, users.join("\r\n") + "\r\n", groups.join("\r\n") + "\r\n"};

    logIn("admin", "");
    QStringList texts;
    QList<int> reports;
    openDialog("mnuSecurityPrint", [&](QWidget* d) {
        EXPECT_EQ(ticks(d), QList<bool>({true, false, false}));
        // Option 0 is ticked when the dialog opens, and clicking it again leaves it ticked, so the
        // same helper works for all three options.
        for (int option : {0, 1, 2}) {
            preview(d, option, [&](QWidget* p) {
                reports.append(gReportNo);
                EXPECT_EQ(static_cast<ProgramDialog*>(p)->helpId(), 7350);
                Modal::click(p, "cmdClose");
            });
            texts.append(static_cast<frmSPrint*>(d)->SecurityText());
        }
        EXPECT_EQ(ticks(d), QList<bool>({false, false, true}));
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(reports, QList<int>({31, 31, 31}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i].toStdString(), expected[i].toStdString()) << "option " << i;
}

TEST_F(SecurityPrint, OnlyOneBoxIsCheckedAtATime) {
    logIn("admin", "");
    openDialog("mnuSecurityPrint", [&](QWidget* d) {
        auto box = [d](int i) { return d->findChild<QCheckBox*>(QString("chkPrint_%1").arg(i)); };
        box(1)->click();
        EXPECT_EQ(ticks(d), QList<bool>({false, true, false}));
        box(1)->click(); // clicking the checked box leaves it checked
        EXPECT_EQ(ticks(d), QList<bool>({false, true, false}));
        box(0)->click();
        EXPECT_EQ(ticks(d), QList<bool>({true, false, false}));
        Modal::click(d, "cmdCancel");
    });
}

TEST_F(SecurityPrint, OpensOnlyForTheBuiltInAdministrator) {
    addUser("boss", {"Admins"});
    administrator().MergeGroupPermissions("boss", DefinedTables(), true);
    logIn("boss");
    bool opened = false;
    // The callback should never run. It closes the dialog all the same, so that a wrongly opened
    // one fails the test instead of blocking it.
    Modal::next([&](QWidget* d) {
        opened = true;
        d->close();
    });
    // The menu is disabled for anyone else; its command checks the account again.
    FindCommand("frmSPrint")();
    EXPECT_FALSE(opened);
    // Drops the callback that no dialog has used, so it cannot catch a window of a later test.
    Modal::reset();
}

// Users-only listings of 39, 40 and 41 lines: the headings, the rows and the closing line.
struct PagesCase {
    // A listing has added + 6 lines: four of headings, one for Admin, one for each added user and
    // the closing line. With 33 added that is 39 lines.
    const char* name;
    int added; // users besides Admin
    int pages;
};

// The test library finds this function through the type's namespace and prints the case by name,
// so it must stay beside the struct.
void PrintTo(const PagesCase& c, std::ostream* os) {
    *os << c.name;
}

class SecurityPages : public SecurityPrint, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(SecurityPages, AreWholePagesOfFortyLines) {
    addAccounts("usr", GetParam().added);
    logIn("admin", "");
    QString label;
    bool next = false;
    openDialog("mnuSecurityPrint", [&](QWidget* d) {
        // The label and button state are copied out here because the preview is gone by the time
        // they are compared.
        preview(d, 1, [&](QWidget* p) {
            label = Modal::text(p, "lblNumber");
            next = p->findChild<QPushButton*>("cmdNextPage")->isEnabled();
            Modal::click(p, "cmdClose");
        });
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(label, QString("Page 1 of %1").arg(GetParam().pages));
    EXPECT_EQ(next, GetParam().pages > 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, SecurityPages,
                         ::testing::Values(PagesCase{"ThirtyNine", 33, 1}, PagesCase{"Forty", 34, 1},
                                           PagesCase{"FortyOne", 35, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecurityPrint, PrintsTheHeaderAndFortyLinesAPageAtTheirMillimetres) {
    addAccounts("usr", 35); // 41 lines: the last row is line 40
    logIn("admin", "");
    openDialog("mnuSecurityPrint", [&](QWidget* d) {
        preview(d, 1, [this](QWidget* p) { printAndClose(p); });
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(PdfPageSizes(pdf()).size(), 2);
    struct Expected {
        int page;
        QString word;
        double x, y;
    };
    const QList<Expected> expected = {{1, gDbPath, 8, 12},    {1, "2026/03/04", 178, 12},
                                      {1, "Security", 8, 18}, {1, "Page:", 181, 18},
                                      {1, "Users", 8, 38},    {1, "usr0035", 8 + 7 * kCourierPitch, 233},
                                      {2, "Security", 8, 18}, {2, "Page:", 181, 18}};
    const QList<PdfWord> words = PdfWords(pdf());
    for (const Expected& e : expected) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& w) { return w.page == e.page && w.text == e.word; });
        ASSERT_NE(found, words.end()) << e.word.toStdString() << " on page " << e.page;
        EXPECT_NEAR(found->xMin, kFrameX + e.x, 0.2) << e.word.toStdString();
        EXPECT_NEAR(found->yMin, kFrameY + e.y, 0.2) << e.word.toStdString();
    }
    // The limit of 30 lies between the header at 18 and the first text line at 38, so only listing
    // text is counted.
    int pageTwoText = 0;
    for (const PdfWord& w : words)
        pageTwoText += w.page == 2 && w.yMin > kFrameY + 30;
    EXPECT_EQ(pageTwoText, 0); // only the closing line of blanks is left for page 2
}

TEST_F(SecurityPrint, AGroupOfManyMembersWrapsAtABlankAndStaysOnThePaper) {
    administrator().AddGroup("Crowd");
    addAccounts("mbr", 20, "Crowd");
    logIn("admin", "");
    openDialog("mnuSecurityPrint", [&](QWidget* d) {
        preview(d, 2, [this](QWidget* p) { printAndClose(p); });
        Modal::click(d, "cmdCancel");
    });
    QStringList members;
    double rightmost = 0;
    // The row has 33 characters before the members and 20 * 7 + 19 * 2 = 178 of members, 211 in
    // all. About 89 characters fit between 8 and 198 mm, so it needs at least three lines.
    QMap<int, double> lineStarts; // leftmost member of each printed line, by its top in 0.1 mm
    for (const PdfWord& w : PdfWords(pdf())) {
        if (!w.text.startsWith("mbr"))
            continue;
        rightmost = std::max(rightmost, w.xMax);
        members.append(w.text.endsWith(',') ? w.text.chopped(1) : w.text);
        const int line = qRound(w.yMin * 10);
        lineStarts[line] = std::min(lineStarts.value(line, 1e9), w.xMin);
    }
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected.append(QString("mbr%1").arg(i, 4, 10, QChar('0')));
    EXPECT_EQ(members, expected);
    EXPECT_LE(rightmost, kFrameX + 198);
    // The row goes on under itself from the text's left margin.
    ASSERT_GE(lineStarts.size(), 3);
    // The map is sorted by height on the page. The first line is skipped because its members start
    // after the group's name, not at the margin.
    for (double x : lineStarts.values().mid(1))
        EXPECT_NEAR(x, kFrameX + 8, 0.2);
}

} // namespace
