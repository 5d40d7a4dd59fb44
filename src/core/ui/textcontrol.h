#pragma once
#include <QString>

class QWidget;

// Text, selection and replacement in the program's text boxes (QLineEdit, QTextEdit, QPlainTextEdit),
// whichever kind the box is. Other widgets have no text here.
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
// Selects length characters from the 0-based position start.
void SelectInControl(QWidget* control, int start, int length);

// A multi-line box's text as stored, its line breaks as CR LF, and a stored text as the box shows
// it, each CR LF and soft line break of imported text a line break of the box (a bare line feed or
// carriage return is one already). Every multi-line box reads and writes its column through these.
// The stored length counts each line break as two characters.
QString StoredLines(const QString& shown);
QString ShownLines(const QString& stored);
