#include "core/data/database.h"
#include "core/data/maintenance.h"
#include "core/data/textfold.h"

#include "support/dbfixture.h"

#include <gtest/gtest.h>

namespace {

// The fold as the three conversions of the whole text give it: the case folded, the capitals
// taken, the case folded again; a text of English letters alone as it is.
QString ThreeConversions(const QString& text) {
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    return text.toCaseFolded().toUpper().toCaseFolded();
}

// Every character of the Basic Multilingual Plane but the surrogates, and letters beyond it.
QString EveryCharacter() {
    QString text;
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (!QChar::isSurrogate(u))
            text += QChar(char16_t(u));
    }
    for (char32_t u : {U'𐐀', U'𐐨', U'𞤀', U'🚓', U'𝔄'})
        text += QString::fromUcs4(&u, 1);
    return text;
}

const QStringList kTricky = {"Straße",
                             "STRASSE",
                             "ışık",
                             "IŞIK",
                             "İstanbul",
                             "ﬁle ﬀ ﬃ",
                             "ǅemal ǈ",
                             "Σίσυφος ΣΑΣ ς",
                             "ŉ ΐ ΰ ǰ",
                             "\u212A\u212B ſ µ",
                             "Gómez Łukasz Dvořák",
                             "𐐀𐐨 🚓 car",
                             QString(QChar(0xD800)) + "x" + QChar(0xDC00),
                             "e\u0301 A\u030A",
                             "plain ASCII Only"};

using TextFold = TwoStations;

TEST_F(TextFold, FoldsEveryCharacterAsTheThreeConversionsDo) {
    for (char32_t u = 0x80; u < 0x10000; ++u) {
        const QString letter{QChar(char16_t(u))};
        ASSERT_EQ(FoldedText(letter), ThreeConversions(letter)) << "U+" << std::hex << unsigned(u);
    }
    const QString every = EveryCharacter();
    EXPECT_EQ(FoldedText(every), ThreeConversions(every));
    for (const QString& text : kTricky)
        EXPECT_EQ(FoldedText(text), ThreeConversions(text)) << text.toStdString();
}

// The SQL function reads the stored UTF-8 bytes: it folds them as the text they hold, and bytes
// that are no well-formed UTF-8 as the conversion to text reads them.
TEST_F(TextFold, TheSqlFunctionFoldsStoredBytesAsTheText) {
    QList<QByteArray> stored;
    for (const QString& text : kTricky + QStringList{EveryCharacter()})
        stored << text.toUtf8();
    stored << "G\xC3(mez"
           << "\xED\xA0\x80 lone"
           << "\xE0\x80\x80 overlong"
           << "\xF4\x90\x80\x80 beyond"
           << "cut \xC3"
           << "\xC0\xAF" << QByteArray("nul \0 \xC3\x89", 9);
    for (const QByteArray& bytes : stored) {
        const QString folded = QueryValue(Db(), "SELECT hex(vorna_fold(CAST(? AS TEXT)))", {bytes}).toString();
        EXPECT_EQ(folded, QString::fromLatin1(ThreeConversions(QString::fromUtf8(bytes)).toUtf8().toHex().toUpper()))
            << bytes.left(40).toHex().toStdString();
    }
}

TEST_F(TextFold, LikeMatchesWhateverTheCaseOfEachLetter) {
    struct Case {
        QString pattern, text;
        bool matches;
    };
    const Case cases[] = {{"%ÓM%", "Gómez", true},
                          {"%óm%", "GÓMEZ", true},
                          {"%strasse%", "Straße", true},
                          {"%STRAẞE%", "strasse", true},
                          {"%işik%", "IŞIK", true},
                          {"%fi%", "ﬁle", true},
                          {"%dvořák%", "DVOŘÁK", true},
                          {"%łu%", "ŁUKASZ", true},
                          {"%óm%", "Gomez", false},
                          {"%𐐨%", "𐐀", true},
                          {"g_mez", "GÓMEZ", true},
                          {"%x%", "Gómez", false},
                          {"%ÓMEZ STRASSE ü%", "Gómez Straße Ü", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(QueryValue(Db(), "SELECT " + FoldedLike("?"), {c.pattern, c.text}).toBool(), c.matches)
            << c.pattern.toStdString() << " " << c.text.toStdString();
    }
}

} // namespace
