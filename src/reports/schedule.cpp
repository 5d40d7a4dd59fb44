/*
 * Draws a random schedule of events within given limits, sorts it by date and time and lays it out
 * as text. DrawSchedule takes all its random numbers from Rnd, which shares one generator with
 * SeedRnd, so a schedule depends on the seed and on every draw made before it. Dates and times are
 * kept as text in the events and turned into numbers only for drawing and sorting.
 */
#include "reports/schedule.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/inputroutines.h"

#include <QRegularExpression>
#include <cmath>
#include <random>

namespace {

// The generator's fixed start, so that every run of the program draws the same schedules.
constexpr std::uint32_t kSeed = 5489u;

std::mt19937& Generator() {
    // The static object is created on the first call and keeps its state between calls, which is
    // how one schedule continues the sequence of the last.
    static std::mt19937 generator(kSeed);
    return generator;
}

constexpr int kMaxEvents = 32767;
constexpr int kValueWidth = 23;

QString ScheduleRule() {
    return QString(kScheduleWidth, u'-');
}

// Blanks for a layout count; a negative count is the error of that layout.
QString Blanks(double count, const QString& cause) {
    if (count < 0)
        throw AppError(5, cause);
    return QString(qsizetype(count), u' ');
}

// The exchange sort of the schedule over rows first to last - 1: every later row is compared with
// each row in turn and the two are exchanged whole when the later one's key is smaller.
template <class Key> void ExchangeSort(QList<ScheduleEvent>& events, qsizetype first, qsizetype last, Key key) {
    // The keys are worked out once, so that texts are not parsed again at each comparison. Keys
    // and events must be exchanged together, and the key index is offset by first.
    std::vector<int> keys;
    keys.reserve(std::size_t(last - first));
    for (qsizetype i = first; i < last; ++i)
        keys.push_back(key(events[i]));
    // Equal keys are not exchanged with each other, yet their order can change: rows a and b with
    // key 2 followed by c with key 1 end as c, b, a. Another sorting method could print events of
    // equal date and time in a different order.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                events.swapItemsAt(first + qsizetype(i), first + qsizetype(j));
            }
}

// Date texts of the program's format sort as the dates do; so do "hhmm" times and their minutes.
int DateKey(const ScheduleEvent& e) {
    return int(DateValue(e.date).toJulianDay());
}
int TimeKey(const ScheduleEvent& e) {
    return GetMinute(e.time);
}

} // namespace

double Rnd() {
    // The generator gives whole numbers from 0 to 4294967295, so dividing by one more than the
    // largest keeps the result below 1. The formulas with floor depend on that to stay within
    // their upper limits.
    return double(Generator()()) / 4294967296.0;
}

void SeedRnd(std::uint32_t seed) {
    Generator().seed(seed);
}

double LeadingNumber(const QString& text) {
    // Text after the number is ignored: "12 events" gives 12, "-.5" gives -0.5 and "x1" gives 0.
    static const QRegularExpression number(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))");
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

int GetMinute(const QString& time) {
    const QString hhmm = time.size() == 3 ? "0" + time : time;
    // Taking two characters from each end also works with a separator between them. "930" becomes
    // "0930" and gives 9 * 60 + 30 = 570, as does "09:30".
    return 60 * int(LeadingNumber(hhmm.left(2))) + int(LeadingNumber(hhmm.right(2)));
}

QString GetTime(int minutes) {
    // The reverse of GetMinute: 570 gives "0930". Hours are not wrapped at midnight, so 1440 gives
    // "2400".
    return QString("%1%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

void SortSchedule(QList<ScheduleEvent>& events) {
    ExchangeSort(events, 0, events.size(), DateKey);
    // The second sort works on one run of equal dates at a time. It needs the first sort to have
    // brought those dates together, and it leaves the order of the dates alone.
    for (qsizetype first = 0; first < events.size();) {
        qsizetype last = first + 1;
        while (last < events.size() && events[last].date == events[first].date)
            ++last;
        ExchangeSort(events, first, last, TimeKey);
        first = last;
    }
}

Schedule DrawSchedule(const ScheduleInput& input, const QString& siteName, const QDate& today) {
    const QString date = FormatNew(today.toString(Qt::ISODate), gDateFormat);
    // The ten columns taken off the second gap are those of the date. A site name of 50 characters
    // gives k = 10 and a second gap of 0; with 51, k is 9 and the gap of -1 raises the error.
    const double k = std::floor((kScheduleWidth - siteName.size()) / 2.0);
    const QString siteCause = "The site name is longer than 50 characters.";
    QString text = Blanks(k, siteCause) + siteName + Blanks(k - 10, siteCause) + date + gCrLf;
    const QString title = TrimBlanks(input.title);
    text +=
        Blanks(std::floor((kScheduleWidth - title.size()) / 2.0), "The report title is longer than 70 characters.") +
        title + gCrLf;
    text += "Report criteria: " + TrimBlanks(input.number) + " +/- " + TrimBlanks(input.spread) + " events" + gCrLf;

    Schedule schedule;
    const double v = LeadingNumber(TrimBlanks(input.spread));
    const double n = LeadingNumber(TrimBlanks(input.number));
    // The draw covers both ends of the range: with n = 20 and v = 5 it is floor(11 * r + 15), a
    // number from 15 to 25.
    const double count = std::floor((2 * v + 1) * Rnd() + n - v);
    // The range is checked while the count is still a double, because converting a value that an
    // int can't hold is undefined.
    if (count < 0 || count > kMaxEvents)
        throw AppError(6, QString("The number of events drawn, %1, is below 0 or above 32,767.").arg(count, 0, 'f', 0));
    schedule.count = int(count);
    text += "    # of events: " + QString::number(schedule.count) + gCrLf;
    text += ScheduleRule() + gCrLf;
    text += input.firstDate + " - " + input.lastDate + QString(6, u' ') + input.firstTime + " - " + input.lastTime +
            QString(15, u' ') + TrimBlanks(input.lowest) + " - " + TrimBlanks(input.highest) + gCrLf;
    text += ScheduleRule() + gCrLf;

    const QDate first = DateValue(ICR_Trim(input.firstDate));
    const qint64 days = first.daysTo(DateValue(ICR_Trim(input.lastDate)));
    const int start = GetMinute(ICR_Trim(input.firstTime));
    const int end = GetMinute(ICR_Trim(input.lastTime));
    const double lowest = LeadingNumber(input.lowest);
    const double highest = LeadingNumber(input.highest);
    schedule.events.reserve(schedule.count);
    for (int i = 0; i < schedule.count; ++i) {
        ScheduleEvent e;
        // The added 1 makes the last day possible: a span of 6 days gives offsets 0 to 6. Date,
        // time and value must be drawn in this order, or the same seed gives a different schedule.
        e.date = FormatNew(first.addDays(qint64(std::floor((days + 1) * Rnd()))).toString(Qt::ISODate), gDateFormat);
        e.time = GetTime(start + int(std::floor((end - start + 1) * Rnd())));
        // With limits 1 and 6 this is floor(6 * r + 1), from 1 to 6. Adding 0.0 turns a negative
        // zero into plain zero, which would otherwise print as "-0".
        e.value = QString::number(std::floor((highest - lowest + 1) * Rnd() + lowest) + 0.0, 'f', 0);
        schedule.events.append(e);
    }
    SortSchedule(schedule.events);
    for (const ScheduleEvent& e : std::as_const(schedule.events))
        text +=
            QString(7, u' ') + e.date + QString(16, u' ') + e.time + QString(9, u' ') +
            Blanks(std::floor((kValueWidth - e.value.size()) / 2.0), "A drawn value is longer than 23 characters.") +
            e.value + gCrLf;
    schedule.text = text + ScheduleRule();
    return schedule;
}
