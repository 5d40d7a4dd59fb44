/*
 * These tests fix the format of headers.txt, which keeps the site name, service, ORI and UIC
 * scrambled under the date on its first line. CreateHeader puts the defaults into the four globals
 * and writes them, WriteHeader writes the globals as they stand, and ReadHeader takes the date
 * from the file as the key and fills the globals again. CRIPT does the scrambling in both
 * directions, so the expected bytes hold only while the clock is pinned to one day.
 */
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/clock.h"
#include "core/data/state.h"
#include "core/security/cript.h"
#include "core/security/sitedata.h"
#include "core/security/sitefile.h"

#include <QFile>
#include <QMessageBox>

namespace {

// Turns each byte into the character with the same code, so that scrambled text above 127 can be
// compared; reading it as UTF-8 would change it.
QString Latin1(const char* bytes) {
    return QString::fromLatin1(bytes);
}

// The site file that the defaults give on 17 December 2026 (key number 28).
const QByteArray kDefaultFile("2026/12/17\r\n\r\n"
                              "SITE=\x95\x89\x8d\x9a\xf6\xdd\xbb\xc7\xd1\xe7\xe4\xf8"
                              "fB97I\x98zgd{\r\n"
                              "SERVICE=\x9b\x93\x9f\x97\xa4\xb7\xb6\xbb>$\xed\xec%\xfe&7IJN\r\n"
                              "ORI=\xbe\xc8\xd2\xdc\xe6\xf0\xfa$.\r\n"
                              "UIC=\xbe\xc8\xd2\xdc\xe6\r\n");

class SiteFileTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The date is both written to the file and used as the key, so another day would give
        // other bytes than kDefaultFile.
        Clock::setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
        for (QString* v : {&gSiteName, &gService, &gORI, &gUIC})
            v->clear();
    }
};

} // namespace

TEST(Cript, ScramblesByPositionAndKey) {
    // In these values the plain and scrambled codes add up to a fixed sum: "A" is 65 and gives
    // 201, together 266. The sum rises by 10 for the next position, as "B" (66) gives 210, and
    // falls by 1 on the next day.
    EXPECT_EQ(CRIPT("A", QDate(1901, 1, 1), -1), Latin1("\xc9"));
    EXPECT_EQ(CRIPT("AB", QDate(1901, 1, 1), -1), Latin1("\xc9\xd2"));
    EXPECT_EQ(CRIPT("A", QDate(1901, 1, 2), -1), Latin1("\xc8"));
    EXPECT_EQ(CRIPT("A", 368.0, 0), Latin1("\xc8")); // a day number keys as its date does
    // 97 days apart give the same text; consecutive days do not.
    EXPECT_EQ(CRIPT("Site", QDate(2026, 1, 1), -1), CRIPT("Site", QDate(2026, 1, 1).addDays(97), -1));
    EXPECT_NE(CRIPT("Site", QDate(2026, 1, 1), -1), CRIPT("Site", QDate(2026, 1, 2), -1));
}

TEST(Cript, IsItsOwnInverseForCodes32To255Only) {
    QString all;
    for (int c = 32; c <= 255; ++c)
        all += QChar(c);
    const QDate key(2026, 12, 17);
    EXPECT_EQ(CRIPT(CRIPT(all, key, -1), key, 0), all);
    // The scrambled codes stay within the 224 values from 32 to 255, so a tab, code 9, comes back
    // as 233.
    EXPECT_EQ(CRIPT(CRIPT("\t", key, -1), key, 0), QString(QChar(9 + 224)));
}

TEST_F(SiteFileTest, TooLongATextIsReportedAndGivesNothing) {
    Modal::next([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(d)->text().contains("GerFun - CRIPT"));
        Modal::click(d, "OK");
    });
    // The longest text accepted is 3276 characters; one more gives a message and an empty result.
    EXPECT_EQ(CRIPT(QString(3277, 'x'), 400.0, -1), QString());
    EXPECT_EQ(CRIPT(QString(3276, 'x'), 400.0, -1).size(), 3276);
}

TEST_F(SiteFileTest, CreateHeaderWritesTheDefaultsAndReadsBack) {
    CreateHeader();
    EXPECT_EQ(FileBytes(folder->file("headers.txt")), kDefaultFile);
    EXPECT_EQ(gSiteName, "Your Command Name Here");
    EXPECT_EQ(gService, "Security Department");
    EXPECT_EQ(gORI, "000000000");
    EXPECT_EQ(gUIC, "00000");

    // The globals are emptied so that the values checked next can come from nowhere but the file.
    for (QString* v : {&gSiteName, &gService, &gORI, &gUIC})
        v->clear();
    ReadHeader();
    EXPECT_EQ(gSiteName, "Your Command Name Here");
    EXPECT_EQ(gService, "Security Department");
    EXPECT_EQ(gORI, "000000000");
    EXPECT_EQ(gUIC, "00000");

    // Rewriting unchanged values on the same day gives the same bytes.
    WriteHeader();
    EXPECT_EQ(FileBytes(folder->file("headers.txt")), kDefaultFile);
}

TEST_F(SiteFileTest, DefaultServiceAndUicAreInstallationSettings) {
    WriteBytes(folder->file("vorna.ini"), "[SiteFile]\nService=Base Police\nUIC=12345\n");
    CreateHeader();
    EXPECT_EQ(gService, "Base Police");
    EXPECT_EQ(gUIC, "12345");
}

TEST_F(SiteFileTest, ValuesRoundTripByteForByte) {
    // A scrambled value may hold "=" and blanks; an empty value is its bare prefix; blanks around a
    // value read back as they are.
    gSiteName = Latin1("\xb1\xd8");
    gService = " Navy ";
    gORI = "";
    gUIC = Latin1("N\xe9\xff");
    WriteHeader();
    const QByteArray bytes = FileBytes(folder->file("headers.txt"));
    // Under this day's key the codes 177 and 216 scramble to "=" and a blank. The reader therefore
    // has to split at the first "=" and must not trim the line.
    EXPECT_TRUE(bytes.contains("\r\nSITE== \r\n"));
    EXPECT_TRUE(bytes.contains("\r\nORI=\r\n"));
    for (QString* v : {&gSiteName, &gService, &gORI, &gUIC})
        v->clear();
    ReadHeader();
    EXPECT_EQ(gSiteName, Latin1("\xb1\xd8"));
    EXPECT_EQ(gService, " Navy ");
    EXPECT_EQ(gORI, "");
    EXPECT_EQ(gUIC, Latin1("N\xe9\xff"));
    WriteHeader();
    EXPECT_EQ(FileBytes(folder->file("headers.txt")), bytes);
}

TEST_F(SiteFileTest, AFileWrittenUnderAnotherDateSeparatorReads) {
    QByteArray hyphen = kDefaultFile;
    hyphen.replace("2026/12/17", "2026-12-17");
    WriteBytes(folder->file("HEADERS.TXT"), hyphen);
    ReadHeader();
    EXPECT_EQ(gSiteName, "Your Command Name Here");
    EXPECT_EQ(gUIC, "00000");
}

TEST_F(SiteFileTest, ADamagedFileGivesTheDefaultSiteDataAndStaysAsItIs) {
    QByteArray noDate = kDefaultFile;
    noDate.replace("2026/12/17", "not a day!");
    // The second file breaks off after a readable SITE line. One missing value is enough to give
    // the defaults for all four, rather than a mixture.
    for (const QByteArray& bytes : {noDate, kDefaultFile.left(kDefaultFile.indexOf("SERVICE="))}) {
        WriteBytes(folder->file("headers.txt"), bytes);
        gSiteName = gService = gORI = gUIC = "before";
        EXPECT_FALSE(ReadHeader());
        EXPECT_EQ(gSiteName, "Your Command Name Here");
        EXPECT_EQ(gService, "Security Department");
        EXPECT_EQ(gORI, "000000000");
        EXPECT_EQ(gUIC, "00000");
        EXPECT_EQ(FileBytes(folder->file("headers.txt")), bytes);
    }
}
