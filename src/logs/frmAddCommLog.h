#pragma once
#include "logs/LogEntryDialog.h"

class QPlainTextEdit;

// The entry dialog of the communications log: the date and time of an entry, the units it went
// to (txtAdd_2) and came from (txtAdd_3), each of up to eight capitals, and its message (txtAdd_4),
// whose line breaks count two characters of its 250. A chosen QuickText text is added at the
// message's end; one that would make the message too long is refused with a beep.
class frmAddCommLog : public LogEntryDialog {
    Q_OBJECT
public:
    explicit frmAddCommLog(QWidget* parent = nullptr);

private:
    void ReadFields(Recordset& rs) override;
    void WriteFields(Recordset& rs) override;
    void InsertQuickText(const QString& text) override;
    QWidget* FirstUnlockedBox() const override;
    QList<SpelledBox> SpelledBoxes() const override;

    QLineEdit* txtAdd_2;
    QLineEdit* txtAdd_3;
    QPlainTextEdit* txtAdd_4;
};
