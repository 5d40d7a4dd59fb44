/*
 * Loads and saves the site values, scrambled by CRIPT with the date of the first line as key.
 * kSiteLines ties each prefix to its variable and sets the line order for both directions, so a
 * change there changes the file format. Reading ends with either the file's values or the
 * defaults, never a mixture.
 */
#include "core/security/sitefile.h"
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/installsettings.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/cript.h"
#include "core/security/sitedata.h"

namespace {

struct SiteLine {
    const char* prefix;
    QString* value;
};

const SiteLine kSiteLines[] = {{"SITE=", &gSiteName}, {"SERVICE=", &gService}, {"ORI=", &gORI}, {"UIC=", &gUIC}};

// The key date of line 1: a 10-character date is read with the current separator, whatever
// separator it was written with.
QDate KeyDate(QString line) {
    // Single "M" and "d" also accept one digit: with "/" as separator, "2024/3/5" is a valid key.
    QString pattern = gDateSep.isEmpty() ? "yyyyMMdd" : "yyyy" + gDateSep + "M" + gDateSep + "d";
    if (line.size() == 10) {
        // Only the digits are kept: "2024-03-05" becomes "2024/03/05" when the separator is "/".
        line = line.left(4) + gDateSep + line.mid(5, 2) + gDateSep + line.mid(8, 2);
        pattern = "yyyy" + gDateSep + "MM" + gDateSep + "dd";
    }
    const QDate date = QDate::fromString(line, pattern);
    if (!date.isValid())
        throw AppError(13, "Type mismatch");
    return date;
}

void SetDefaultSiteData() {
    gSiteName = "Your Command Name Here";
    gService = InstallSetting("SiteFile/Service", "Security Department");
    gORI = "000000000";
    gUIC = InstallSetting("SiteFile/UIC", "00000");
}

} // namespace

bool ReadHeader() {
    try {
        const QStringList lines = ReadTextLines(ProgramFile("headers.txt"));
        // At least six lines are needed: the date, the empty line and four values. Further lines
        // are ignored.
        if (lines.size() < 2 + int(std::size(kSiteLines)))
            throw AppError(62, "Input past end of file");
        const QDate key = KeyDate(lines.at(0));
        // Collected first and assigned only after all four lines have passed, so the variables
        // stay untouched while a line can still fail.
        QStringList values;
        int n = 2;
        for (const SiteLine& site : kSiteLines) {
            const QString& line = lines.at(n++);
            if (!line.startsWith(QLatin1String(site.prefix)))
                throw AppError(5, "Invalid procedure call or argument");
            // The 0 undoes the scrambling that WriteHeader does with -1; both need the same date.
            values.append(CRIPT(line.mid(int(qstrlen(site.prefix))), key, 0));
        }
        for (const SiteLine& site : kSiteLines)
            *site.value = values.takeFirst();
        return true;
    } catch (const AppError&) {
        SetDefaultSiteData();
        return false;
    }
}

void WriteHeader() {
    const QDate key = Clock::today();
    // KeyDate must get the same day back from this text, otherwise the values cannot be
    // unscrambled.
    QStringList lines{FormatNew(key.toString(Qt::ISODate), gDateFormat), QString()};
    for (const SiteLine& site : kSiteLines)
        lines.append(site.prefix + CRIPT(*site.value, key, -1));
    WriteTextLines(ProgramFile("headers.txt"), lines);
}

void CreateHeader() {
    try {
        // Must come first, because WriteHeader writes whatever the site variables hold.
        SetDefaultSiteData();
        WriteHeader();
    } catch (...) {
        ReportError("MStart - CreateHeader");
    }
}
