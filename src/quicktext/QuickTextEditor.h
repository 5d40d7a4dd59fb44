#pragma once
#include "core/ui/EditDialog.h"
#include "quicktext/quicktextdesigns.h"

class QLabel;
class QPlainTextEdit;

// The editor of one QuickText entry: a code of at most 10 characters (txtAdd_0, typed letters in
// capitals, a pasted code kept as it is) and its text (txtAdd_1, line breaks stored as CR LF; the
// communications log's at most 250 characters as stored). A new entry is written with its
// library's TYPE; an entry being edited can page through the list's rows with Previous and Next;
// Spell checks the text. Nothing else is checked: codes may repeat, and an emptied box stores Null.
class QuickTextEditor : public EditDialog {
    Q_OBJECT
public:
    QuickTextEditor(const QuickTextDesign& design, QWidget* parent = nullptr);

protected:
    void Form_Load() override;
    void ReadDataToText(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text box's text as stored, or a stored text as the box shows it.
    QString storedText() const;
    QString shownText(const QString& stored) const;

    QuickTextDesign m_design;
    QLineEdit* txtAdd_0;
    QPlainTextEdit* txtAdd_1;
    QPushButton* cmdSpell;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
};
