#pragma once
#include <QPlainTextEdit>

class QLineEdit;

// Boxes that hold at most as many characters as their column stores (a line break of a multi-line
// box stored as CR LF, counting two). A typed character that would pass the limit is dropped; a
// paste that does not fit is refused whole, never cut, and a message names the limit. A text
// longer than the limit that arrives otherwise (a spelling correction) is left to the data layer,
// which refuses to store it.

// Tells, once the box has finished refusing a paste, that the pasted text does not fit.
void TellPasteRefused(QWidget* box, int maxLength, bool lines, int helpId);

// The one-line box takes at most maxLength characters.
void LimitLength(QLineEdit* box, int maxLength, int helpId);

// A multi-line box of at most maxLength stored characters.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextEdit(int maxLength, int helpId, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The stored length of the text once the selection is replaced by the inserted text.
    qsizetype lengthWith(const QString& inserted) const;

    int m_maxLength;
    int m_helpId;
};
