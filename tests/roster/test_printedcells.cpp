#include "support/printedoverlaps.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include <QFile>

// The roster's printouts with every text column at its size in wide letters: each value stays in
// its box or column, cut at its end.

namespace {

class RosterPrintedCells : public RunningProgram {
protected:
    QString pdf() const { return folder->file("roster.pdf"); }
    qint64 insert(const QString& table, QVariantMap row) {
        QStringList marks;
        for (qsizetype i = 0; i < row.size(); ++i)
            marks << "?";
        return store(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, row.keys().join(','), marks.join(',')),
                     row.values());
    }
    // A person, a vehicle and a weapon of the person, every text at its column's size.
    void widePerson() {
        QVariantMap person = WideRow("tblPERSONNEL", {"Residency", "RACE", "Ethnicity", "SEX"});
        person.insert("BRANCH", 6);
        person.insert("Zip", "12345-6789");
        const qint64 pid = insert("tblPERSONNEL", person);
        QVariantMap vehicle = WideRow("tblVEHICLE", {}, u'a');
        vehicle.insert("PID", pid);
        insert("tblVEHICLE", vehicle);
        QVariantMap weapon = WideRow("WEAPONS", {}, u'n');
        weapon.insert("PID", pid);
        weapon.insert("DATE", "2024-01-31");
        insert("WEAPONS", weapon);
    }
    // Prints from the window of the icon with the print choice's option, to the PDF.
    void print(const QString& icon, int option) {
        User::icon(icon);
        QWidget* window = User::activeWindow();
        ASSERT_NE(window, nullptr);
        User::nextDialog([&](QWidget* choices) {
            User::press(User::find(choices, QString("optList_%1").arg(option)));
            PrintNextPreviewToPdf(pdf());
            User::press(choices, "cmdPrint");
        });
        User::press(window, "cmdPrint");
        ASSERT_TRUE(User::dialogsDone());
        ASSERT_TRUE(QFile::exists(pdf()));
        User::closeBox(window);
    }
};

TEST_F(RosterPrintedCells, EachValueAtItsColumnsSizeStaysInItsBoxOrColumn) {
    widePerson();
    struct Case {
        const char* name;
        const char* icon;
        int option;
    };
    for (const Case& c :
         {Case{"personnel data sheet", "PER", 0}, Case{"vehicle card", "VEH", 0}, Case{"weapon card", "WPN", 0},
          Case{"vehicle list", "VEH", 1}, Case{"weapons list", "WPN", 1}}) {
        SCOPED_TRACE(c.name);
        print(c.icon, c.option);
        EXPECT_EQ(PrintedOverlaps(pdf()).join('\n').toStdString(), "");
        EXPECT_EQ(GluedWords(pdf()).join('\n').toStdString(), "");
    }
}

// The data sheet's boxes end a line at a line break of any kind: a one-line box shows the lines
// one after another, a blank between them; a two-line box puts the second line under the first.
TEST_F(RosterPrintedCells, ALineBreakOfAnyKindEndsALineOfABox) {
    insert("tblPERSONNEL", {{"LastName", "LEE"},
                            {"MARKS", "RMK1 TATTOO\r\nRMK2 SCAR"},
                            {"OTHERINFO", "OTHER ALPHA\nOTHER BRAVO"},
                            {"AutoInsurance", "INSURED CHARLIE\rINSURED DELTA"}});
    print("PER", 0);
    const QList<PdfWord> words = PdfWords(pdf());
    const auto at = [&](const QString& text) -> const PdfWord* {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        ADD_FAILURE() << "no word " << text.toStdString() << " in\n" << PdfLayoutText(pdf()).toStdString();
        return nullptr;
    };
    const PdfWord *tattoo = at("TATTOO"), *rmk2 = at("RMK2");
    ASSERT_TRUE(tattoo && rmk2);
    EXPECT_NEAR(rmk2->yMin, tattoo->yMin, 0.1) << "the marks' one line";
    EXPECT_GT(rmk2->xMin, tattoo->xMax + 1) << "a blank between the lines";
    for (const auto& [first, second] : {std::pair{"ALPHA", "BRAVO"}, std::pair{"CHARLIE", "DELTA"}}) {
        const PdfWord *a = at(first), *b = at(second);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(b->yMin - a->yMin, 5, 0.1) << second << " on the box's second line";
    }
}

} // namespace
