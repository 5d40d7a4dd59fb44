#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The NIBRS file's fixed-width lines, built without any window. Every segment is a table of fields
// (position, width, filling, source, mapping); one routine turns a table and its values into a
// line. A text value is blank-filled on the right, a number zero-filled on the left; a value longer
// than its field is never cut or shifted: it is error 3163 naming the report, the field and the
// value, and the line is not written. Lines are Latin-1, one byte per character, each followed by
// CR LF.

// One row read for the file: each column as text, Null as "".
using NibrsRow = QHash<QString, QString>;

// The lookups read once per export; keys are upper-cased codes.
struct NibrsLookups {
    QHash<QString, QString> crimeGroups;   // tblTypeCrime: Code -> Group
    QHash<QString, QString> arrestDates;   // tblPeopleArrest: PersonID -> ArrestDate of its first row
    QHash<QString, QString> locationCodes; // tblTypeLocation: Code -> ExportCode
    QHash<QString, QString> activityCodes; // tblTypeActivity: Code -> ExportCode
};

struct NibrsLine;

enum class NibrsFill {
    Blanks, // text: blanks on the right
    Zeros,  // digits: "0" on the left; an empty value is all blanks
};

struct NibrsField {
    int position; // of the first character, from 1
    int width;
    NibrsFill fill;
    QString source; // the column of the line's row (or of the report row), and the field's name
    // The value from the line; none: the source column's value as it stands.
    using Map = QString (*)(const NibrsLine& line, const QString& source);
    Map map = nullptr;
};

struct NibrsSegment {
    int level;
    int length;
    QList<NibrsField> fields;
    QString lengthText = QString("%1").arg(length, 4, 10, QChar('0'));
};

// The layout of a segment level (1 to 7).
const NibrsSegment& NibrsSegmentLayout(int level);

// What one line is built from: the submission month and year, the report row, the row of the
// line (an offense, the offense slots, a property segment's values) and the lookups.
struct NibrsLine {
    const NibrsSegment& segment;
    const QString& month;
    const QString& year;
    const NibrsRow& report;
    const NibrsRow& row;
    const NibrsLookups& lookups;

    // The column of the row, or else of the report.
    QString value(const QString& column) const;
};

// The line's text without its line end; throws AppError 3163 for a value longer than its field
// (naming the person too when the row is a person's).
QString BuildNibrsLine(const NibrsLine& line);

// A currency value (whole ten-thousandths) as plain digits: no thousands separator, a fraction
// only when the amount has one; "" for Null.
QString CurrencyDigits(const QVariant& stored);
// A stored date as yyyymmdd; "" when empty.
QString NibrsDate(const QString& stored);
// The hour of a stored time of day as two digits; "" when empty.
QString NibrsHour(const QString& stored);
// A drug quantity rounded to three decimals: its whole part, then its thousandths as three
// digits; "" when empty.
QString NibrsDrugQuantity(const QString& stored);

// The FBI's rules on values, which the writers and the check of an incident (nibrscheck.h) share.
//
// A person's "FirstName LastName", or "person " and the PersonID without a name.
QString NibrsPersonName(const NibrsRow& person);
// The codes of the offenses that a victim row links, upper-cased, in slot order.
QStringList NibrsVictimOffenses(const NibrsRow& victim);
// Whether a victim is related to offenders: an individual or a law enforcement officer who is a
// victim of a crime against persons or of a robbery.
bool NibrsRelatesOffenders(const NibrsRow& victim);
// The number of a related offender, from the SequenceNo of the person that an offender column
// names, rounded half to even: "01" to "99"; "" for any other.
QString NibrsOffenderNumber(const QString& sequenceNo);
// Whether a person's age (Age1, and Age2 as the upper end of a range) is 18 or more; under 18.
bool NibrsIsAdult(const NibrsRow& person);
bool NibrsIsJuvenile(const NibrsRow& person);
// The clearance code of a stored Cleared: "N" when not cleared exceptionally, else "A" to "E".
QString NibrsClearance(const QString& cleared);
// The NIBRS location type of an offense's location; "" when the location has none.
QString NibrsLocationType(const NibrsRow& offense, const NibrsLookups& lookups);
// Whether the number of premises entered is asked of an offense: a burglary at a hotel or a rental
// storage facility. The number as "01" to "99"; "" for any other stored text.
bool NibrsPremisesAsked(const NibrsRow& offense, const NibrsLookups& lookups);
QString NibrsPremises(const NibrsRow& offense);
// Whether a property description of that loss type takes a value: burned, counterfeited,
// destroyed, recovered, seized (but for seized drugs) and stolen property.
bool NibrsValueNeeded(const QString& lossType, const QString& propertyCode);
// The value written for a property description from its decimal amount: whole dollars, half a
// dollar rounding up, and at least 1 unless the description is "77" (other); "0" for the
// descriptions valued at nothing by definition (cards, documents, identities) and "1" for pending
// inventory; "" for no amount and a negative one.
QString NibrsPropertyValue(const QString& propertyCode, const QString& amount);

// How a report is exported, from its offenses in OffenseNo order: a Group A incident when an
// offense's code is of group A; a Group B arrest when one is of group B and an arrestee (the
// PersonIDs, asked for only then) has a dated arrest row; otherwise not at all.
enum class NibrsGroup { A, B, None };
NibrsGroup ClassifyReport(const QList<NibrsRow>& offenses, const std::function<QStringList()>& arrestees,
                          const NibrsLookups& lookups);

// The segment writers of one export: each appends its lines to `out` (CR LF after each) and
// reports its own error through `onError` with its tag while the error is being handled, leaving
// out the rest of its lines.
class NibrsWriter {
public:
    using ErrorCallback = std::function<void(const QString& errorTag)>;
    using NoteCallback = std::function<void(const QString& note)>;
    // `onNote` takes the notes of the arrestees that the arrestee segments leave out.
    NibrsWriter(QString month, QString year, const NibrsLookups& lookups, ErrorCallback onError, NoteCallback onNote);

    // The administrative segment of a report.
    void ExportSegment1(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses) const;
    // One offense segment per offense.
    void ExportSegment2(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses) const;
    // One property segment per type of loss that has property; `property` holds the report's
    // property rows ordered by Value, highest first, each Value as a decimal amount. The file gets
    // whole dollars, half a dollar rounding up; a negative amount is written as none.
    void ExportSegment3(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses,
                        const QList<NibrsRow>& property) const;
    // One victim segment per victim. A victim row holds its tblPeople columns and those of its first
    // tblPeopleOffense row (empty without one), and for each offender column "Offender01" to
    // "Offender10" the SequenceNo of the person it names as "Offender01SequenceNo" and so on. The
    // offenses (OffenseNo order) supply the circumstances; each holds "HasCircumstances" "1" when
    // one of its three circumstance columns is not Null. A victim without a number from 1 to 999
    // gets the lowest one free among the report's victims; only the related offenders that have a
    // number go into the pairs, one pair after the other, of a victim related to offenders.
    void ExportSegment4(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses,
                        const QList<NibrsRow>& victims) const;
    // Segments 5 to 7 take person rows: each holds its tblPeople columns and those of its first
    // tblPeopleArrest row, the arrest's Type as "ArrestType" and, when the row exists, any value as
    // "ArrestRow". A person's number longer than its field ends the writer at that person, as any
    // value too long does.
    //
    // One offender segment per suspect or arrestee; without any, one for the unknown offender.
    void ExportSegment5(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& persons) const;
    // One arrestee segment per arrestee of a Group A incident that has an arrest row; one without
    // is left out with a note that names the arrestee (from "FirstName" and "LastName").
    void ExportSegment6(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& arrestees) const;
    // One Group B arrest segment per arrestee of a Group B arrest, as the arrestee segments go.
    void ExportSegment7(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& arrestees) const;

private:
    void appendArrestees(QByteArray& out, int level, const NibrsRow& report, const QList<NibrsRow>& arrestees) const;
    void append(QByteArray& out, int level, const NibrsRow& report, const NibrsRow& row) const;
    void appendEach(QByteArray& out, int level, const NibrsRow& report, const QList<NibrsRow>& rows) const;
    void guarded(int segment, const std::function<void()>& write) const;

    QString m_month, m_year;
    const NibrsLookups& m_lookups;
    ErrorCallback m_onError;
    NoteCallback m_onNote;
};
