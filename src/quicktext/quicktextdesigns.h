#pragma once
#include "print/listpagination.h"

#include <QList>
#include <QSize>
#include <QString>

// What one QuickText library's window, editor and listing are: everything in which the four
// differ. The library is kQuickTextCommLog or the QuickTextType of its QUICKTXT rows.
struct QuickTextDesign {
    int library = 0;
    // The list window.
    QString formName; // "frmDjqtext"
    QString caption;
    int helpId = 1000;                // also of its editor, prompts, messages and listing
    QString textSort;                 // the ORDER BY of the Text heading (the Code heading orders by CODE)
    int codeWidth = 0, textWidth = 0; // grid columns, twips
    // The editor.
    QString editorName;          // "AddDjqtext": the editor's name without "frm"
    int textLimit = 0;           // the most characters the text holds as stored; 0 for a memo
    bool trimHardReturn = false; // the text is read and written without its leading and trailing breaks
    QString deletedMessage;
    QSize size;       // twips
    QString textFont; // family of the text box ("" for the dialog's font) and its size
    double textFontSize = 0;
    // The listing.
    QString printQuery;
    QString textColumn; // the text column of the print query
    int reportNo = 0;
    QString reportObject; // "Djqtext": the window's and the listing's error tags start with it
    QString pageMethod;
    QString title;
    int contentsHeight = 220;
    float ruleY = 26;
    TextPreparation prepare;
};

const QList<QuickTextDesign>& QuickTextDesigns();
