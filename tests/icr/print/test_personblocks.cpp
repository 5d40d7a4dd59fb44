/*
 * Draws the person blocks of the form one at a time and checks which boxes, bubbles and texts they
 * mark. A test stores the rows a block reads and runs it either through draw, which prints a PDF
 * and returns its words, or through record, which keeps the texts and circles with their fonts and
 * coordinates. person and description leave rs on the new row, which is then passed to the block.
 * Crosses are measured from a reference cross drawn in the same run, so the offset of the letter
 * within its box cancels out. Reported errors are gathered in Errors() for the test to look at.
 */
#include "icrfixture.h"

#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/ui/errorbox.h"
#include "icr/print/icrform.h"
#include "print/PrinterTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <algorithm>
#include <functional>

namespace {

// Made on first use and shared by the tests of the program, which is why SetUp empties it.
QStringList& Errors() {
    static QStringList errors;
    return errors;
}

class PersonBlockTest : public ICRPrintTest {
protected:
    // Error messages go to the list instead of a message box, which would wait for an answer.
    void SetUp() override {
        ICRPrintTest::SetUp();
        Errors().clear();
        SetErrorPresenter([](const QString& message) { Errors() << message; });
    }
    // The recordset is released before the base class clears up, and the message box is put back
    // for the tests that follow.
    void TearDown() override {
        rs.reset();
        InstallErrorBox();
        ICRPrintTest::TearDown();
    }
    // Draws with the printer into the PDF and reads its words back.
    QList<PdfWord> draw(const std::function<void()>& blocks) {
        // The output file is named before drawing starts. Scale, target and page area come next,
        // as the blocks are drawn without openReport and rely on these globals.
        Printer().PrintToFile(pdfPath());
        gICRScaleMode = true;
        gICRRatio = kICRRatio;
        gPrintTarget = &Printer();
        SetPrintGlobal(200, 258);
        blocks();
        // The document has to be ended before its words are read from the file.
        Printer().EndDoc();
        gPrintTarget = nullptr;
        return PdfWords(pdfPath());
    }
    // Draws on a recording stand-in for the printer; what it recorded.
    std::unique_ptr<RecordingTarget> record(const std::function<void()>& blocks) {
        auto printer = std::make_unique<RecordingTarget>();
        gICRScaleMode = true;
        gICRRatio = kICRRatio;
        gPrintTarget = printer.get();
        SetPrintGlobal(200, 258);
        blocks();
        // The caller owns the target from here on, so the global pointer is cleared.
        gPrintTarget = nullptr;
        return printer;
    }
    // A person row of these columns; rs stands on it.
    void person(const QVariantMap& values) {
        // Rows go under report 1 with a new PersonID each time, so earlier rows of the test stay
        // in the table. The keys of the map become column names; IncidID and PersonID are already
        // listed and must not be among them.
        QStringList columns = {"IncidID", "PersonID"}, marks = {"?", "?"};
        QVariantList binds = {1, ++m_personID};
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns.append(it.key());
            marks.append("?");
            binds.append(it.value());
        }
        ExecuteSQL(QString("INSERT INTO tblPeople (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), binds);
        rs = std::make_unique<Recordset>("SELECT * FROM tblPeople WHERE PersonID = ?", QVariantList{m_personID});
    }
    // Like person, but for a row of tblPeopleDescription. It takes its PersonID from the same
    // counter and adds no row to tblPeople.
    void description(const QVariantMap& values) {
        QStringList columns = {"PersonID"}, marks = {"?"};
        QVariantList binds = {++m_personID};
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns.append(it.key());
            marks.append("?");
            binds.append(it.value());
        }
        ExecuteSQL(QString("INSERT INTO tblPeopleDescription (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')),
                   binds);
        rs = std::make_unique<Recordset>("SELECT * FROM tblPeopleDescription WHERE PersonID = ?",
                                         QVariantList{m_personID});
    }
    // Stands on the row stored last by person or description.
    std::unique_ptr<Recordset> rs;

private:
    // The last PersonID given out. GoogleTest makes a new fixture object for each test, so it
    // starts at 0 again.
    qint64 m_personID = 0;
};

// Upper and lower case differ here: x is the small cross and X the big one.
QList<PdfWord> Marks(const QList<PdfWord>& words, const QString& mark) {
    QList<PdfWord> crosses;
    for (const PdfWord& w : words) {
        if (w.text == mark)
            crosses.append(w);
    }
    return crosses;
}

// The pointer leads into the list passed in. With a temporary, as in Find(draw(...), ...), it may
// only be tested within the same expression.
const PdfWord* Find(const QList<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words) {
        if (w.text == text)
            return &w;
    }
    return nullptr;
}

int Count(const QList<PdfWord>& words, const QString& text) {
    return int(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; }));
}

// A cross drawn on a box 4 wide at the top of the sheet right of the frame, against which the
// crosses of a block are placed: a cross on a box at (x, y) lies (x, y) grid units from it.
constexpr float kRefX = 331;

// Size and kind must be those of the crosses to be measured, since the letter's place within its
// box depends on the font size.
void DrawReferenceCross(float size, bool big = false) {
    PrintCross(kRefX, 0, 4, 4, Qt::black, size, big);
}

struct Mark {
    double x, y; // grid position of the middle of the box's top edge
};

// The crosses beside the reference cross, as the boxes they mark.
QList<Mark> CrossedBoxes(const QList<PdfWord>& words, bool big = false) {
    QList<PdfWord> crosses = Marks(words, big ? "X" : "x");
    const PdfWord* ref = nullptr;
    // The reference is the one cross right of kRefX; the crosses of the form lie left of it.
    // Without it nothing can be measured, and the list stays empty.
    for (const PdfWord& w : crosses) {
        if (MidX(w) > SheetX(kRefX))
            ref = &w;
    }
    if (!ref)
        return {};
    // A cross drawn twice on one spot counts once.
    QList<Mark> boxes;
    for (const PdfWord& w : crosses) {
        // The reference box is 4 wide and begins at 331, so its middle is 333 and its top 0. A
        // cross 100 units to its left and 50 below thus gives (233, 50).
        const Mark m{(MidX(w) - MidX(*ref)) / kICRRatio + kRefX + 2, (w.yMin - ref->yMin) / kICRRatio};
        const bool again = std::any_of(boxes.begin(), boxes.end(), [&](const Mark& b) {
            return std::abs(b.x - m.x) < 0.1 && std::abs(b.y - m.y) < 0.1;
        });
        // ref points into the same list, so comparing addresses tells the reference from another
        // cross at any place.
        if (&w != ref && !again)
            boxes.append(m);
    }
    return boxes;
}

// Whether the box of that width at (x, y) is crossed, to 0.2 mm.
bool Crossed(const QList<Mark>& boxes, double x, double y, double width) {
    // Takes the box by its left edge and turns it into the middle that Mark holds: a box at 62 of
    // width 4 is looked for at 64.
    for (const Mark& m : boxes) {
        if (std::abs(m.x - (x + width / 2)) * kICRRatio <= 0.2 && std::abs(m.y - y) * kICRRatio <= 0.2)
            return true;
    }
    return false;
}

std::string Describe(const QList<Mark>& boxes) {
    std::string s;
    for (const Mark& m : boxes)
        s += QString("(%1, %2) ").arg(m.x, 0, 'f', 2).arg(m.y, 0, 'f', 2).toStdString();
    return s;
}

// The centres of the filled bubbles recorded, in grid units, each spot once; every circle drawn must
// be a grey bubble of radius 1.
QList<QPointF> Bubbles(const RecordingTarget& printer) {
    QList<QPointF> centres;
    for (const RecordingTarget::Round& c : printer.circles) {
        EXPECT_EQ(c.fill, std::optional<QColor>(QColor(128, 128, 128)));
        EXPECT_NEAR(c.radius / kICRRatio, 1, 1e-4);
        const QPointF centre(c.x / kICRRatio, c.y / kICRRatio);
        if (std::none_of(centres.begin(), centres.end(),
                         [&](const QPointF& p) { return (p - centre).manhattanLength() < 0.01; }))
            centres.append(centre);
    }
    return centres;
}

// Bubbles lists each spot once, so equal counts together with each expected spot being found leave
// no room for an extra bubble.
void ExpectBubblesAt(const QList<QPointF>& found, const QList<QPointF>& expected) {
    std::string all;
    for (const QPointF& p : found)
        all += QString("(%1, %2) ").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2).toStdString();
    EXPECT_EQ(found.size(), expected.size()) << all;
    for (const QPointF& e : expected) {
        EXPECT_TRUE(
            std::any_of(found.begin(), found.end(), [&](const QPointF& p) { return (p - e).manhattanLength() < 0.01; }))
            << e.x() << "," << e.y() << ": " << all;
    }
}

constexpr float kSuspectY0 = 180; // the suspect section of page 3
// The person rows begin 21 units below the top of the section, at 201.
constexpr float kPersonY0 = kSuspectY0 + 21;

TEST_F(PersonBlockTest, BranchAndStatusCrossTheirCodesBoxOnly) {
    struct Case {
        QVariant branch, status;
        int branchBox, statusBox; // index into the boxes below, -1 for no cross
    };
    // Left edge and top of the boxes below the top of the person rows, in the order of the codes:
    // code 1 is entry 0.
    const Mark branchBoxes[] = {{62, 19}, {84, 19}, {106, 19}, {18, 26}, {62, 26}, {106, 26}};
    const Mark statusBoxes[] = {{183, 19}, {225, 19}, {253, 19}, {279, 19}, {183, 26}, {225, 26}, {279, 26}};
    // 0, 8, empty text and Null cross nothing. Code 7 has a status box but no branch box. Numbers
    // stored as text count too, even with a leading blank or a decimal part, so 6.0 and 6 after a
    // blank both cross the sixth branch box.
    const Case cases[] = {
        {0, 0, -1, -1},      {1, 1, 0, 0},      {2, 2, 1, 1},  {3, 3, 2, 2},    {4, 4, 3, 3},
        {5, 5, 4, 4},        {6, 6, 5, 5},      {7, 7, -1, 6}, {"", 8, -1, -1}, {QVariant(), QVariant(), -1, -1},
        {"6.0", " 7", 5, 6}, {" 6", "", 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("Branch %1, Status %2").arg(c.branch.toString(), c.status.toString()).toStdString());
        person({{"Branch", c.branch}, {"Status", c.status}, {"BranchOther", "NATO"}});
        const QList<PdfWord> words = draw([&] {
            DrawReferenceCross(10);
            icr->PeopleFrame(0, kPersonY0);
            icr->PrintPeople(*rs, kPersonY0);
        });
        const QList<Mark> boxes = CrossedBoxes(words);
        const double top = icr->nFrameTop + kPersonY0;
        // Each comparison adds 1 if a cross is expected, so a cross on any further box fails.
        EXPECT_EQ(boxes.size(), (c.branchBox >= 0) + (c.statusBox >= 0)) << Describe(boxes);
        if (c.branchBox >= 0) {
            const Mark& b = branchBoxes[c.branchBox];
            EXPECT_TRUE(Crossed(boxes, b.x, top + b.y, 4)) << Describe(boxes);
        }
        if (c.statusBox >= 0) {
            const Mark& b = statusBoxes[c.statusBox];
            EXPECT_TRUE(Crossed(boxes, b.x, top + b.y, 4)) << Describe(boxes);
        }
        // BranchOther is filled in each case, but may be printed only with the sixth box.
        EXPECT_EQ(Find(words, "NATO") != nullptr, c.branchBox == 5);
    }
}

// Fourteen characters still fit at 10 points. The fifteenth takes telephone, address and city to 8
// points, 0.8 of the height of the name, which keeps its size.
TEST_F(PersonBlockTest, ALongWorkTelephoneTakesTheAddressRowToTheSmallerSize) {
    for (const QString phone : {"(555) 123-45678", "(555) 123-4567"}) {
        SCOPED_TRACE(phone.toStdString());
        person({{"LastName", "DOE"}, {"WorkPhone", phone}, {"Address", "MAIN"}, {"City", "NORFOLK"}});
        const QList<PdfWord> words = draw([&] { icr->PrintPeople(*rs, kPersonY0); });
        const PdfWord* name = Find(words, "DOE");
        // The telephone number has a blank and comes back as two words, so its second part is
        // looked for.
        const PdfWord* number = Find(words, phone.section(' ', 1));
        ASSERT_TRUE(name && number);
        const double expected = phone.size() > 14 ? 0.8 : 1.0;
        for (const PdfWord* w : {number, Find(words, "MAIN"), Find(words, "NORFOLK")}) {
            ASSERT_TRUE(w);
            EXPECT_NEAR((w->yMax - w->yMin) / (name->yMax - name->yMin), expected, 0.02) << w->text.toStdString();
        }
        // The recording tells the font's name and size, which the words of the PDF don't.
        const auto printer = record([&] { icr->PrintPeople(*rs, kPersonY0); });
        for (const RecordingTarget::Text& t : printer->texts) {
            if (t.text.isEmpty())
                continue;
            const bool small = phone.size() > 14 && (t.text == phone || t.text == "MAIN" || t.text == "NORFOLK");
            EXPECT_EQ(t.font, "Courier New") << t.text.toStdString();
            EXPECT_EQ(t.size, small ? 8 : 10) << t.text.toStdString();
        }
    }
}

TEST_F(PersonBlockTest, TheCategoryLineCrossesTheTypeAndTheNotice) {
    struct Case {
        const char* type;
        bool issued;
        double categoryX; // 0 for no category cross
    };
    constexpr float kLine = 55 + 11.5f;
    // C, W and S have a category box. V has none, and a lower case c is not taken for C. The
    // notice box is crossed in each case, whatever the type.
    for (const Case c :
         {Case{"C", true, 107}, Case{"W", false, 156}, Case{"S", true, 191}, Case{"c", false, 0}, Case{"V", true, 0}}) {
        SCOPED_TRACE(c.type);
        person({{"Type", c.type}, {"DD2701", c.issued}, {"SequenceNo", "7"}});
        const QList<PdfWord> words = draw([&] {
            DrawReferenceCross(10);
            icr->PrintPeopleType(*rs, kLine);
        });
        const QList<Mark> boxes = CrossedBoxes(words);
        const double top = icr->nFrameTop + kLine;
        EXPECT_EQ(Crossed(boxes, c.categoryX, top + 7, 6), c.categoryX != 0) << Describe(boxes);
        // One of two boxes is crossed: 228 when the notice was issued, 251 when it was not.
        EXPECT_TRUE(Crossed(boxes, c.issued ? 228 : 251, top + 8, 9)) << Describe(boxes);
        EXPECT_EQ(boxes.size(), c.categoryX != 0 ? 2 : 1) << Describe(boxes);
        EXPECT_TRUE(Find(words, "7"));
    }
}

TEST_F(PersonBlockTest, TheDescriptionCrossesTheChosenLines) {
    constexpr float kHeight1 = kSuspectY0 + 135.5f;
    struct Case {
        const char* name;
        QVariantMap row;
        QList<Mark> crosses; // grid position below the block's top
        QStringList texts;
        bool fails = false; // reported under the block's tag
    };
    // Codes are pairs of digits, and hair lines lie 4 units apart: 01 at 15, 03 at 23 and 13 at
    // 63. Hair 13 is crossed only when HairOther has text, whereas location 16 is crossed without
    // any. 99 and 00 match no line. In the last case 02 is crossed before the single digit left
    // over raises an error; hands and marks come later in the block and are not drawn.
    const Case cases[] = {
        {"Hair 0301", {{"Hair", "0301"}}, {{15, 23}, {15, 15}}, {}},
        {"Hair Other unchecked", {{"Hair", "1301"}}, {{15, 15}}, {}},
        {"Hair Other", {{"Hair", "1301"}, {"HairOther", "GREYING"}}, {{15, 15}, {15, 63}}, {"GREYING"}},
        {"Location Other", {{"Location", "16"}}, {{174, 96}}, {}},
        {"Location Other text", {{"Location", "16"}, {"LocationOther", "WRIST"}}, {{174, 96}}, {"WRIST"}},
        {"Build 05", {{"Build", "05"}}, {{76, 87}}, {}},
        {"Hands 04", {{"Hands", "04"}}, {{260, 97}}, {}},
        {"Out of range", {{"Hair", "1399"}, {"Dress", "00"}}, {}, {}},
        {"Odd length ends the block",
         {{"Hair", "020"}, {"Hands", "04"}, {"MarksDescription", "SCAR"}},
         {{15, 19}},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        description(c.row);
        const QList<PdfWord> words = draw([&] {
            DrawReferenceCross(7);
            icr->PrintDescription(*rs, kHeight1);
        });
        const QList<Mark> boxes = CrossedBoxes(words);
        const double top = icr->nFrameTop + kHeight1;
        EXPECT_EQ(boxes.size(), c.crosses.size()) << Describe(boxes);
        for (const Mark& m : c.crosses)
            EXPECT_TRUE(Crossed(boxes, m.x, top + m.y, 3)) << m.x << "," << m.y << ": " << Describe(boxes);
        for (const QString& text : c.texts)
            EXPECT_TRUE(Find(words, text)) << text.toStdString();
        EXPECT_FALSE(Find(words, "SCAR"));
        // One report for a block that ended early, and none otherwise.
        EXPECT_EQ(Errors().size(), c.fails ? 1 : 0) << Errors().join('|').toStdString();
        // Emptied here because the next case counts from zero.
        Errors().clear();
    }
}

TEST_F(PersonBlockTest, TheSuspectBlockMarksTypeAndNumber) {
    struct Case {
        const char* type;
        int numbers; // times the number is printed
    };
    // An arrestee is marked as a suspect too, so type A crosses both boxes and prints the number
    // at each. O crosses only the first; lower case and other types cross neither.
    for (const Case c : {Case{"A", 2}, Case{"O", 1}, Case{"a", 0}, Case{"V", 0}}) {
        SCOPED_TRACE(c.type);
        person({{"Type", c.type}, {"SequenceNo", "907"}, {"OtherType", "C"}});
        const QList<PdfWord> words = draw([&] {
            DrawReferenceCross(10);
            icr->PrintSuspect(*rs, kSuspectY0 - 0.5f);
        });
        const QList<Mark> boxes = CrossedBoxes(words);
        const double top = icr->nFrameTop + kSuspectY0 - 0.5;
        EXPECT_EQ(Crossed(boxes, 16, top + 15, 4), c.numbers > 0) << Describe(boxes);
        EXPECT_EQ(Crossed(boxes, 69, top + 15, 4), c.numbers > 1) << Describe(boxes);
        // The box for OtherType C is crossed whatever the type, which accounts for the 1 added to
        // the count below.
        EXPECT_TRUE(Crossed(boxes, 259, top + 16, 4)) << Describe(boxes);
        EXPECT_EQ(boxes.size(), c.numbers + 1) << Describe(boxes);
        EXPECT_EQ(Count(words, "907"), c.numbers);
        // The block leaves the person's key in the form, where other blocks look it up.
        EXPECT_EQ(icr->mPersonID, rs->field("PersonID").toLongLong());
    }
}

TEST_F(PersonBlockTest, TheSuspectBlockFillsTheBubblesOfItsOffenses) {
    const qint64 incidID = addReport();
    addOffenses(incidID, {3}); // code 13A
    // The block looks up the offenses of this report to turn codes into offense numbers.
    icr->nPrintIncidID = incidID;
    person({{"Type", "O"}, {"SequenceNo", "1"}});
    const qint64 personID = rs->field("PersonID").toLongLong();
    // 13A stands for offense 3 and is listed twice, which still makes one spot. 99Z is no offense
    // of the report and fills nothing.
    ExecuteSQL(
        "INSERT INTO tblPeopleOffense (PersonID, Offense01, Offense02, Offense03) VALUES (?, '13A', '99Z', '13A')",
        {personID});
    ExecuteSQL("INSERT INTO tblPeopleDescription (PersonID, MarksDescription) VALUES (?, 'SCARRED')", {personID});
    const auto printer = record([&] { icr->PrintSuspect(*rs, 54.5f); });
    ExpectBubblesAt(Bubbles(*printer), {{151, icr->nFrameTop + 54.5 + 17}});
    // The description is found by the PersonID of the suspect, so its text shows that PrintSuspect
    // draws that block too.
    EXPECT_TRUE(Find(draw([&] { icr->PrintSuspect(*rs, 54.5f); }), "SCARRED"));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
}

TEST_F(PersonBlockTest, TheArrestBlockCrossesTheWeapons) {
    struct Case {
        const char* name;
        QVariantMap row;
        QList<Mark> boxes; // top left corners of the 7-wide weapon boxes crossed, below the block's top
    };
    // Codes 11 and 12 share the handgun box at (164, 16), and the letter after the digits may be
    // in either case. Text in ArmedWithOther crosses the box at (202, 23) even without a code, the
    // same box that 15S crosses. 13X and 99 have no box.
    const Case cases[] = {
        {"Handgun and knife", {{"ArmedWith1", "12M"}, {"ArmedWith2", "16"}}, {{164, 16}, {202, 9}}},
        {"Automatic handgun", {{"ArmedWith1", "11A"}}, {{164, 16}}},
        {"Other firearm", {{"ArmedWith1", "15S"}}, {{202, 23}}},
        {"Lower case", {{"ArmedWith1", "12m"}, {"ArmedWith2", "14s"}}, {{164, 16}, {164, 30}}},
        {"Unarmed and club", {{"ArmedWith1", "01"}, {"ArmedWith2", "17"}}, {{164, 9}, {202, 16}}},
        {"Unknown codes", {{"ArmedWith1", "13X"}, {"ArmedWith2", "99"}}, {}},
        {"Other text only", {{"ArmedWithOther", "BAT"}}, {{202, 23}}},
    };
    constexpr float kY0 = 291;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap row = c.row;
        row.insert("PersonID", 1);
        // Leaves the new row as the only one, since the recordset below reads the table without a
        // condition.
        ExecuteSQL("DELETE FROM tblPeopleArrest");
        QStringList columns, marks;
        QVariantList binds;
        // One expression appends column, mark and value, which keeps the three lists in step.
        for (auto it = row.begin(); it != row.end(); ++it)
            columns << it.key(), marks << "?", binds << it.value();
        ExecuteSQL(QString("INSERT INTO tblPeopleArrest (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')),
                   binds);
        Recordset arrest("SELECT * FROM tblPeopleArrest");
        const QList<Mark> boxes = CrossedBoxes(draw([&] {
                                                   // Weapons are marked with the big cross, so both the
                                                   // reference and the search ask for that one.
                                                   DrawReferenceCross(10, true);
                                                   icr->PrintArrest(arrest, kY0);
                                               }),
                                               true);
        EXPECT_EQ(boxes.size(), c.boxes.size()) << Describe(boxes);
        for (const Mark& m : c.boxes)
            EXPECT_TRUE(Crossed(boxes, m.x, icr->nFrameTop + kY0 + m.y, 7)) << m.x << "," << m.y << Describe(boxes);
    }
}

TEST_F(PersonBlockTest, TheArrestBlockBreaksALongOtherWeapon) {
    struct Case {
        QString text;
        QStringList first, second; // words of the lines at Y+31 and Y+37
    };
    // A line holds 24 characters. The second text has a blank after 19, where it breaks; the third
    // has none and is cut after 24, which leaves YZ1234.
    const Case cases[] = {
        {"POCKET KNIFE", {"POCKET", "KNIFE"}, {}},
        {"ABCDEFGHIJKLMNOPQRS TUVWXYZ123", {"ABCDEFGHIJKLMNOPQRS"}, {"TUVWXYZ123"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", {"ABCDEFGHIJKLMNOPQRSTUVWX"}, {"YZ1234"}},
    };
    constexpr float kY0 = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ExecuteSQL("DELETE FROM tblPeopleArrest");
        ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, ArmedWithOther) VALUES (1, ?)", {c.text});
        Recordset arrest("SELECT * FROM tblPeopleArrest");
        QList<PdfWord> words = draw([&] { icr->PrintArrest(arrest, kY0); });
        // Text in ArmedWithOther also crosses its weapon box, and that cross is no part of the
        // text.
        words.removeIf([](const PdfWord& w) { return w.text == "X"; });
        // Ordered from the left before the words are split by line, so each line keeps its order.
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        QStringList first, second;
        const double line = SheetY(icr->nFrameTop + kY0 + 34); // between the two lines
        for (const PdfWord& w : words)
            (w.yMin < line ? first : second).append(w.text);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(PersonBlockTest, ArresteeOnlyReadsUpwardInTheLabelStrip) {
    QString font;
    const QList<PdfWord> words = draw([&] {
        // The font is read right after the block, to show that the turned labels don't leave
        // theirs behind.
        icr->PrintFramePs_Section3(0, 8);
        font = QString("%1 %2 %3 %4")
                   .arg(gPrintTarget->FontName)
                   .arg(gPrintTarget->FontSize)
                   .arg(gPrintTarget->FontBold)
                   .arg(gPrintTarget->FontItalic);
    });
    struct Expected {
        const char* word;
        double left, bottom;
    };
    for (const Expected e : {Expected{"ARRESTEE", 16.61, 38.14}, Expected{"ONLY", 19.63, 34.52}}) {
        const PdfWord* w = Find(words, e.word);
        ASSERT_TRUE(w) << e.word;
        // A word that reads upward is taller than it is wide.
        EXPECT_GT(w->yMax - w->yMin, w->xMax - w->xMin) << e.word;
        EXPECT_NEAR(w->xMin, e.left, 0.2) << e.word;
        // Turned text starts at its lower end, so the bottom edge is where the word begins.
        EXPECT_NEAR(w->yMax, e.bottom, 0.2) << e.word;
    }
    EXPECT_EQ(font, "Arial 7 0 0");
    EXPECT_TRUE(Find(words, "Custody"));
    // Turned in their own font, the target's italic kept out of them.
    const auto printer = record([&] {
        // Switched on beforehand, so that an italic taken over from the target would show in the
        // turned texts.
        gPrintTarget->FontItalic = true;
        icr->PrintFramePs_Section3(0, 8);
    });
    QStringList turned;
    for (const RecordingTarget::Text& t : printer->texts) {
        if (t.angle == 0)
            continue;
        turned.append(t.text);
        EXPECT_EQ(t.angle, -90) << t.text.toStdString();
        EXPECT_EQ(QString("%1 %2 %3 %4").arg(t.font).arg(t.size).arg(t.bold).arg(t.italic), "Arial 8 1 0");
    }
    EXPECT_EQ(turned, QStringList({"ARRESTEE", "ONLY"}));
}

TEST_F(PersonBlockTest, RelationshipBoxesShowACrossOrTheSuspectsNumbers) {
    // One of the numbered pairs of Relationship and Offender columns in the victim's row.
    struct Slot {
        int slot;
        const char* code;
        QVariant offender; // PersonID
    };
    // Boxes are numbered down five columns of five: box 12 is the third of the third column, at
    // 127, and box 24 the last.
    struct Expected {
        QString text; // "X" for the cross
        int box;
    };
    struct Case {
        const char* name;
        QList<Slot> filled; // none: the victim has no row
        QList<Expected> marks;
    };
    // A single relationship gives a cross; with two or more, the boxes show the suspects' numbers.
    // VO has no box but counts as a relationship, so SE beside it shows 4 and no cross. An
    // offender who doesn't exist counts as well, but leaves no mark. Slots with the same code
    // share a box, joined by commas: an empty number at the front vanishes, while one at the end
    // leaves its comma, as in 3 followed by a comma.
    const Case cases[] = {
        {"One relationship", {{1, "SE", 101}}, {{"X", 0}}},
        {"Two relationships", {{1, "SE", 101}, {2, "FR", 102}}, {{"1", 0}, {"2", 13}}},
        {"Shared relationship", {{1, "AQ", 101}, {2, "ST", 102}, {3, "AQ", 103}}, {{"1,3", 12}, {"2", 24}}},
        {"Only VO", {{1, "VO", 101}}, {}},
        {"VO counts", {{1, "VO", 101}, {2, "SE", 104}}, {{"4", 0}}},
        {"Empty first item vanishes", {{2, "AQ", QVariant()}, {5, "AQ", 103}}, {{"3", 12}}},
        {"Trailing comma stays", {{2, "AQ", 103}, {5, "AQ", QVariant()}}, {{"3,", 12}}},
        {"Offender gone", {{1, "SE", 999}, {2, "FR", 102}}, {{"2", 13}}},
        {"No row", {}, {}},
    };
    // Persons 101 to 104 are suspects 1 to 4, so a number in a box tells which offender was looked
    // up.
    for (int n = 1; n <= 4; ++n)
        ExecuteSQL("INSERT INTO tblPeople (IncidID, PersonID, Type, SequenceNo) VALUES (1, ?, 'O', ?)",
                   {100 + n, QString::number(n)});
    constexpr float kHeight1 = 300;
    const float columns[] = {11, 71, 127, 178, 259};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteSQL("DELETE FROM tblPeopleOffense");
        // PrintRelationshipBoxes gets no recordset and finds the victim by this key.
        icr->mPersonID = 50;
        if (!c.filled.isEmpty()) {
            ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID) VALUES (50)");
            // Column names end in two digits, so slot 1 fills Relationship01 and Offender01.
            for (const Slot& slot : c.filled)
                ExecuteSQL(QString("UPDATE tblPeopleOffense SET Relationship%1 = ?, Offender%1 = ?")
                               .arg(slot.slot, 2, 10, QChar('0')),
                           {slot.code, slot.offender});
        }
        const QList<PdfWord> words = draw([&] {
            DrawReferenceCross(10, true);
            SetFont("Courier New", 8, false);
            // Numbers are set in another font than the crosses and need their own reference. REF
            // is centred in a box 9 wide at kRefX, so its middle is kRefX + 4.5, and it stands
            // half a unit down so that heights measured from it give the top of a box.
            PrintString("REF", kRefX, 0.5f, 9, true);
            icr->PrintRelationshipBoxes(kHeight1);
        });
        const PdfWord* textRef = Find(words, "REF");
        ASSERT_TRUE(textRef);
        // Each mark as the box it sits in, the middle of its top edge lying within 0.2 mm of the box's.
        const auto boxAt = [&](double x, double y) {
            // Gives -1 for a mark in no box, which matches no expected entry.
            for (int box = 0; box < 25; ++box) {
                if (std::abs(x - (columns[box / 5] + 4.5)) * kICRRatio <= 0.2 &&
                    std::abs(y - (icr->nFrameTop + kHeight1 + 7 * (box % 5))) * kICRRatio <= 0.2)
                    return box;
            }
            return -1;
        };
        QList<Expected> found;
        for (const PdfWord& w : words) {
            if (w.text != "X" && w.text != "REF")
                found.append({w.text, boxAt((MidX(w) - MidX(*textRef)) / kICRRatio + kRefX + 4.5,
                                            (w.yMin - textRef->yMin) / kICRRatio)});
        }
        for (const Mark& m : CrossedBoxes(words, true))
            found.append({"X", boxAt(m.x, m.y)});
        // The counts agree and each mark found must be listed, which together leave no expected
        // mark out as long as no two are alike.
        ASSERT_EQ(found.size(), c.marks.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            const bool listed = std::any_of(c.marks.begin(), c.marks.end(), [&](const Expected& e) {
                return e.text == found[i].text && e.box == found[i].box;
            });
            EXPECT_TRUE(listed) << found[i].text.toStdString() << " in box " << found[i].box;
        }
    }
}

TEST_F(PersonBlockTest, VictimBubblesFillTheOffensesAndSuspectsOfTheVictim) {
    const qint64 incidID = addReport();
    icr->nPrintIncidID = incidID;
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) VALUES (?, 2, '13A'), (?, 5, '23H')",
               {incidID, incidID});
    ExecuteSQL("INSERT INTO tblPeople (IncidID, PersonID, Type, SequenceNo) VALUES (?, 101, 'O', '3')", {incidID});
    person({{"Type", "V"}, {"SequenceNo", "1"}, {"DD2701", true}});
    // 23H is offense 5 and 13A is offense 2, so the bubbles follow the numbers and not the slots.
    // 99Z and offender 999 don't exist and fill nothing; offender 101 is suspect 3.
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Offense01, Offense02, Offense03, Offender01, Offender02) "
               "VALUES (?, '23H', '99Z', '13A', 999, 101)",
               {rs->field("PersonID")});
    struct Case {
        float height1;
        double firstX, pitch, offenseY, offenderY;
    };
    // The height alone decides the layout: at 100 the bubbles begin at 110.75 and lie 10.5 apart,
    // at 100.5 they begin at 235.25 and lie 9 apart. In the first, offense 5 is thus at 110.75 +
    // 42 = 152.75.
    for (const Case c : {Case{100, 110.75, 10.5, 8.75, 21.5}, Case{100.5f, 235.25, 9, 9, 21}}) {
        SCOPED_TRACE(c.height1);
        const auto printer = record([&] { icr->PrintVitim(*rs, c.height1); });
        const double top = icr->nFrameTop + c.height1;
        const auto at = [&](int n, double y) { return QPointF(c.firstX + c.pitch * (n - 1), top + y); };
        ExpectBubblesAt(Bubbles(*printer), {at(2, c.offenseY), at(5, c.offenseY), at(3, c.offenderY)});
    }
    EXPECT_EQ(icr->mPersonID, rs->field("PersonID").toLongLong());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
}

// A cross of the victim details block: the box's left edge and top below the block's first row, and
// the box's width.
struct BoxMark {
    float x, dy, width;
};

TEST_F(PersonBlockTest, VictimDetailsMarkTypeCircumstancesAndInjuries) {
    struct Offense {
        int incidID, offenseNo;
        QVariant first, second;
    };
    // Stands for a victim without a row, which must be told apart from a row whose Injury is Null.
    const QVariant noRow("no row");
    struct Case {
        const char* name;
        QVariant type;
        QList<Offense> offenses; // in the order stored
        QVariant injury;         // noRow: the victim has no tblPeopleOffense row
        QList<BoxMark> crosses;
    };
    // Circumstances are read by offense number, not by order of storage, and two are marked at
    // most: 01 of offense 1 and 02 of offense 2, so 08 is left out. Codes 07 and 20 share a box
    // but use up both marks. Codes without a box use up none, and the offense of report 2 isn't
    // read. An empty or Null injury crosses the first injury box, while a missing row crosses
    // nothing. Of 070 only 07 counts, and the last digit is dropped without an error.
    const Case cases[] = {
        {"Type U", "U", {}, noRow, {{71, 21, 9}}},
        {"Type i in lower case", "i", {}, noRow, {{11, 0, 9}}},
        {"Type empty", "", {}, noRow, {}},
        {"Type of no box", "X", {}, noRow, {}},
        {"Two circumstances at most, in offense order",
         {},
         {{1, 2, "02", "08"}, {1, 1, "01", QVariant()}},
         noRow,
         {{121, 0, 8}, {173, 0, 8}}},
        {"One box twice uses up both marks", {}, {{1, 1, "07", "20"}, {1, 2, "01", "02"}}, noRow, {{173, 14, 8}}},
        {"Codes of no box do not count",
         {},
         {{1, 1, "00", "11"}, {1, 2, "", "34"}, {1, 3, "03", "05"}, {2, 1, "06", "06"}},
         noRow,
         {{173, 14, 8}, {121, 7, 8}}},
        {"Injury 0401", {}, {}, "0401", {{278, 0, 7}, {231, 7, 7}}},
        {"Injury empty", {}, {}, "", {{231, 0, 7}}},
        {"Injury Null", {}, {}, QVariant(), {{231, 0, 7}}},
        {"Injury 09", {}, {}, "09", {}},
        {"Injury of odd length", {}, {}, "070", {{278, 21, 7}}},
    };
    constexpr float kHeight1 = 189.5f; // the victim addendum sheet
    // The circumstances are taken from the offenses of this report.
    icr->nPrintIncidID = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteSQL("DELETE FROM tblOffense");
        ExecuteSQL("DELETE FROM tblPeopleOffense");
        for (const Offense& o : c.offenses)
            ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, Circumstance1, Circumstance2) "
                       "VALUES (?, ?, '13A', ?, ?)",
                       {o.incidID, o.offenseNo, o.first, o.second});
        person({{"Type", "V"}, {"OtherType", c.type}});
        const qint64 personID = rs->field("PersonID").toLongLong();
        if (c.injury != noRow)
            ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Injury) VALUES (?, ?)", {personID, c.injury});
        const QList<Mark> boxes = CrossedBoxes(draw([&] {
                                                   DrawReferenceCross(10, true);
                                                   icr->PrintVictim1(*rs, kHeight1);
                                               }),
                                               true);
        EXPECT_EQ(boxes.size(), c.crosses.size()) << Describe(boxes);
        for (const BoxMark& m : c.crosses)
            EXPECT_TRUE(Crossed(boxes, m.x, icr->nFrameTop + kHeight1 + m.dy, m.width))
                << m.x << "," << m.dy << ": " << Describe(boxes);
        EXPECT_EQ(icr->mPersonID, personID);
    }
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
}

TEST_F(PersonBlockTest, TheVictimBlockFillsItsRelationshipRows) {
    constexpr float kHeight1 = 23.5f; // page 3
    ExecuteSQL("INSERT INTO tblPeople (IncidID, PersonID, Type, SequenceNo) VALUES (1, 101, 'O', '1')");
    person({{"Type", "V"}, {"OtherType", "B"}});
    ExecuteSQL(
        "INSERT INTO tblPeopleOffense (PersonID, Injury, Offender01, Relationship01) VALUES (?, '05', 101, 'ST')",
        {rs->field("PersonID")});
    const QList<Mark> boxes = CrossedBoxes(draw([&] {
                                               DrawReferenceCross(10, true);
                                               icr->PrintVictim1(*rs, kHeight1);
                                           }),
                                           true);
    const double top = icr->nFrameTop + kHeight1;
    // One cross each for victim type, relationship and injury.
    EXPECT_EQ(boxes.size(), 3) << Describe(boxes);
    EXPECT_TRUE(Crossed(boxes, 11, top + 7, 9)) << Describe(boxes);
    // The relationship rows begin 46.5 units below the block's top. ST is the fifth box of the
    // last column, another 28 down.
    EXPECT_TRUE(Crossed(boxes, 259, top + 46.5 + 28, 9)) << Describe(boxes);
    EXPECT_TRUE(Crossed(boxes, 278, top + 7, 7)) << Describe(boxes);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
}

TEST_F(PersonBlockTest, AFailingVictimBlockKeepsItsEarlierMarksAndReportsUnderItsTag) {
    icr->nPrintIncidID = 1;
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, Circumstance1) VALUES (1, 1, '13A', '04')");
    person({{"Type", "V"}, {"OtherType", "G"}});
    // Makes the query for the victim's row fail, which the block reaches after type and
    // circumstances are drawn.
    ExecuteSQL("DROP TABLE tblPeopleOffense");
    const QList<Mark> boxes = CrossedBoxes(draw([&] {
                                               DrawReferenceCross(10, true);
                                               icr->PrintVictim1(*rs, 189.5f);
                                               // Drawn after the failed block, to show that the
                                               // page can still be drawn on.
                                               PrintCross(11, 300, 9, 7, Qt::black, 10, true);
                                           }),
                                           true);
    const double top = icr->nFrameTop + 189.5;
    // Type, circumstance and the cross drawn afterwards.
    EXPECT_EQ(boxes.size(), 3) << Describe(boxes);
    EXPECT_TRUE(Crossed(boxes, 11, top + 21, 9)) << Describe(boxes);
    EXPECT_TRUE(Crossed(boxes, 121, top + 14, 8)) << Describe(boxes);
    EXPECT_TRUE(Crossed(boxes, 11, 300, 9)) << Describe(boxes);
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().contains("ICR - PrintVictim1")) << Errors().first().toStdString();
}

TEST_F(PersonBlockTest, TheVictimDetailsArtworkSetsItsHeadingsNotesAndLabels) {
    constexpr float kY0 = 178; // the victim addendum sheet
    const auto printer = record([&] { icr->PrintFramePV_Section3(0, kY0); });
    const double top = icr->nFrameTop + kY0;
    QStringList bold, italic;
    int labels = 0;
    for (const RecordingTarget::Text& t : printer->texts) {
        EXPECT_EQ(t.font, "Arial") << t.text.toStdString();
        // Headings and notes are set at 7 points, the labels of the boxes at 8.
        EXPECT_EQ(t.size, t.bold || t.italic ? 7 : 8) << t.text.toStdString();
        EXPECT_FALSE(t.bold && t.italic) << t.text.toStdString();
        if (t.bold)
            bold.append(t.text);
        else if (t.italic)
            italic.append(t.text);
        else
            ++labels;
    }
    EXPECT_EQ(bold, QStringList({"TYPE OF VICTIM", "AGGRAVATED ASSAULT CIRCUMSTANCES", "INJURY TYPE",
                                 "RELATIONSHIP OF VICTIM TO SUSPECT"}));
    EXPECT_EQ(italic, QStringList({"(Max 2)", "(Max 5)",
                                   "(For multiple suspect's relationships, enter suspect's number in block)"}));
    // Counts the texts that are neither bold nor italic, so a label dropped or drawn twice shows
    // here.
    EXPECT_EQ(labels, 51);
    // The notes switch italic on, and it must be off again for whatever is drawn next.
    EXPECT_FALSE(printer->FontItalic);
    // Returns the first text that is equal, or null; the pointer leads into the recording.
    const auto at = [&](const QString& text) -> const RecordingTarget::Text* {
        for (const RecordingTarget::Text& t : printer->texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    };
    struct Placed {
        const char* text;
        double x, y; // grid position of the text's top left corner below the block's top
    };
    for (const Placed p : {Placed{"Individual", 22, 13}, Placed{"Unconsciousness", 287, 34},
                           Placed{"Stranger", 270, 87.5}, Placed{"(Max 5)", 288, 3}}) {
        const RecordingTarget::Text* t = at(p.text);
        ASSERT_TRUE(t) << p.text;
        EXPECT_NEAR(t->x / kICRRatio, p.x, 0.01) << p.text;
        EXPECT_NEAR(t->y / kICRRatio, top + p.y, 0.01) << p.text;
    }
    const RecordingTarget::Text* heading = at("TYPE OF VICTIM");
    ASSERT_TRUE(heading);
    // A width depends on the font, so the measuring target is given the heading's own: Arial, 7
    // points, bold.
    RecordingTarget measure;
    measure.FontName = "Arial";
    measure.FontSize = 7;
    measure.FontBold = true;
    // The recorded x is the left end of the text, so half its width is added to get the middle.
    // The heading is centred over a stretch of 110 units from 11, which puts it at 66.
    EXPECT_NEAR((heading->x + measure.TextWidth(heading->text) / 2) / kICRRatio, 11 + 55, 0.1);
}

} // namespace
