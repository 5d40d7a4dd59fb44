#pragma once
#include <QStringList>

class ICRDetailDialog;
class QComboBox;
class Recordset;

// A pick list of a sub-dialog whose text is only ever one of its rows: picking a row changes the
// dialog; typed characters (Backspace included) are discarded; Delete empties the list's text, so
// that a wrong choice can be taken back.
void SetUpChoiceOnlyList(ICRDetailDialog& dialog, QComboBox* combo, const QStringList& rows);

// "Grade FirstName LastName" of a person row, each Null as empty: the header of a sub-dialog.
QString PersonHeaderName(const Recordset& rs);
