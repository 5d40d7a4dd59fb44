/*
 * Asks the user about one unknown word and hands back the choice. The buttons and a double click
 * on a suggestion go through answer, which stores the choice and ends the modal loop that ask is
 * waiting in. The caller then reads changeTo, so the dialog object must outlive the call of ask.
 */
#include "core/ui/SpellDialog.h"
#include "core/data/general.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

SpellDialog::SpellDialog(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("SpellDialog");
    setWindowTitle("Spelling");
    txtWord = new QLineEdit(this);
    txtWord->setObjectName("txtWord");
    txtWord->setReadOnly(true);
    txtChangeTo = new QLineEdit(this);
    txtChangeTo->setObjectName("txtChangeTo");
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName("lstSuggestions");
    cmdChange = new QPushButton("&Change", this);
    cmdChange->setObjectName("cmdChange");
    cmdIgnore = new QPushButton("&Ignore", this);
    cmdIgnore->setObjectName("cmdIgnore");
    cmdAdd = new QPushButton("&Add", this);
    cmdAdd->setObjectName("cmdAdd");
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    setCancelButton(cmdCancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Not in dictionary:", this), 0, 0);
    grid->addWidget(txtWord, 1, 0);
    grid->addWidget(new QLabel("Change to:", this), 2, 0);
    grid->addWidget(txtChangeTo, 3, 0);
    grid->addWidget(new QLabel("Suggestions:", this), 4, 0);
    grid->addWidget(lstSuggestions, 5, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdChange, cmdIgnore, cmdAdd, cmdCancel}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
        // would then click one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1, 5, 1);

    // Selecting a suggestion overwrites whatever was typed in txtChangeTo.
    connect(lstSuggestions, &QListWidget::currentTextChanged, txtChangeTo, &QLineEdit::setText);
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, [this] { answer(Answer::Change); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { answer(Answer::Change); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { answer(Answer::Ignore); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { answer(Answer::Add); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { answer(Answer::Cancel); });
}

// The word goes into txtChangeTo before row 0 is selected, so the first suggestion replaces it:
// "teh" with the suggestion "the" shows "the", while without suggestions "teh" stays. The list is
// not cleared first, so each word needs a dialog of its own, as SpellChecker::check makes.
SpellDialog::Answer SpellDialog::ask(const QString& word, const QStringList& suggestions, bool addAllowed) {
    txtWord->setText(word);
    lstSuggestions->addItems(suggestions);
    txtChangeTo->setText(word);
    if (!suggestions.isEmpty())
        lstSuggestions->setCurrentRow(0);
    cmdAdd->setEnabled(addAllowed);
    // Stands unless answer runs, so a dialog closed in another way counts as cancelled.
    m_answer = Answer::Cancel;
    adjustSize();
    CenterForm(this);
    txtChangeTo->setFocus();
    exec();
    return m_answer;
}

QString SpellDialog::changeTo() const {
    return txtChangeTo->text();
}

// Cancel accepts too: ask ignores the result of exec and returns m_answer.
void SpellDialog::answer(Answer a) {
    m_answer = a;
    accept();
}
