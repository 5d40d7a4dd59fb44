#pragma once
#include "core/ui/listquery.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of the people, property and enclosure search results: each found row gives the cells
// of its grid row, the report it belongs to and its line of the printed list. The rows and the
// values they take from other tables are read by the search's one statement (searchsources.h).

struct ResultRow {
    QStringList cells; // the shown cells in column order, without the button cell
    QString incidId;   // the report's IncidID, empty when it is not known
    QString line;      // the row's line of the printed list, with its line break
};

// People found by SSN or name, or by marks when description is set. Cells: incident number, role
// word, SSN, name, marks.
QList<ResultRow> PeopleRows(const RecordSource& found, bool description);
// Property items. Cells: incident number, serial, description, make/model, value, disposition.
QList<ResultRow> PropertyRows(const RecordSource& found);
// Enclosures. Cells: incident number, description.
QList<ResultRow> EnclosureRows(const RecordSource& found);

// The word of a person's type letter; another letter as it is.
QString RoleWord(const QString& type);
// A person's name in the people list: grade, first and last name joined by blanks, the alias
// after them in parentheses, or alone when there is nothing before it.
QString PersonName(const QString& grade, const QString& first, const QString& last, const QString& alias);
// A person's name in the marks list: grade, first name, last name and alias each after one blank
// once the text is not empty, so that an empty part between two others leaves two blanks.
QString DescribedName(const QString& grade, const QString& first, const QString& last, const QString& alias);
// A stored currency value (ten-thousandths) rounded down to whole units, a blank before it unless
// it is negative; Null counts as 0.
QString ValueText(const QVariant& stored);
// The word of a disposition code; another code upper-cased.
QString DispositionWord(const QString& code);

// The printed lines of the lists: fixed-width columns, a value longer than its column cut (the
// value text of the property list excepted: it is never cut), each line ended by gCrLf.
QString PeopleLine(const QStringList& cells);
QString PropertyLine(const QStringList& cells);
// The incident number in 14 characters, the description wrapped in 70 characters; each further
// line indented by 14 blanks.
QString EnclosureLine(const QString& incidNo, const QString& description);
