#pragma once
#include "core/ui/EditDialog.h"
#include "roster/registerprint.h"

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVariant;

// The design of the dialogs that edit one row of a register grid of the person editor, opened on
// the grid's recordset standing on the row. The dialog reads every column of that row by its key
// when it opens (a recordset without rows leaves the controls empty) and, when anything changed,
// writes it back in one update by OK or the close box; Cancel and Esc write nothing. The caller's
// recordset is neither moved nor written: the caller reads its rows again afterwards.
//
// Print checks the box being left, stores the changes (the dirty flag stays, so OK stores them
// again and Cancel does not undo them) and previews the row's card with its owner. After a store
// found the row deleted by another user, the open register window of the table reads its rows
// again and the dialog stores nothing more.
//
// The dialogs build their controls with the factories below, call watch on each input in tab
// order (finishLayout), and override ReadDataToControls and WriteFields (the design updates the row).
class RowDetailDialog : public EditDialog {
    Q_OBJECT
public:
    // Shows the dialog modally on the recordset's current row; returns when it has closed.
    void Display(Recordset& rs);
    virtual void ReadDataToControls(Recordset& rs) = 0;

protected:
    RowDetailDialog(Register which, const QString& formName, const QString& caption, int helpId,
                    QWidget* parent = nullptr);

    // Sets the controls' values as fields of the current row.
    virtual void WriteFields(Recordset& rs) = 0;

    // A bold caption.
    QLabel* caption(const QString& text);
    // A text box of that object name taking at most maxLength characters (digits only when asked:
    // then every key is refused at the length, also over a selection).
    QLineEdit* textBox(const QString& name, int maxLength, bool digitsOnly = false);
    // Masked date and four-digit time boxes, checked when they are left.
    QLineEdit* dateBox(const QString& name);
    QLineEdit* timeBox(const QString& name);
    // An editable combo that offers the rows of a lookup (its first column, empty values left out)
    // and takes any text; typed keys are refused once the text holds maxLength characters.
    QComboBox* freeCombo(const QString& name, int maxLength);
    static void FillCombo(QComboBox* combo, const QString& sql);
    // The buttons in a row along the bottom, after the tab order of the inputs given.
    void finishLayout(QLayout* fields, const QList<QWidget*>& tabOrder);

    // A column's value shown in a date box (the empty mask for none) or a time box as hhmm.
    static void ShowDate(QLineEdit* box, const QVariant& value);
    static void ShowTime(QLineEdit* box, const QVariant& value);
    // Sets the column from a date or time box only when the box holds a valid date or time.
    static void WriteDate(Recordset& rs, const QString& column, const QLineEdit* box);
    static void WriteTime(Recordset& rs, const QString& column, const QLineEdit* box);
    // A text as stored: Null for the empty text.
    static QVariant TextValue(const QString& text);

    QPushButton* cmdPrint;

private:
    void ReadDataToText(Recordset& rs) override { ReadDataToControls(rs); }
    void WriteBackData(Recordset& rs) final;
    bool closeBox() override;
    void RowDeleted() override;
    void cmdPrint_Click();

    Register m_which;
};
