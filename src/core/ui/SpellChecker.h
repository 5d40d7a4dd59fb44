#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class Hunspell;

// The spell checker over Hunspell: the main dictionary that AMERICAN.VTD of the program folder names
// (the .aff/.dic pair beside it) and the custom dictionary custom.dic.
//
// A check is synchronous. It walks the words of a text box; for each word that neither dictionary
// knows it raises the misspelled event, whose response 1 accepts the word without asking; otherwise
// it asks the user in its own modal dialog (change, ignore, add, cancel). Corrections go into the
// checker's current text, not into the box: the host's events write them back.
class SpellChecker {
public:
    static constexpr int kCancelled = -3;

    SpellChecker();
    ~SpellChecker();

    // Hands over the custom dictionary (one word per line, 8-bit); its words are known from now on.
    void setCustomDictionary(const QString& path);
    // Takes up the custom dictionary again after it was saved: words removed from it are no longer known.
    void reloadCustomDictionary();
    // Whether the dialog offers adding a word to the custom dictionary.
    void setAddAllowed(bool allowed) { m_addAllowed = allowed; }

    // Event handlers of the host.
    void setEvents(std::function<void(int& response)> misspelled, std::function<void()> complete);

    // Checks the text of the box, which is the active control of the events. Returns 0, or kCancelled
    // when the user cancelled. Throws AppError when the main dictionary cannot be loaded or is
    // damaged (naming the file).
    int check(QWidget* control);

    // What the events read.
    QWidget* activeControl() const { return m_control; }
    const QString& text() const { return m_text; }
    bool replaced() const { return m_replaced; }
    int wordStart() const { return m_wordStart; }
    const QString& word() const { return m_word; }
    const QStringList& suggestions() const { return m_suggestions; }
    int result() const { return m_result; }

    bool isKnown(const QString& word);
    // Adds a word to the custom dictionary file and to the known words.
    void addWord(const QString& word);

private:
    void loadMainDictionary();
    // Throws, naming the file, when the dictionary pair just loaded is damaged.
    void CheckDictionary(const QString& aff, const QString& dic);
    [[noreturn]] void DictionaryDamaged(const QString& path);
    void readCustomWords();
    std::string toDictionary(const QString& word) const;
    QString fromDictionary(const std::string& word) const;
    // The next word at or after position from: start and length, or a length of 0 when there is none.
    std::pair<int, int> nextWord(int from) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_mainDictionaryFolder;
    bool m_utf8 = true;
    QString m_customPath;
    QStringList m_customWords;
    bool m_addAllowed = true;
    std::function<void(int&)> m_misspelled;
    std::function<void()> m_complete;

    QPointer<QWidget> m_control;
    QString m_text;
    bool m_replaced = false;
    int m_wordStart = 0;
    QString m_word;
    QStringList m_suggestions;
    int m_result = 0;
};
