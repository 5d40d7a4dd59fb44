#pragma once
#include "core/ui/listquery.h"

#include <QString>

struct PrintChoice;

// The four side registers of the roster, each one table of rows that carry their owner's PID.
enum class Register { Vehicle, Traffic, Weapon, Interview };

// The register's table ("tblVEHICLE", "TRAFFIC", "WEAPONS", "INTERVW") and its key ("VID", ...).
QString RegisterTable(Register which);
QString RegisterKey(Register which);

// The filters of a register's list as its window keeps them for the list's criteria line, copied
// from the print-choice dialog at every Print (empty unless the list was chosen): the vehicle list
// reads the expiration, make and state, the citation and interview logs the two dates (the masked
// boxes' texts, gDateEmpty when left empty) and the officer; the weapon list none.
struct RegisterListFilters {
    QString m_sExp, m_sMake, m_sState;
    QString m_sStartDate, m_sEndDate, m_sOfficer;

    static RegisterListFilters From(const PrintChoice& choice);
};

// The card of one register row (reports 26 to 29), the row dialogs' too: the owner's columns under
// the names the cards read ("1" grade, first and last name; "2" SSN; "3" home phone; "4", "4a" birth
// date and place; "5" address, city, state and zip; sex, race, height, weight, hair, eye; the vehicle
// and weapon cards "7" branch, BranchOther, "7a" status, "8", "8a" badge and its expiry, "9", "9a"
// driver's licence and its state, "10", "10a" duty station and work phone, the vehicle card "18"
// auto insurance; the citation card DLicense and DLicenseSt; the interview card "7" marks), then every
// column of the register row whose key is `key` and whose owner is `pid`.
RecordSource RegisterCardSource(Register which, qint64 pid, qint64 key);

// The list of a register (reports 16 to 19): one row per register row whose owner exists, in the
// order given (a clause naming its columns by table).
// - vehicles: DECAL, EXPIRE, VehPlate, VehState, Make (make / model / year / colour), owner (rate,
//   first and last name); EXPIRE, VehMake and VehState containing the filters' texts;
// - citations: DATE, TIME, POINTS, CIT_NO, OFFENSE, OFFICER, LOCATION, name (rate and last name);
//   OFFICER the officer, DATE between the two dates;
// - weapons: REG_NO, DATE, SERIAL_NO, DESCRIP, owner, address (address and city); all rows;
// - interviews: every column of INTERVW and name, filtered as the citations.
// A date that does not read as one throws.
RecordSource RegisterListSource(Register which, const RegisterListFilters& filters, const QString& orderBy);

// Shows the card of the row in the preview, modally, gTotalPages 1 (a card is one page); nothing,
// and gTotalPages untouched, when either text is empty.
void PreviewRegisterCard(Register which, const QString& pid, const QString& key);
// Shows the list in the preview, modally; its page method counts the pages.
void PreviewRegisterList(Register which, const RegisterListFilters& filters, const QString& orderBy);
