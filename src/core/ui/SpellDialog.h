#pragma once
#include "core/ui/ProgramDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The spell checker's question about one word that the dictionaries do not know: change it (to the
// chosen suggestion or a typed word), ignore it, add it to the custom dictionary, or cancel the check.
class SpellDialog : public ProgramDialog {
    Q_OBJECT
public:
    enum class Answer { Change, Ignore, Add, Cancel };

    explicit SpellDialog(QWidget* parent = nullptr);
    Answer ask(const QString& word, const QStringList& suggestions, bool addAllowed);
    QString changeTo() const;

private:
    void answer(Answer a);

    QLineEdit* txtWord;
    QLineEdit* txtChangeTo;
    QListWidget* lstSuggestions;
    QPushButton* cmdChange;
    QPushButton* cmdIgnore;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;
    Answer m_answer = Answer::Cancel;
};
