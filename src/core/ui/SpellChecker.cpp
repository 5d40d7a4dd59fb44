#include "core/ui/SpellChecker.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/sharedlinefile.h"
#include "core/ui/SpellDialog.h"
#include "core/ui/textcontrol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <hunspell/hunspell.hxx>
#include <optional>

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

void SpellChecker::setEvents(std::function<void(int&)> misspelled, std::function<void()> complete) {
    m_misspelled = std::move(misspelled);
    m_complete = std::move(complete);
}

// AMERICAN.VTD names the dictionary pair of the program folder ("en_US": en_US.aff and en_US.dic).
void SpellChecker::loadMainDictionary() {
    if (m_hunspell && m_mainDictionaryFolder == gAppPath)
        return;
    const QString name = ReadTextLines(ProgramFile("AMERICAN.VTD")).value(0).trimmed();
    const QString aff = ProgramFile(name + ".aff");
    const QString dic = ProgramFile(name + ".dic");
    if (name.isEmpty() || !FileExists(aff) || !FileExists(dic))
        throw AppError(53, "File not found: " + gAppPath + name + ".dic");
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    m_utf8 = QString::fromStdString(hunspell->get_dict_encoding()).compare("UTF-8", Qt::CaseInsensitive) == 0;
    m_hunspell = std::move(hunspell);
    CheckDictionary(aff, dic);
    m_mainDictionaryFolder = gAppPath;
    for (const QString& word : std::as_const(m_customWords))
        m_hunspell->add(toDictionary(word));
}

namespace {

// The one-character flags that the affix file defines: those of its affix groups, when each
// group holds the rules its header counts, and those that its other lines name (NOSUGGEST !,
// the flags of a COMPOUNDRULE); nothing when a group ends early or an affix line is out of its
// form (the file is cut short).
std::optional<QSet<QChar>> AffixFlags(const QStringList& lines) {
    QSet<QChar> flags;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        if (fields[0] == "PFX" || fields[0] == "SFX") {
            bool counted = false;
            const int rules = fields.value(3).toInt(&counted);
            if (fields.size() != 4 || !counted)
                return std::nullopt;
            for (int rule = 1; rule <= rules; ++rule) {
                const QStringList ruleFields = lines.value(i + rule).simplified().split(' ', Qt::SkipEmptyParts);
                if (ruleFields.size() < 4 || ruleFields[0] != fields[0] || ruleFields[1] != fields[1])
                    return std::nullopt;
            }
            if (fields[1].size() == 1)
                flags.insert(fields[1].at(0));
            i += rules;
        } else if (fields[0] == "COMPOUNDRULE" && fields.size() == 2) {
            for (const QChar ch : fields[1])
                flags.insert(ch);
        } else if (fields.size() == 2 && fields[1].size() == 1) {
            flags.insert(fields[1].at(0));
        }
    }
    return flags;
}

} // namespace

// A whole pair is text; the word list holds as many words as its first line counts, each with
// affix flags that the affix file defines in whole groups; and its checker knows the first word of
// letters of the list. Else every word would be flagged, or some wrongly passed.
void SpellChecker::CheckDictionary(const QString& aff, const QString& dic) {
    for (const QString& path : {aff, dic}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().contains('\0'))
            DictionaryDamaged(path);
    }
    const QStringList affixLines = ReadTextLines(aff);
    const std::optional<QSet<QChar>> flags = AffixFlags(affixLines);
    if (!flags)
        DictionaryDamaged(aff);
    // Flags of more than one character each are not looked up.
    const bool singleFlags = !std::any_of(affixLines.begin(), affixLines.end(),
                                          [](const QString& line) { return line.startsWith("FLAG "); });
    const QStringList lines = ReadTextLines(dic);
    bool counted = false;
    const int words = lines.value(0).trimmed().toInt(&counted);
    if (!counted || lines.size() - 1 < words)
        DictionaryDamaged(dic);
    QString first;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString word = lines[i].section('/', 0, 0).trimmed();
        if (first.isEmpty() && !word.isEmpty() &&
            std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isLetter(); }))
            first = word;
        const QString& line = lines[i];
        for (qsizetype k = line.indexOf('/') + 1; singleFlags && k > 0 && k < line.size() && !line[k].isSpace(); ++k) {
            if (!flags->contains(line[k]))
                DictionaryDamaged(aff);
        }
    }
    if (first.isEmpty() || !m_hunspell->spell(toDictionary(first)))
        DictionaryDamaged(dic);
}

void SpellChecker::DictionaryDamaged(const QString& path) {
    m_hunspell.reset();
    throw AppError(75, "The dictionary file " + QDir::toNativeSeparators(path) +
                                              " is damaged: the spelling cannot be checked.");
}

std::string SpellChecker::toDictionary(const QString& word) const {
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::fromDictionary(const std::string& word) const {
    return m_utf8 ? QString::fromStdString(word) : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

void SpellChecker::setCustomDictionary(const QString& path) {
    m_customPath = path;
    reloadCustomDictionary();
}

// Hunspell's remove would mark a word forbidden even where the main dictionary knows it, so the
// checker is built afresh from the main pair and the custom words when it is next used.
void SpellChecker::reloadCustomDictionary() {
    readCustomWords();
    m_hunspell.reset();
}

void SpellChecker::readCustomWords() {
    m_customWords.clear();
    if (m_customPath.isEmpty() || !FileExists(m_customPath))
        return;
    for (const QString& line : ReadTextLines(m_customPath)) {
        const QString word = TrimBlanks(line);
        if (!word.isEmpty())
            m_customWords.append(word);
    }
}

bool SpellChecker::isKnown(const QString& word) {
    loadMainDictionary();
    return m_hunspell->spell(toDictionary(word));
}

// Other workstations may be saving the file at the same time: the line goes in under its lock.
void SpellChecker::addWord(const QString& word) {
    if (m_customPath.isEmpty())
        throw AppError(75, "Path/File access error: custom.dic");
    SharedLineFile(m_customPath).append(word);
    m_customWords.append(word);
    if (m_hunspell)
        m_hunspell->add(toDictionary(word));
}

// A word is a run of letters, digits and inner apostrophes; runs holding a digit are not checked.
std::pair<int, int> SpellChecker::nextWord(int from) const {
    auto partOfWord = [](QChar ch) { return ch.isLetterOrNumber() || ch == '\''; };
    int i = from;
    while (i < m_text.size()) {
        while (i < m_text.size() && !m_text.at(i).isLetterOrNumber())
            ++i;
        int end = i;
        while (end < m_text.size() && partOfWord(m_text.at(end)))
            ++end;
        while (end > i && m_text.at(end - 1) == '\'')
            --end;
        bool digits = false;
        for (int k = i; k < end; ++k)
            digits = digits || m_text.at(k).isDigit();
        if (end > i && !digits)
            return {i, end - i};
        i = std::max(end, i + 1);
    }
    return {int(m_text.size()), 0};
}

int SpellChecker::check(QWidget* control) {
    loadMainDictionary();
    m_control = control;
    m_text = ControlText(control);
    m_replaced = false;
    m_result = 0;
    int pos = 0;
    while (true) {
        const auto [start, length] = nextWord(pos);
        if (length == 0)
            break;
        pos = start + length;
        const QString word = m_text.mid(start, length);
        if (isKnown(word))
            continue;
        m_wordStart = start;
        m_word = word;
        m_suggestions.clear();
        for (const std::string& s : m_hunspell->suggest(toDictionary(word)))
            m_suggestions.append(fromDictionary(s));
        int response = 0;
        if (m_misspelled)
            m_misspelled(response);
        if (response == 1)
            continue;

        SpellDialog dialog(QApplication::activeWindow());
        const SpellDialog::Answer answer = dialog.ask(word, m_suggestions, m_addAllowed && !m_customPath.isEmpty());
        if (answer == SpellDialog::Answer::Cancel) {
            m_result = kCancelled;
            break;
        }
        if (answer == SpellDialog::Answer::Change) {
            const QString replacement = dialog.changeTo();
            m_text.replace(start, length, replacement);
            m_replaced = true;
            pos = start + int(replacement.size());
        } else if (answer == SpellDialog::Answer::Add) {
            addWord(word);
        }
    }
    if (m_complete)
        m_complete();
    return m_result;
}
