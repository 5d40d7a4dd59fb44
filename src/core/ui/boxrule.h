#pragma once
#include <QString>
#include <QValidator>

class QLineEdit;

// What a one-line box takes (the text box of a drop-down box and a grid cell's editor included):
// at most maxLength characters, digits only (and the characters of allowed) or any character but
// a control character, in capitals or as typed. The rule is held by the box itself, a validator
// and its maximum length, so that every insertion meets it however the text arrives: typing, a
// paste, the middle-click, a drop, undo and redo. Of an inserted text only its first line is
// taken. A text that the program puts into the box is left as it is.
struct BoxRule {
    int maxLength = 0; // 0: the box keeps its own maximum
    bool digitsOnly = false;
    bool upperCase = false;
    // In a digits-only box, the other characters it takes.
    QString allowed;
};

class BoxRuleValidator : public QValidator {
public:
    // The box's rule, made (with no limits) when the box has none yet.
    static BoxRuleValidator* Of(QLineEdit* box);
    // The rule of the box, or nullptr when it has none.
    static const BoxRuleValidator* Find(const QLineEdit* box);

    void setRule(const BoxRule& rule);
    // The box takes at most maxLength characters: a one-line box as its maximum length, the text box
    // of a drop-down box in what the user types, pastes or drops (its rows are shown whole).
    void setMaxLength(int maxLength);
    // The most characters that the user can put into the box.
    qsizetype maxLength() const;
    void setCharacters(bool digitsOnly, const QString& allowed);
    void setUpperCase() { m_rule.upperCase = true; }
    // A box that refuses, whole, an insertion that would make it longer than maxLength, rather than
    // cutting it; a refused paste is told with a message (helpId its help topic).
    void refuseBeyond(int maxLength, int helpId);

    // Of a text to be inserted, what the box takes: the first line, its characters that the box
    // takes, in capitals where it asks for them, and no more than room of them (room < 0: all).
    QString fitted(const QString& inserted, qsizetype room = -1) const;

    State validate(QString& input, int& pos) const override;

private:
    explicit BoxRuleValidator(QLineEdit* box);
    bool takes(QChar ch) const;

    QLineEdit* m_box;
    BoxRule m_rule;
    int m_refuseBeyond = 0;
    int m_helpId = 0;
    // The text as the box showed it before the change being validated.
    QString m_shown;
};

// Gives the box the rule, with its maximum length where the rule has one.
void SetBoxRule(QLineEdit* box, const BoxRule& rule);
