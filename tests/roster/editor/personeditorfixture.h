#pragma once
#include "support/modal.h"
#include "support/signedon.h"

#include "roster/editor/frmPersonnelAdd.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>

class ListWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;

// Signed on as the administrator with the roster windows and the person editor registered;
// reported errors are noted rather than shown.
class PersonEditorTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static QStringList& errors();
    // Stores a person with these columns; its PID.
    static qint64 seedPerson(const QVariantMap& columns);
    // A column of the person's stored row as text: "<null>" for Null, "<no row>" when it is gone.
    static QString stored(qint64 pid, const QString& column);
    // Opens the person in the editor as the calling window nPersonnel does; act runs on the open
    // window, which is cancelled afterwards when act left it open.
    void edit(qint64 pid, const std::function<void(frmPersonnelAdd*)>& act, int nPersonnel = 0);
    // Opens the roster window ("frmPerson" or "frmHousing") from its menu item.
    static ListWindow* open(const QString& formName);
    // Answers the next message box with that button; what it showed ("title: text") is noted.
    void answer(const QString& button = "cmdOK");
    QStringList shown;
};

// Controls of the editor by design name.
QLineEdit* Box(frmPersonnelAdd* w, const QString& name);
QComboBox* Combo(frmPersonnelAdd* w, int index);
QCheckBox* Check(frmPersonnelAdd* w, const QString& name);
// The object names of the ticked boxes.
QStringList Ticked(frmPersonnelAdd* w);
// Gives the window and the control the focus, as a click into it would.
void Focus(frmPersonnelAdd* w, QWidget* control);
