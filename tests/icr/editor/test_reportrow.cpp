#include "editorfixture.h"
#include "storedcolumn.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

QStringList Ticked(frmICRAdd* w) {
    QStringList names;
    for (auto* box : w->findChildren<QCheckBox*>())
        if (box->isChecked())
            names << box->objectName();
    names.sort();
    return names;
}

void Click(frmICRAdd* w, const QString& box) {
    w->findChild<QCheckBox*>(box)->click();
}

// Makes a change that the cases do not look at, so that OK saves.
void Touch(frmICRAdd* w) {
    w->findChild<QLineEdit*>("txtICR_0")->setText("ORI");
}

TEST_F(EditorTest, StoredRowsOpenWithTheirTicksAndSaveBackByTheirRules) {
    struct Case {
        const char* name;
        QVariantMap stored;
        QStringList ticked;
        QStringList clicks;
        QMap<QString, QString> saved;
        QString error = {};
    };
    const QString me = gUserName.left(7);
    const Case cases[] = {
        {"weather of two codes", {{"Weather", "0301"}}, {"chkWeather_0", "chkWeather_2"}, {}, {{"Weather", "0301"}}},
        {"three weather boxes, highest first",
         {},
         {},
         {"chkWeather_0", "chkWeather_3", "chkWeather_6"},
         {{"Weather", "070401"}}},
        {"nothing ticked",
         {{"ReceivedHow", 0}},
         {},
         {},
         {{"IncidentStatus", "0"},
          {"Cleared", "6"},
          {"ReferredTo", "<null>"},
          {"ReceivedHow", "0"},
          {"Lighting", "<null>"},
          {"Weather", "<null>"}}},
        {"receipt moved off Other keeps its text",
         {{"ReceivedHow", 6}, {"ReceivedOther", "CB"}},
         {"chkIncident_5"},
         {"chkIncident_4"},
         {{"ReceivedHow", "5"}, {"ReceivedOther", "CB"}}},
        {"the ticked status clicked again",
         {{"IncidentStatus", 2}},
         {"chkCleared_5", "chkInciStatus_1"},
         {"chkInciStatus_1"},
         {{"IncidentStatus", "0"}, {"Cleared", "6"}}},
        {"referral Other keeps the case number",
         {{"ReferredTo", 4}, {"RefSpecify", "FBI"}, {"\"Case\"", "C-1"}},
         {"chkReferA_3"},
         {},
         {{"ReferredTo", "4"}, {"RefSpecify", "FBI"}, {"Case", "C-1"}}},
        {"distribution flags",
         {{"DisCO", 1}, {"DisOther", 1}, {"DisSpecify", "HQ"}},
         {"chkRefer_0", "chkRefer_6"},
         {"chkRefer_0"},
         {{"DisCO", "0"}, {"DisOther", "1"}, {"DisSpecify", "HQ"}}},
        {"an author is kept", {{"Author", "ANN"}}, {}, {}, {{"Author", "ANN"}}},
        {"an empty author is filled", {{"Author", ""}}, {}, {}, {{"Author", me}}},
        {"a weather code out of range loads the rest and is kept",
         {{"Weather", "09"}, {"Lighting", 2}, {"US", 1}},
         {"chkICR_0", "chkLighting_1"},
         {},
         {{"Weather", "09"}, {"Lighting", "2"}},
         "ICRAdd - ReadDataToControls 13 "},
        {"a lighting code out of range is written once chosen",
         {{"Lighting", 7}},
         {},
         {"chkLighting_3"},
         {{"Lighting", "4"}},
         "ICRAdd - ReadDataToControls 15 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors().clear();
        QVariantMap values = c.stored;
        values["IncidNo"] = "240001200001";
        const qint64 id = seed("tblICR", values);
        edit(id, "ANN", [&](frmICRAdd* w) {
            EXPECT_EQ(Ticked(w), c.ticked);
            EXPECT_FALSE(w->changed());
            for (const QString& box : c.clicks)
                Click(w, box);
            Touch(w);
            Modal::click(w, "cmdOK");
        });
        for (auto [column, value] : c.saved.asKeyValueRange())
            EXPECT_EQ(Stored(id, column), value) << column.toStdString();
        EXPECT_EQ(errors().size(), c.error.isEmpty() ? 0 : 1);
        if (!c.error.isEmpty() && !errors().isEmpty()) {
            EXPECT_TRUE(errors().first().contains(c.error)) << errors().first().toStdString();
        }
    }
}

TEST_F(EditorTest, DatesAndTimesGoThroughTheBoxesAndANewReportLeftUntouchedIsNotSaved) {
    const qint64 id = seed(
        "tblICR", {{"IncidNo", "240001200001"}, {"StartDate", "2024-03-05"}, {"StartTime", "1899-12-30 09:30:00"}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_2")->text(), FormatNew("2024-03-05", gDateFormat));
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_4")->displayText(), "0930");
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_5")->displayText(), "____");
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_0")->displayText(), gDateEmpty);
        w->findChild<QLineEdit*>("txtICR1_5")->setText("2575");
        Touch(w);
        Modal::click(w, "cmdOK");
    });
    EXPECT_EQ(Stored(id, "StartDate"), "2024-03-05");
    EXPECT_EQ(Stored(id, "EndTime"), "<null>");
    EXPECT_EQ(Stored(id, "ReceivedDate"), "<null>");

    // A new report proposes today's date and the time, but stores nothing unless changed.
    const qint64 added = seed("tblICR", {{"IncidNo", "240001200002"}});
    Recordset rs("select * from tblICR where IncidID = ?", {added});
    Modal::next([&](QWidget* d) {
        EXPECT_EQ(static_cast<QLineEdit*>(d->findChild<QLineEdit*>("txtICR1_0"))->text(),
                  FormatNew(QDate::currentDate().toString("yyyy-MM-dd"), gDateFormat));
        EXPECT_FALSE(d->findChild<QLineEdit*>("txtICR1_1")->displayText().contains('_'));
        Modal::click(d, "cmdOK");
    });
    frmICRAdd editor;
    editor.Display(rs, 1, added, "240001200002", "");
    EXPECT_EQ(Stored(added, "ReceivedDate"), "<null>");
    EXPECT_EQ(Stored(added, "ReceivedTime"), "<null>");
}

TEST_F(EditorTest, TheNotificationCountsShowVictimsAndWitnessesGivenTheForm) {
    const qint64 id = seedReport();
    for (auto [type, form] : {std::pair{"V", 1}, {"V", 1}, {"V", 0}, {"W", 1}, {"S", 1}, {"W", 0}})
        seed("tblPeople", {{"IncidID", id}, {"Type", type}, {"DD2701", form}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_15")->text(), "2");
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_16")->text(), "1");
    });
}

TEST_F(EditorTest, ASaveMeetingALockKeepsTheEditorOpenAndADeletedReportCloses) {
    const qint64 id = seedReport();
    SetBusyTimeout(200);
    QSqlDatabase other = OpenConnection("other", Db().databaseName());
    QStringList shown;
    bool openAfterLock = false;
    edit(id, "ANN", [&](frmICRAdd* w) {
        w->findChild<QLineEdit*>("txtICR_0")->setText("MINE");
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        Modal::next([&](QWidget* d) {
            shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        Modal::click(w, "cmdOK");
        openAfterLock = w->isVisible();
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_0")->text(), "MINE");
        ExecuteSQL("ROLLBACK", {}, other);
        Modal::click(w, "cmdOK");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(openAfterLock);
    EXPECT_EQ(Stored(id, "ORI"), "MINE");

    edit(id, "ANN", [&](frmICRAdd* w) {
        w->findChild<QLineEdit*>("txtICR_0")->setText("GONE");
        ExecuteSQL("DELETE FROM tblICR WHERE IncidID = ?", {id}, other);
        Modal::next([&](QWidget* d) {
            shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        Modal::click(w, "cmdOK");
        EXPECT_FALSE(w->isVisible());
    });
    other = QSqlDatabase();
    CloseConnection("other");
    SetBusyTimeout(kBusyTimeoutMs);
    EXPECT_EQ(shown, QStringList({"Data Alert: This record is currently open for use by another user.",
                                  "Delete Alert: This record has been deleted by another user."}));
}

} // namespace
