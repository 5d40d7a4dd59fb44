#pragma once
#include "core/ui/ProgramDialog.h"

#include <QRect>
#include <QRegularExpression>

class QLineEdit;
class QPushButton;

// Where the parts of a single-entry dialog lie, in twips, and what its box takes.
struct SingleEntryLayout {
    QSize size;
    QString frameName;
    QRect frame;
    QString labelName;
    QString label;
    QRect labelRect; // in the frame
    bool boldLabel = false;
    QString boxName;
    QRect boxRect; // in the frame
    int maxLength = 0;
    QRegularExpression allowed; // what can be typed or pasted
    int buttonTop = 0;
    int okLeft = 0;
    int cancelLeft = 0;
};

// A dialog of one text box in a raised frame, with OK and Cancel. The box's check runs when the
// focus leaves it and before OK accepts; OK and the close box keep a changed entry (the close box
// after the same check), Cancel and Esc leave without keeping it.
class SingleEntryDialog : public ProgramDialog {
    Q_OBJECT
protected:
    SingleEntryDialog(const SingleEntryLayout& layout, QWidget* parent);

    // The check of the box; shows its own message. True when the entry may be kept.
    virtual bool Validate() = 0;
    // Keeps the changed entry as the dialog closes by OK or the close box.
    virtual void Keep() = 0;

    bool closeBox() override;
    void done(int result) override;

    QLineEdit* m_box;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    bool mDirty = false;
    bool mCancelled = false;
};
