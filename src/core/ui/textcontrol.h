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
// it. The stored length counts each line break as two characters.
QString StoredLines(const QString& shown);
QString ShownLines(const QString& stored);
