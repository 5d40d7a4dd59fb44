#pragma once
#include <QString>
#include <functional>

class QWidget;

// The common file dialog of the utilities that write a file: the file dialog cdgCommonDlg takes
// any name; for a file that exists the message box asks path + " already exists.  Overwrite it?"
// (OK and Cancel, titled `caption`), and Cancel shows the file dialog again. The proposed name is
// asked for each time the dialog opens, so that it follows the clock.
struct FileChoice {
    QString title;  // of the file dialog
    QString filter; // "Database (*.mdb)"
    std::function<QString()> proposedName;
    QString caption; // of the overwrite question
    int helpId = 1000;
};

// The chosen path, or "" when the file dialog was cancelled; any name is taken, without a question.
QString ChooseFile(QWidget* parent, const FileChoice& choice);
// The chosen path, or "" when the file dialog was cancelled. One of the program's own files is
// refused with a message (OK, titled `caption`), and the file dialog shows again. The file itself
// is left as it is.
QString ChooseFileToWrite(QWidget* parent, const FileChoice& choice);
