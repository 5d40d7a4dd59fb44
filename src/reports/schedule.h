#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

// The randomized schedule of events: its draws, its order and its text of 70 characters a line.

// The run's one uniform generator: every run of the program starts the same sequence and each
// schedule continues it. Rnd gives r with 0 <= r < 1, the same on every build.
double Rnd();
// Starts the sequence again from that seed (the program starts from a fixed one).
void SeedRnd(std::uint32_t seed);

// The number at the start of a text (after blanks, with a sign and decimals); 0 when it begins
// with none.
double LeadingNumber(const QString& text);
// Minutes since midnight of a time "hhmm" (a three-character time gets a leading "0").
int GetMinute(const QString& time);
// The time "hhmm" of minutes since midnight.
QString GetTime(int minutes);

inline constexpr int kScheduleWidth = 70;
inline constexpr int kScheduleLinesPerPage = 54;

// What the window's boxes hold, as shown (mask characters included).
struct ScheduleInput {
    QString title, number, spread;
    QString firstDate, lastDate, firstTime, lastTime;
    QString lowest, highest;
};

struct ScheduleEvent {
    QString date, time, value;
};

struct Schedule {
    int count = 0;
    QList<ScheduleEvent> events;
    QString text;
};

// Sorts the events by date text and, within a date, by time text, by the two exchange sorts of
// the schedule (events of equal date and time keep the order the exchanges leave).
void SortSchedule(QList<ScheduleEvent>& events);

// Draws a schedule from the generator: the number of events, then each event's date, time and
// value; sorts it and lays out its text under the header of the site, the title and the criteria.
// A layout that does not fit (a site name over 50, a title over 70 or a value over 23 characters)
// and a number of events below 0 or over 32,767 are errors naming the cause.
Schedule DrawSchedule(const ScheduleInput& input, const QString& siteName, const QDate& today);
