#pragma once
#include "core/ui/EditDialog.h"

class QLineEdit;

// One input box of a reference-table dialog: its label, its length and the column it writes; the
// letters typed into an upper-case box become capitals.
struct ReferenceField {
    QString label;
    int length;
    QString column;
    bool upperCase;
};

// The record dialog of a reference table of two text columns: a frame with the two labelled boxes
// txtAdd_0 and txtAdd_1 over the buttons OK, Cancel and Help. A box left empty is stored as Null.
class ReferenceEditor : public EditDialog {
    Q_OBJECT
protected:
    ReferenceEditor(const QString& formName, const QString& title, int helpId, const ReferenceField& first,
                    const ReferenceField& second, QWidget* parent);
};
