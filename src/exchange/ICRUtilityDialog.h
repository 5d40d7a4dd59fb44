#pragma once
#include "core/ui/ProgramDialog.h"

#include <QList>
#include <QMap>
#include <QString>

class QLabel;
class QPushButton;

// The design of the ICR utilities' dialogs: lines of bold text (the labels lblUtility_n, one line
// each, at the left edge 180 twips) above a row of buttons, OK, Cancel when the design has one, and
// Help. Help and F1 open the help topic of the dialog and set its help id; closing sets it back
// to 1000. Esc presses Cancel, or OK when there is no Cancel.
struct UtilityLine {
    int index;
    int top; // in twips
    QString text;
};

struct UtilityDesign {
    QString formName;
    QString caption;
    int helpId;
    int width, height; // of the client area, in twips
    int okLeft;
    int cancelLeft = -1; // -1: no Cancel button
    int helpLeft, buttonTop;
    QList<UtilityLine> lines;
    QString errorPrefix; // "UtExR2": the start of the error tags
};

class ICRUtilityDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit ICRUtilityDialog(const UtilityDesign& design, QWidget* parent = nullptr);
    // Shows the dialog modally.
    void Display();

protected:
    // At load, before the dialog is centred.
    virtual void load() {}
    // OK.
    virtual void run() = 0;
    QString tag(const QString& procedure) const { return m_design.errorPrefix + " - " + procedure; }

    const UtilityDesign& m_design;
    QMap<int, QLabel*> lblUtility;
    // Sets a line's text (a count filled in) and widens the line and the dialog to it.
    void setLine(int index, const QString& text);
    QPushButton* cmdOK;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp;
};

// The notice of a utility shown instead of its dialog while no ICR is marked; OK closes it.
class NothingMarkedNotice : public ICRUtilityDialog {
    Q_OBJECT
public:
    using ICRUtilityDialog::ICRUtilityDialog;

private:
    void run() override { accept(); }
};

// The notices frmUtExR1 (export), frmUtDeR1 (deletion) and frmUtExR3 (NIBRS file).
const QList<UtilityDesign>& NothingMarkedNotices();
