#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;

// Type-ahead in pick lists. A pick list is an editable QComboBox over a model; its search column
// is 0, or 1 when its drop-down is a table whose column 0 is hidden.

// The number of characters typed into the current pick list that still match a row.
inline int gQuickTextLen = 0;

// What a pick list's text may be: one of its rows, or any text (its rows are suggestions).
enum class PickText { Rows, Free };

// Makes an editable combo a pick list: no completer and no insertion of typed texts, QuickText
// after each typed character, and a pick from the drop-down resets gQuickTextLen. The text the box
// holds when the focus comes into it is kept for NotInList.
void SetUpPickList(QComboBox* combo, PickText kind = PickText::Rows);
// Fills a pick list with rows whose columns are separated by ";"; the box shows column 0.
void SetPickRows(QComboBox* combo, const QStringList& rows);
// Fills a pick list with rows given column by column; the box shows column 0.
void SetPickColumns(QComboBox* combo, const QList<QStringList>& rows);

// Completes the typed text from the first row that begins with it and selects the untyped rest.
// A text that no row begins with is selected whole, so that the next key replaces it; in a
// free-text pick list it stays as typed with the caret where it was.
void QuickText(QComboBox* combo, PickText kind = PickText::Rows);
// Makes the first row whose column 0 begins with the text the current row.
void QuickText1(QComboBox* combo, const QString& text);
// The check of a pick list as the focus leaves it: a text that is none of its rows is refused with
// "<box> must be chosen from the list." (the box named by its caption), and the box gets back the
// text it held when the focus came into it, selected for the correction; false then.
bool NotInList(QComboBox* combo);
