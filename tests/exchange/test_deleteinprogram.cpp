// A long delete by date range in the running program: the status line shows the rows deleted as
// it goes, and the range is gone at the end.
#include "exchangefixture.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"

#include <QLabel>

namespace {

class DeleteInTheProgram : public RunningProgram {
protected:
    // 2,500 entries of 15 January 2024 between one of the day before and one of the day after.
    void beforeStart() override {
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT) VALUES "
              "('2024-01-09', '1899-12-30 08:00:00', 'before'), ('2024-01-26', '1899-12-30 08:00:00', 'after')");
        store("WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < 2500) "
              "INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT) "
              "SELECT '2024-01-15', '1899-12-30 12:00:00', 'entry ' || n FROM i");
    }
};

TEST_F(DeleteInTheProgram, ALongDeleteShowsTheRowsDeletedInTheStatusLineAsItGoes) {
    PaintedTexts painted;
    frmMDIMain::instance()->findChild<QLabel*>("panMsg")->installEventFilter(&painted);
    User::nextDialog([](QWidget* d) {
        for (const auto& [box, date] : {std::pair{"txtAdd1_0", "20240110"}, std::pair{"txtAdd1_1", "20240125"}}) {
            User::retype(User::find(d, box), date);
            User::key(d, Qt::Key_Tab);
        }
        User::press(d, "cmdOK");
    });
    User::nextDialog([](QWidget* question) { User::press(question, "cmdOK"); });
    User::menu("Tools/Desk Journal Utilities/Delete...");
    ASSERT_TRUE(User::dialogsDone());
    const QString progress = "Deleting data from DeskJournal table, please wait.....";
    painted.texts.removeAll(QString());
    // The count after the first part and at the end; between them a few times a second at most.
    painted.texts.removeAll(progress + " 2000 of 2500 deleted");
    EXPECT_EQ(painted.texts.join('\n'), QStringList({progress, progress + " 1000 of 2500 deleted",
                                                     progress + " 2500 of 2500 deleted", "Delete complete."})
                                            .join('\n'));
    EXPECT_EQ(rows("SELECT INCIDENT FROM JOURNAL ORDER BY JRN_DATE"), QStringList({"before", "after"}));
}

} // namespace
