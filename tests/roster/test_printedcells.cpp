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

} // namespace
