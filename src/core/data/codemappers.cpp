/*
 * Translates between one-letter codes and captions by a linear search of the lists in
 * storedcodes.h. Map does this for the exact lookups; GetSex has its own loop because it folds
 * case and falls back on a letter instead of empty text.
 */
#include "core/data/codemappers.h"
#include "core/data/storedcodes.h"

namespace {

// Letters are tried before texts, each in list order.
QString Map(const QList<CodeLetter>& codes, const QString& value) {
    for (const CodeLetter& code : codes) {
        if (value == code.letter)
            return code.text;
    }
    // Reached only when no letter matched, so a caption equal to some entry's letter is read as
    // that letter.
    for (const CodeLetter& code : codes) {
        if (value == code.text)
            return code.letter;
    }
    return {};
}

} // namespace

QString GetRace(const QString& value) {
    return Map(kRaceLetters, value);
}
QString GetEthnicity(const QString& value) {
    return Map(kEthnicityLetters, value);
}
QString GetResidency(const QString& value) {
    return Map(kResidencyLetters, value);
}
QString GetOtherType(const QString& value) {
    return Map(kInvolvementLetters, value);
}
QString GetArrestType(const QString& value) {
    return Map(kArrestTypeLetters, value);
}
QString GetMultiple(const QString& value) {
    return Map(kMultipleClearanceLetters, value);
}
QString GetDisposition(const QString& value) {
    return Map(kJuvenileDispositionLetters, value);
}

// Only the value and the captions are folded, so the letters in kSexLetters must be upper case to
// be found.
QString GetSex(const QString& value) {
    const QString upper = value.toUpper();
    for (const CodeLetter& code : kSexLetters) {
        if (upper == code.letter)
            return code.text;
        if (upper == code.text.toUpper())
            return code.letter;
    }
    return kUnknownLetter;
}
