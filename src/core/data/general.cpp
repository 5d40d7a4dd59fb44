/*
 * Reads dates in many written forms, formats dates and numbers by pattern, and answers small
 * questions about files and marks. Date texts go through ReadDateText, which completes a two-digit
 * year and then tries one form after another. FormatDate and FormatDateDOB go on to the DOS form
 * and end in kEmptyDate, whereas DateValue gives an invalid date and IsDate false.
 */
#include "core/data/general.h"
#include "core/data/state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// Two-digit years (and years below 100 however written) are read in the window 1930 to 2029.
int WindowedYear(int yy) {
    // 29 gives 2029 and 30 gives 1930.
    return yy < 30 ? 2000 + yy : 1900 + yy;
}

// Writes a two-digit year at the end of a day-month text (5/1/05, 1 JAN 99, 1-JAN-99) with its
// century, before the text is parsed, so that 2/29/00 is read as a day of the leap year 2000.
QString WithFourDigitYear(const QString& text) {
    // Both separators must be the same, and the two digits must end the text or stand before a
    // blank or T. So "5/1/05 14:30" becomes "5/1/2005 14:30", while "5/1/2005" does not match and
    // stays.
    static const QRegularExpression re(R"(^(\d{1,2}([/ -])\w{1,3}\2)(\d{2})(?=$|[ T]))");
    const auto m = re.match(text);
    if (!m.hasMatch())
        return text;
    return m.captured(1) + QString::number(WindowedYear(m.captured(3).toInt())) + text.mid(m.capturedEnd(3));
}

// Reads a date text the way the workstation's date settings would: the program pattern, ISO, the
// US short date and the long month forms, with or without a time.
std::optional<QDateTime> ReadDateText(const QString& raw) {
    const QString text = WithFourDigitYear(raw.trimmed());
    if (text.isEmpty())
        return std::nullopt;
    const QString sep = gDateSep.isEmpty() ? QStringLiteral("/") : gDateSep;
    // The first form that fits wins. A month in digits stands before the day in each of them, so
    // "3/4/2005" is March 4.
    const QStringList dateForms = {
        "yyyy" + sep + "M" + sep + "d",
        "yyyy-M-d",
        "yyyy/M/d",
        "M/d/yyyy",
        "M-d-yyyy",
        "d MMM yyyy",
        "d-MMM-yyyy",
        "MMM d, yyyy",
        "MMMM d, yyyy",
        "yyyyMMdd",
    };
    const QStringList timeForms = {"", " H:mm:ss", " H:mm", "THH:mm:ss", " h:mm:ss AP", " h:mm AP"};
    const QLocale c = QLocale::c();
    for (const auto& form : dateForms) {
        for (const auto& timeForm : timeForms) {
            QDateTime dt = c.toDateTime(text, form + timeForm);
            // A text without a time that toDateTime does not take is tried as a plain date and set
            // to midnight.
            if (!dt.isValid() && timeForm.isEmpty()) {
                const QDate d = c.toDate(text, form);
                if (d.isValid())
                    dt = QDateTime(d, QTime(0, 0));
            }
            if (dt.isValid()) {
                const QDate d = dt.date();
                // A year written with leading zeros can still come out below 100: 0005 becomes
                // 2005.
                if (d.year() < 100)
                    dt.setDate(QDate(WindowedYear(d.year()), d.month(), d.day()));
                if (dt.date().isValid())
                    return dt;
            }
        }
    }
    return std::nullopt;
}

// The DOS edition's dates: day, three-letter month, two-digit year without separators (1JAN99).
std::optional<QDate> ReadDosDate(QString text) {
    text = text.trimmed();
    // A one-digit day gets a zero so that the cuts below fall right: "1JAN99" becomes "01JAN99",
    // then "01 JAN 99".
    if (text.size() >= 2 && !text.at(1).isDigit())
        text.prepend('0');
    if (text.size() < 7)
        return std::nullopt;
    const QString spaced = text.left(2) + ' ' + text.mid(2, 3) + ' ' + text.right(2);
    const auto dt = ReadDateText(spaced);
    if (!dt)
        return std::nullopt;
    return dt->date();
}

QDate ReadOutsideDate(const QString& text) {
    if (const auto dt = ReadDateText(text))
        return dt->date();
    if (const auto d = ReadDosDate(text))
        return *d;
    return kEmptyDate;
}

// A VB-style date and time pattern (yyyy, mm, dd, hh, nn, ss; mm after hh means minutes) in Qt's terms.
QString QtDatePattern(const QString& vb) {
    // Walks the pattern one run of equal letters at a time. "mm/dd/yyyy hh:mm" becomes "MM/dd/yyyy
    // HH:mm": the first mm is the month, the one after hh the minutes. That meaning holds for one
    // run of m, after which m is the month again.
    QString out;
    bool afterHour = false;
    for (int i = 0; i < vb.size();) {
        auto run = [&](QChar ch) {
            int n = 0;
            while (i + n < vb.size() && vb.at(i + n).toLower() == ch)
                ++n;
            return n;
        };
        const QChar ch = vb.at(i).toLower();
        const int n = (ch.isLetter()) ? run(ch) : 1;
        if (ch == 'y') {
            out += n >= 3 ? "yyyy" : "yy";
        } else if (ch == 'm') {
            out += afterHour ? QString(n >= 2 ? "mm" : "m")
                             : QString(n >= 4   ? "MMMM"
                                       : n == 3 ? "MMM"
                                       : n == 2 ? "MM"
                                                : "M");
            afterHour = false;
        } else if (ch == 'n') {
            out += n >= 2 ? "mm" : "m";
        } else if (ch == 'd') {
            out += n >= 4 ? "dddd" : n == 3 ? "ddd" : n == 2 ? "dd" : "d";
        } else if (ch == 'h') {
            out += n >= 2 ? "HH" : "H";
            afterHour = true;
        } else if (ch == 's') {
            out += n >= 2 ? "ss" : "s";
        } else if (ch.isLetter()) {
            // Quoted, because Qt would read letters such as t or z as format codes of its own.
            out += '\'' + vb.mid(i, n) + '\'';
        } else {
            out += vb.at(i);
        }
        i += n;
    }
    return out;
}

bool IsDatePattern(const QString& pattern) {
    // One of these letters anywhere makes it a date pattern, so a number pattern must hold none of
    // them.
    static const QRegularExpression re("[ymdhns]", QRegularExpression::CaseInsensitiveOption);
    return pattern.contains(re);
}

// Numbers with a pattern of 0 and # places and an optional decimal point.
QString FormatNumber(double value, const QString& pattern) {
    const int dot = pattern.indexOf('.');
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const int decimals = dot < 0 ? 0 : pattern.size() - dot - 1;
    const int minDigits = intPart.count('0');
    const bool grouping = intPart.contains(',');
    QLocale locale = QLocale::c();
    if (!grouping)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The sign is left off until the end so that padding zeros come after it: -7.5 with "000.00"
    // gives "7.50", then "007", and at last "-007.50".
    QString s = locale.toString(std::fabs(value), 'f', decimals);
    QString digits = dot < 0 ? s : s.left(s.indexOf('.'));
    const QString rest = dot < 0 ? QString() : s.mid(s.indexOf('.'));
    digits.remove(',');
    while (digits.size() < minDigits)
        digits.prepend('0');
    // Without a 0 before the point a lone zero is dropped: 0.5 with "#.00" gives ".50".
    if (minDigits == 0 && digits == "0")
        digits.clear();
    if (grouping)
        digits = QLocale::c().toString(digits.toLongLong());
    return (value < 0 ? "-" : "") + digits + rest;
}

} // namespace

QString NullToEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    // Dates follow the system's short format, so their text can differ between workstations.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale::system().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    default:
        return value.toString();
    }
}

QString FormatNew(const QString& value, const QString& pattern) {
    // The pattern decides how the value is read, not the value itself; one that cannot be read
    // that way comes back unchanged.
    if (IsDatePattern(pattern)) {
        if (const auto dt = ReadDateText(value))
            return QLocale::c().toString(*dt, QtDatePattern(pattern));
        return value;
    }
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok ? FormatNumber(number, pattern) : value;
}

QDate FormatDate(const QString& text) {
    // Four-digit years are kept; two-digit years were read in the 1930-2029 window.
    return ReadOutsideDate(text);
}

QDate FormatDateDOB(const QString& text) {
    return ReadOutsideDate(text);
}

// The DOS form is not tried, so "1JAN99" is no date here although FormatDate reads it.
bool IsDate(const QString& text) {
    return ReadDateText(text).has_value();
}

QDate DateValue(const QString& text) {
    const auto dt = ReadDateText(text);
    return dt ? dt->date() : QDate();
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    // A folder of that name does not count.
    return info.exists() && info.isFile();
}

bool FileWritable(const QString& path) {
    const QFileInfo info(path);
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // isWritable can be true for an administrator even when the file is marked read-only, so at
    // least one write permission must be set as well.
    return info.isWritable() && (info.permissions() & write);
}

QString ProgramFile(const QString& name) {
    const QDir dir(gAppPath);
    // The exact name comes first; the search below ignores case, for file systems where case
    // counts. When nothing matches, the caller still gets the path the file would have.
    if (dir.exists(name))
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

bool GetMarked() {
    for (bool marked : gICRMarks) {
        if (marked)
            return true;
    }
    return false;
}
