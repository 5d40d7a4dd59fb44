#pragma once
#include "exchange/nibrswriter.h"

#include <QList>
#include <QString>
#include <QStringView>

// The FBI's edits that the stored data of a report can break, as one table. Each rule checks the
// segments of one level as the writers made them (the lines about to go into the file): a field
// of the segment one slot after the other, or the segment as a whole, against the other segments
// of its incident and the month of submission. A segment that breaks a rule either leaves its
// whole report out, or, where the FBI takes the rest of the incident, leaves out the entry that
// breaks it: the incident is written again without it. The FBI's edits on the file's own layout
// (lengths, levels, order, fillings, action types), which the writers make right by construction,
// are not in the table.

// A field of the segments by its name, with its place in the layout of each level (-1 where the
// level has none) found once.
struct NibrsFieldName {
    NibrsFieldName(const char* name);
    NibrsFieldName(QString name);
    QString name;
    int index[7];
};

// One segment as written: its line (without line end), what the notes call it, and the index of
// the row it was written from among the rows of its level.
class NibrsSegmentText {
public:
    NibrsSegmentText(QString line, QString subject, int row);
    int level() const { return m_level; }
    const QString& subject() const { return m_subject; }
    int row() const { return m_row; }
    // A field of the segment's layout by its name, without the blanks around it.
    QStringView value(const NibrsFieldName& field) const {
        const int index = m_level >= 1 && m_level <= 7 ? field.index[m_level - 1] : -1;
        return index >= 0 && index < m_values.size() ? m_values[index] : QStringView();
    }

private:
    QString m_line, m_subject;
    int m_level, m_row;
    QList<QStringView> m_values;
};

// The segments of one Group A incident or of one Group B arrest, in the file's order.
class NibrsWrittenReport {
public:
    explicit NibrsWrittenReport(QList<NibrsSegmentText> segments);
    NibrsWrittenReport(const NibrsWrittenReport&) = delete;
    NibrsWrittenReport& operator=(const NibrsWrittenReport&) = delete;
    const QList<NibrsSegmentText>& segments() const { return m_segments; }
    // The segments of a level, in order.
    const QList<const NibrsSegmentText*>& level(int n) const { return m_levels[n - 1]; }
    // The codes of the offense segments.
    const QStringList& offenseCodes() const { return m_codes; }
    bool hasOffense(QStringView code) const { return m_codes.contains(code); }
    // The offender segment of that number; none without one.
    const NibrsSegmentText* offender(QStringView number) const;

private:
    QList<NibrsSegmentText> m_segments;
    QList<const NibrsSegmentText*> m_levels[7];
    QStringList m_codes;
};

// What a rule sees: the segment, the field under check (its name, its slot among the rule's
// fields and its value; none for a rule of the segment as a whole), the report, the last day of
// the month of submission and the lookups.
struct NibrsCheck {
    const NibrsSegmentText& segment;
    const NibrsWrittenReport& report;
    const NibrsFieldName& field;
    int slot;
    QStringView value;
    const QString& lastDay; // yyyymmdd
    const NibrsLookups& lookups;

    QStringView v(const NibrsFieldName& name) const { return segment.value(name); }
};

enum class NibrsOnFailure {
    LeaveOutReport, // the report is left out and named
    LeaveOutEntry,  // the incident is written without the field, or the offense, and the entry is named
};

struct NibrsRule {
    int number; // the FBI's edit
    int level;  // of the segments it checks
    NibrsOnFailure onFailure;
    QList<NibrsFieldName> fields; // each checked in turn; none: the segment as a whole
    bool (*holds)(const NibrsCheck&);
    // Follows the segment's name in the note; "%1" stands for the field's value.
    QString message;
    // A left-out entry as the note names it: "%1" the value, "%2" the segment's name.
    QString entry = {};
};

const QList<NibrsRule>& NibrsRules();

// The first rule of the table that a segment of the report breaks, in the order of the segments
// and of the table, with the field and its value.
struct NibrsFailure {
    const NibrsRule* rule = nullptr;
    const NibrsSegmentText* segment = nullptr;
    QString field, value;

    explicit operator bool() const { return rule != nullptr; }
    // The reason, worded to follow "... is left out of the NIBRS file:\n" or "is written without
    // <entry>:\n".
    QString reason() const;
    // The entry that the incident is written without.
    QString entry() const;
};
NibrsFailure NibrsFirstFailure(const NibrsWrittenReport& report, const QString& month, const QString& year,
                               const NibrsLookups& lookups);
