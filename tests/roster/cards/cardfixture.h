#pragma once
#include "support/pdftext.h"
#include "support/signedon.h"

#include "roster/registerprint.h"

#include <QMap>
#include <QVariant>

class ListWindow;

// Signed on as the administrator with the roster's windows and cards registered, the site name
// "TESTVILLE", and the printer writing portrait pages to a PDF file of the program folder.
class CardTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString pdf() const { return folder->file("card.pdf"); }

    // Stores a row with these columns in the table; its key.
    static qint64 seed(const QString& table, const QMap<QString, QVariant>& columns);
    // Shows the row's card in the preview as the register's Print does and prints it from there;
    // the words of the PDF.
    QList<PdfWord> printCard(Register which, qint64 pid, qint64 key);
    // Queues printing the next preview into the PDF; the preview's page label at its opening goes
    // to `label` when given.
    void printNextPreview(QString* label = nullptr);
    // Opens the roster window of that form name from its menu item.
    static ListWindow* open(const QString& formName);
};

// Expects the words of the text on one line of the page with their top at y, starting at x or
// centred over centredIn millimetres from x (millimetres from the printable area's corner).
void ExpectAt(const QList<PdfWord>& words, const QString& text, double x, double y, int centredIn = 0, int page = 1);
// Expects the words of the text on one line of page 1 with their top at y, ending at x.
void ExpectEndsAt(const QList<PdfWord>& words, const QString& text, double x, double y);
// Expects no word of page 1 to begin at (x, y).
void ExpectNothingAt(const QList<PdfWord>& words, double x, double y);
// The words of the page whose top lies at y, left to right, joined by blanks.
QString LineAt(const QList<PdfWord>& words, double y, int page = 1);
