#include "exchange/nibrscheck.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace {

// Incident and arrest numbers: capitals, digits and hyphens.
bool IsNibrsIdentifier(const QString& number) {
    static const QRegularExpression identifier("^[A-Z0-9-]+$");
    return identifier.match(number).hasMatch();
}

// The property descriptions and relationships on the FBI's current lists.
const QSet<QString>& FbiPropertyCodes() {
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (int code = 1; code <= 80; ++code)
            if (code != 40 && (code < 50 || code == 59 || code >= 64))
                set.insert(QString("%1").arg(code, 2, 10, QChar('0')));
        set.insert("88");
        return set;
    }();
    return codes;
}
const QSet<QString>& FbiRelationships() {
    static const QSet<QString> codes = {"AQ", "BE", "BG", "CF", "CH", "CS", "EE", "ER", "FR", "GC", "GP", "IL", "NE",
                                        "OF", "OK", "PA", "RU", "SB", "SC", "SE", "SP", "SS", "ST", "VO", "XR", "XS"};
    return codes;
}

// Whether an incident is cleared exceptionally: "A" to "E". Another stored code is no clearance the
// checks know, and the administrative segment's error of a value too long.
bool IsClearedExceptionally(const NibrsRow& report) {
    const QString cleared = NibrsClearance(report.value("Cleared"));
    return cleared.size() == 1 && cleared >= "A" && cleared <= "E";
}

// The offenses that take a criminal activity of type B to U (and must have one, as animal cruelty,
// 720, must have its own A, F, I or S), and those that take a weapon or force and must have one.
const QSet<QString> kCriminalActivityOffenses = {"250", "280", "35A", "35B", "39C", "370", "520"};
const QSet<QString> kWeaponOffenses = {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D",
                                       "120", "13A", "13B", "210", "520", "64A", "64B"};

// Whether an offense takes a criminal activity or gang information code; a longer code is the
// writers' error of a value too long for its field.
bool TakesActivity(const QString& offenseCode, const QString& activity) {
    if (activity.size() != 1)
        return true;
    static const QSet<QString> gang = {"09A", "09B", "100", "11A", "11B", "11C", "11D", "120", "13A", "13B", "13C"};
    if (QStringLiteral("BCDEOPTU").contains(activity))
        return kCriminalActivityOffenses.contains(offenseCode);
    if (QStringLiteral("JGN").contains(activity))
        return gang.contains(offenseCode);
    if (QStringLiteral("AFIS").contains(activity))
        return offenseCode == "720";
    return true;
}

QString VictimSlot(const char* column, int k) {
    return QString("%1%2").arg(column).arg(k, 2, 10, QChar('0'));
}

// A date of the file as the user reads it.
QString ShownDate(const QString& nibrsDate) {
    return QDate::fromString(nibrsDate, "yyyyMMdd").toString("MM/dd/yyyy");
}

QString ReportLeftOut(const NibrsRow& report, const QString& month, const QString& year) {
    const QString number = report.value("IncidNo").toUpper();
    if (number.trimmed().isEmpty())
        return "it has no incident number";
    if (!IsNibrsIdentifier(number))
        return "its incident number " + number + " holds other characters than letters, digits and hyphens";
    const QString start = NibrsDate(report.value("StartDate"));
    const QString date = start.isEmpty() ? NibrsDate(report.value("ReceivedDate")) : start;
    if (date.isEmpty())
        return "it has no incident date";
    const QDate submitted(year.toInt(), month.toInt(), 1);
    if (date > submitted.addMonths(1).addDays(-1).toString("yyyyMMdd"))
        return "its incident date " + ShownDate(date) + " is after the month of submission " + month + "/" + year;
    if (date < "19910101")
        return "its incident date " + ShownDate(date) + " is before 01/01/1991, when the FBI began to take NIBRS data";
    if (IsClearedExceptionally(report) && NibrsDate(report.value("ClearedDate")).isEmpty())
        return "it is cleared exceptionally without a date of the clearance";
    return {};
}

QString OffenseLeftOut(const NibrsRow& offense, const NibrsLookups& lookups) {
    const QString name = "offense " + offense.value("OffenseCode").toUpper();
    if (offense.value("AC").trimmed().isEmpty())
        return name + " is marked neither attempted nor completed";
    if (NibrsLocationType(offense, lookups).isEmpty())
        return name + " has no location of a NIBRS location type";
    if (NibrsPremisesAsked(offense, lookups) && NibrsPremises(offense).isEmpty())
        return "the burglary (offense 220) at a hotel or rental storage facility has no number of premises entered";
    const QString code = offense.value("OffenseCode").toUpper();
    const auto none = [&](const char* column) {
        for (int k = 1; k <= 3; ++k)
            if (!offense.value(QString("%1%2").arg(column).arg(k)).trimmed().isEmpty())
                return false;
        return true;
    };
    if ((kCriminalActivityOffenses.contains(code) || code == "720") && none("Activity"))
        return name + " has no type of criminal activity";
    if (kWeaponOffenses.contains(code) && none("Weapon"))
        return name + " has no type of weapon or force";
    return {};
}

QString PropertyLeftOut(const NibrsRow& item) {
    const QString loss = item.value("LossType");
    const QString code = item.value("PropertyCode");
    static const QStringList described = {"2", "3", "4", "5", "6", "7"};
    if (described.contains(loss)) {
        const QString name = "the property " + code + " of loss type " + loss;
        if (!FbiPropertyCodes().contains(code))
            return "the property code \"" + code + "\" of loss type " + loss + " is not on the FBI's list";
        if (NibrsValueNeeded(loss, code) && NibrsPropertyValue(code, item.value("Value")).isEmpty())
            return name + (item.value("Value").startsWith('-') ? " has a negative value" : " has no value");
        if (loss == "5" && NibrsDate(item.value("Recovered")).isEmpty())
            return name + " has no date recovered";
    }
    if (loss == "6" && code == "10")
        for (int j = 1; j <= 3; ++j) {
            const QString drug = item.value(QString("Drug%1").arg(j)).trimmed();
            if (!drug.isEmpty() && (NibrsDrugQuantity(item.value(QString("DrugQty%1").arg(j))).isEmpty() ||
                                    item.value(QString("DrugUnits%1").arg(j)).trimmed().isEmpty()))
                return "the seized drug " + drug + " has no quantity or unit";
        }
    return {};
}

QString VictimLeftOut(const NibrsRow& victim, const QSet<QString>& offenseCodes) {
    const QString name = "the victim " + NibrsPersonName(victim);
    const QStringList linked = NibrsVictimOffenses(victim);
    if (linked.isEmpty())
        return name + " is linked to no offense";
    for (const QString& code : linked)
        if (!offenseCodes.contains(code))
            return name + " is linked to offense " + code + ", which the report does not have";
    if (!NibrsRelatesOffenders(victim))
        return {};
    for (int k = 1; k <= 10; ++k) {
        const QString number = NibrsOffenderNumber(victim.value(VictimSlot("Offender", k) + "SequenceNo"));
        const QString relationship = victim.value(VictimSlot("Relationship", k)).toUpper();
        if (number.isEmpty())
            continue;
        if (relationship.isEmpty())
            return name + " has no relationship to suspect " + number;
        if (!FbiRelationships().contains(relationship))
            return name + "'s relationship \"" + relationship + "\" to suspect " + number + " is not on the FBI's list";
    }
    return {};
}

// An arrest as the arrestee segments need it; `groupA` asks for the multiple arrestee indicator too.
QString ArrestLeftOut(const NibrsRow& arrestee, bool groupA) {
    const QString name = "the arrestee " + NibrsPersonName(arrestee);
    const QString number = arrestee.value("ArrestNo").toUpper();
    const auto missing = [&](const char* column) { return arrestee.value(QLatin1String(column)).trimmed().isEmpty(); };
    if (number.trimmed().isEmpty())
        return name + " has no arrest number";
    if (!IsNibrsIdentifier(number))
        return name + "'s arrest number " + number + " holds other characters than letters, digits and hyphens";
    if (NibrsDate(arrestee.value("ArrestDate")).isEmpty())
        return name + " has no arrest date";
    if (missing("ArrestType"))
        return name + " has no type of arrest";
    if (groupA && missing("Multiple"))
        return name + " has no multiple arrestee segments indicator";
    if (missing("OffenseCode"))
        return name + " has no arrest offense";
    if (missing("ArmedWith1"))
        return name + " is recorded neither armed nor unarmed";
    if (const QString sex = arrestee.value("Sex").toUpper(); sex != "M" && sex != "F")
        return name + " has no sex M or F";
    if (NibrsIsJuvenile(arrestee) && missing("Dispostion"))
        return name + " is under 18 and has no disposition";
    return {};
}

// A suspect's or arrestee's number, which the offender and arrestee segments write: 01 to 99. A
// longer one is the writers' error of a value too long for its field.
QString PersonLeftOut(const NibrsRow& person) {
    const QString number = person.value("SequenceNo").rightJustified(2, '0');
    const bool arrestee = person.value("Type").compare("A", Qt::CaseInsensitive) == 0;
    if (number.size() == 2 && (number == "00" || !number[0].isDigit() || !number[1].isDigit()))
        return (arrestee ? "the arrestee " : "the suspect ") + NibrsPersonName(person) + " has no number from 1 to 99";
    return {};
}

} // namespace

QString NibrsIncidentLeftOut(const NibrsRow& report, const QList<NibrsRow>& offenses, const QList<NibrsRow>& property,
                             const QList<NibrsRow>& victims, const QList<NibrsRow>& persons,
                             const NibrsLookups& lookups, const QString& month, const QString& year) {
    QString reason = ReportLeftOut(report, month, year);
    QSet<QString> offenseCodes;
    for (const NibrsRow& offense : offenses) {
        offenseCodes.insert(offense.value("OffenseCode").toUpper());
        if (reason.isEmpty())
            reason = OffenseLeftOut(offense, lookups);
    }
    // A segment takes the first ten descriptions of its type of loss.
    QHash<QString, int> entries;
    for (const NibrsRow& item : property)
        if (reason.isEmpty() && ++entries[item.value("LossType")] <= 10)
            reason = PropertyLeftOut(item);
    if (!reason.isEmpty())
        return reason;
    if (victims.isEmpty())
        return "it has no victim";
    QSet<QString> linked;
    for (const NibrsRow& victim : victims) {
        if (reason = VictimLeftOut(victim, offenseCodes); !reason.isEmpty())
            return reason;
        const QStringList codes = NibrsVictimOffenses(victim);
        linked.unite(QSet<QString>(codes.begin(), codes.end()));
    }
    for (const NibrsRow& offense : offenses)
        if (const QString code = offense.value("OffenseCode").toUpper(); !linked.contains(code))
            return "offense " + code + " has no victim linked to it";
    if (persons.isEmpty() && IsClearedExceptionally(report))
        return "it is cleared exceptionally but names no suspect";
    const bool justifiable = offenseCodes.contains("09C");
    if (justifiable && offenses.size() > 1)
        return "it reports a justifiable homicide (offense 09C) with other offenses, which the FBI takes on an "
               "incident of their own only";
    for (const NibrsRow& person : persons) {
        if (reason = PersonLeftOut(person); !reason.isEmpty())
            return reason;
        const bool arrested =
            person.value("Type").compare("A", Qt::CaseInsensitive) == 0 && person.contains("ArrestRow");
        if (arrested && justifiable)
            return "it reports a justifiable homicide (offense 09C) with an arrest, which the FBI does not take";
        if (arrested && !(reason = ArrestLeftOut(person, true)).isEmpty())
            return reason;
    }
    return {};
}

QList<NibrsEntryLeftOut> NibrsLeaveOutEntries(QList<NibrsRow>& offenses, QList<NibrsRow>& property,
                                              QList<NibrsRow>& victims, const NibrsLookups& lookups) {
    QList<NibrsEntryLeftOut> entries;
    QSet<QString> dropped, droppedIds;
    for (qsizetype i = 0; i < offenses.size();) {
        NibrsRow& offense = offenses[i];
        const QString code = offense.value("OffenseCode").toUpper();
        const QString group = lookups.crimeGroups.value(code).toUpper();
        if (group != "A") {
            entries.append({code.isEmpty() ? "an offense without a code" : "offense " + code,
                            group == "B" ? "it is a Group B offense, which an incident does not report"
                                         : "it is on no list of NIBRS offenses"});
            dropped.insert(code);
            droppedIds.insert(offense.value("OffenseID"));
            offenses.removeAt(i);
            continue;
        }
        for (int k = 1; k <= 3; ++k) {
            const QString column = QString("Activity%1").arg(k);
            const QString activity = lookups.activityCodes.value(offense.value(column)).toUpper();
            if (!activity.isEmpty() && !TakesActivity(code, activity)) {
                entries.append({"the criminal activity " + activity + " of offense " + code,
                                "offense " + code + " takes no such activity"});
                offense.remove(column);
            }
            const QString weaponColumn = QString("Weapon%1").arg(k);
            const QString weapon = offense.value(weaponColumn).trimmed().toUpper();
            if (!weapon.isEmpty() && !kWeaponOffenses.contains(code)) {
                entries.append({"the weapon or force " + weapon + " of offense " + code,
                                "offense " + code + " takes no weapon or force"});
                offense.remove(weaponColumn);
            }
        }
        ++i;
    }
    if (dropped.isEmpty())
        return entries;
    property.removeIf([&](const NibrsRow& item) { return droppedIds.contains(item.value("OffenseID")); });
    // A victim keeps its other links, moved up into the first slots.
    for (NibrsRow& victim : victims) {
        QStringList kept = NibrsVictimOffenses(victim);
        kept.removeIf([&](const QString& code) { return dropped.contains(code); });
        for (int k = 1; k <= 10; ++k)
            victim.insert(VictimSlot("Offense", k), kept.value(k - 1));
    }
    return entries;
}

QString NibrsArrestLeftOut(const QList<NibrsRow>& arrestees) {
    for (const NibrsRow& arrestee : arrestees) {
        QString reason = PersonLeftOut(arrestee);
        if (reason.isEmpty() && arrestee.contains("ArrestRow"))
            reason = ArrestLeftOut(arrestee, false);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

QString NibrsUnclassifiedLeftOut(const QList<NibrsRow>& offenses, const NibrsLookups& lookups) {
    if (offenses.isEmpty())
        return "it has no offense";
    QStringList codes;
    for (const NibrsRow& offense : offenses) {
        const QString code = offense.value("OffenseCode").toUpper();
        if (lookups.crimeGroups.value(code).toUpper() == "B")
            return "it reports Group B offenses only, and none of its arrestees has a dated arrest record";
        codes << (code.isEmpty() ? "without a code" : code);
    }
    return "none of its offenses (" + codes.join(", ") + ") is on a list of NIBRS offenses";
}
