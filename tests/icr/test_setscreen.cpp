/*
 * Checks how setScreen locks a report's window when gICREditable is false. Each test builds a
 * plain window with the object names setScreen looks for, calls it and inspects the controls:
 * inputs are disabled, grids only lose their row rights. The flag is global, so it is put back to
 * false after each test.
 */
#include "support/modal.h"

#include "icr/list/icrstate.h"
#include "icr/list/setscreen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window that carries the given controls under their object names; names starting "dbgd" or
// "grd" are grids with the three row rights.
class Window : public QWidget {
public:
    Window(const QString& name, const QStringList& controls) {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        for (const QString& control : controls) {
            QWidget* w = nullptr;
            if (control.startsWith("dbgd") || control.startsWith("grd"))
                w = new QTableView;
            else if (control.startsWith("fra"))
                w = new QGroupBox;
            else
                w = new QLineEdit;
            // The rights are dynamic properties and are set to true on every control, so a later
            // false can only come from setScreen.
            w->setObjectName(control);
            for (const char* right : {"AllowAddNew", "AllowDelete", "AllowUpdate"})
                w->setProperty(right, true);
            layout->addWidget(w);
        }
    }
    QWidget* control(const QString& name) { return findChild<QWidget*>(name); }
};

// The last name, cmbVehicle_0, is the control that setScreen leaves enabled; the others are
// switched off.
const QStringList kVehicle = {"fraVehicle_0", "fraVehicle_1", "fraVehicle_2", "cmbVehicle_1", "txtVehicle_5",
                              "txtVehicle_6", "txtVehicle_7", "txtVehicle_8", "txtVehicle_9", "cmbVehicle_0"};

class SetScreen : public ::testing::Test {
protected:
    void TearDown() override {
        gICREditable = false;
        Modal::reset();
    }
};

// The name in capitals also shows that windows are recognised in any case.
TEST_F(SetScreen, SubmittedReportSwitchesOffTheListedInputsOnly) {
    gICREditable = false;
    Window w("FRMDVEHICLE", kVehicle);
    setScreen(&w);
    for (const QString& name : kVehicle)
        EXPECT_EQ(w.control(name)->isEnabled(), name == "cmbVehicle_0") << name.toStdString();
}

// The unknown window is passed in before the flag is turned on, so it is its name that keeps its
// controls enabled.
TEST_F(SetScreen, EditableReportAndUnknownWindowsStayAsDesigned) {
    Window unknown("frmSomethingElse", kVehicle);
    setScreen(&unknown);
    gICREditable = true;
    Window editable("frmDVehicle", kVehicle);
    setScreen(&editable);
    for (const QString& name : kVehicle) {
        EXPECT_TRUE(unknown.control(name)->isEnabled());
        EXPECT_TRUE(editable.control(name)->isEnabled());
    }
}

// The grid stays enabled so that its rows can still be selected and scrolled.
TEST_F(SetScreen, GridsLoseTheirRowRightsButStayUsable) {
    Window w("frmDetailSW", {"dbgdSW"});
    setScreen(&w);
    QWidget* grid = w.control("dbgdSW");
    EXPECT_TRUE(grid->isEnabled());
    for (const char* right : {"AllowAddNew", "AllowDelete", "AllowUpdate"})
        EXPECT_FALSE(grid->property(right).toBool()) << right;
}

// txtVehicle_7 and txtVehicle_9 follow the missing control in the list and still end up disabled,
// so one gap does not stop the rest.
TEST_F(SetScreen, AMissingControlIsReportedAfterTheOthersAreOff) {
    QStringList lacking = kVehicle;
    lacking.removeAll("txtVehicle_6");
    Window w("frmdvehicle", lacking);
    QString error;
    // Queued before the call, because setScreen does not return until the message box is closed.
    Modal::next([&](QWidget* d) {
        error = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    setScreen(&w);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(error.contains("Error funtion: modicr - setScreen")) << error.toStdString();
    EXPECT_TRUE(error.contains("txtVehicle_6")) << error.toStdString();
    for (const char* name : {"txtVehicle_7", "txtVehicle_9", "cmbVehicle_1"})
        EXPECT_FALSE(w.control(name)->isEnabled()) << name;
}

} // namespace
