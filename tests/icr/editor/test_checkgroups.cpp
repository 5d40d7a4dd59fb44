/*
 * Clicks check boxes of the editor by object name and compares the ticks, the enabled controls and
 * the kept texts with what is expected. Each test stores a report and opens it through the
 * fixture's edit(), which builds a new editor and cancels it afterwards. The two helpers turn the
 * window's state into comma-separated text, so that a whole group is compared at once.
 */
#include "editorfixture.h"

#include "core/data/state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// What a case looks at after its clicks: the ticked boxes of the groups it names and the enabled
// state of the dependent controls.
QString Ticks(frmICRAdd* w, const QString& group) {
    // Boxes are probed from 0 until a number is missing, so the numbering must have no gap; a
    // misspelt group reads like one without ticks.
    QStringList ticked;
    for (int i = 0;; ++i) {
        auto* box = w->findChild<QCheckBox*>(group + "_" + QString::number(i));
        if (!box)
            break;
        if (box->isChecked())
            ticked << QString::number(i);
    }
    return ticked.join(',');
}

// The result follows the order of the names given, and each name must exist because the found
// pointer is used directly.
QString Enabled(frmICRAdd* w, const QStringList& names) {
    QStringList on;
    for (const QString& n : names)
        if (w->findChild<QWidget*>(n)->isEnabled())
            on << n;
    return on.join(',');
}

TEST_F(EditorTest, ClickSequencesGiveTheGroupsTicksAndEnableTheirBoxes) {
    struct Case {
        const char* name;
        QStringList clicks;
        QString group, ticks, enabled;
    };
    // Each case is compared with this whole list, so it also proves that the controls it doesn't
    // name stay disabled.
    const QStringList dependents{"txtICR_4", "txtICR_11", "txtICR_18", "txtICR_19", "txtICR_20", "fraICR_2"};
    const Case cases[] = {
        {"the ticked receipt clicked again", {"chkIncident_0", "chkIncident_0"}, "chkIncident", "0", ""},
        {"receipt Other", {"chkIncident_0", "chkIncident_5"}, "chkIncident", "5", "txtICR_4"},
        {"receipt moved off Other", {"chkIncident_5", "chkIncident_4"}, "chkIncident", "4", ""},
        {"weather holds three",
         {"chkWeather_0", "chkWeather_1", "chkWeather_7", "chkWeather_2"},
         "chkWeather",
         "0,1,7",
         "txtICR_11"},
        {"weather Other unticked", {"chkWeather_7", "chkWeather_7"}, "chkWeather", "", ""},
        {"status clicked twice", {"chkInciStatus_1", "chkInciStatus_1"}, "chkInciStatus", "", ""},
        {"status moved", {"chkInciStatus_1", "chkInciStatus_2"}, "chkInciStatus", "2", ""},
        {"cleared exceptionally", {"chkInciStatus_3"}, "chkInciStatus", "3", "fraICR_2"},
        {"cleared exceptionally, then unfounded",
         {"chkInciStatus_3", "chkCleared_0", "chkInciStatus_1"},
         "chkCleared",
         "5",
         ""},
        {"referral NCIS", {"chkReferA_0"}, "chkReferA", "0", "txtICR_20"},
        {"referral NCIS then Other", {"chkReferA_0", "chkReferA_3"}, "chkReferA", "3", "txtICR_18"},
        {"referral NCIS removed", {"chkReferA_0", "chkReferA_0"}, "chkReferA", "", "txtICR_20"},
        {"distribution all ticked",
         {"chkRefer_0", "chkRefer_1", "chkRefer_2", "chkRefer_3", "chkRefer_4", "chkRefer_5", "chkRefer_6"},
         "chkRefer",
         "0,1,2,3,4,5,6",
         "txtICR_19"},
    };
    const qint64 id = seedReport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit(id, "ANN", [&](frmICRAdd* w) {
            for (const QString& box : c.clicks)
                w->findChild<QCheckBox*>(box)->click();
            EXPECT_EQ(Ticks(w, c.group), c.ticks);
            EXPECT_EQ(Enabled(w, dependents), c.enabled);
            // Clicks that cancel each other still count as a change: chkWeather_7 clicked twice
            // leaves no tick, yet changed() is true.
            EXPECT_TRUE(w->changed());
        });
    }
}

TEST_F(EditorTest, ClearingDatesFollowTheStatusAndOtherTextsEmptyWhenDisabled) {
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        auto* cleared = w->findChild<QLineEdit*>("txtICR1_8");
        const auto status = [w](int i) { return w->findChild<QCheckBox*>("chkInciStatus_" + QString::number(i)); };
        status(3)->click();
        cleared->setText("20240305");
        // Read back rather than written out, because the box may show the date in another form
        // than the digits set.
        const QString typed = cleared->displayText();
        status(1)->click();
        EXPECT_EQ(cleared->displayText(), typed);
        // The first click moves the status from 1 back to 3, the second unticks 3; after both the
        // date is empty.
        status(3)->click();
        status(3)->click();
        EXPECT_EQ(cleared->displayText(), gDateEmpty);

        auto* other = w->findChild<QLineEdit*>("txtICR_11");
        w->findChild<QCheckBox*>("chkWeather_7")->click();
        other->setText("hail");
        w->findChild<QCheckBox*>("chkWeather_7")->click();
        w->findChild<QCheckBox*>("chkWeather_7")->click();
        EXPECT_TRUE(other->isEnabled());
        // The box is enabled again but "hail" is gone: unticking Other dropped it.
        EXPECT_EQ(other->text(), "");
    });
}

TEST_F(EditorTest, ASupplementalReportLoadsWithoutMarkingAChange) {
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200001"}, {"ReportType", 2}});
    // Cleared first, since the flag is global and could still be set from earlier work.
    gICRListChanged = false;
    edit(id, "ANN", [&](frmICRAdd* w) {
        // ReportType 2 ticks the box numbered 1, one below the stored value.
        EXPECT_EQ(Ticks(w, "chkReport"), "1");
        EXPECT_FALSE(w->changed());
        EXPECT_FALSE(gICRListChanged);
    });
}

} // namespace
