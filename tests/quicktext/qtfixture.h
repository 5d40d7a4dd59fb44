#pragma once
#include "support/pdftext.h"
#include "support/signedon.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

class ListWindow;
class QWidget;

// What a message box showed.
struct Shown {
    QString title, text;
    int helpId = 0;
};

// A QuickText row to seed: its code and text (Null for a null QVariant) and TYPE (0 for QTCL).
struct Phrase {
    QVariant code, text;
    int type = 1;
};

// The administrator signed on with the QuickText windows registered, every library empty.
class QuickTextTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses the menu item and returns the list window it opened (or brought forward).
    ListWindow* open(const QString& menuItem, const QString& formName);
    // Inserts rows on a connection of their own.
    static void seed(const QList<Phrase>& rows);
    // The rows of a library, by key: CODE|TEXT|TYPE as stored ("<null>" for Null).
    static QStringList stored(int type);

    static QStringList column(ListWindow* window, int column = 0);
    static bool enabled(ListWindow* window, const QString& button);
    static void click(ListWindow* window, const QString& button);

    // Answers the next message box with the button of that name and notes what it showed.
    void answer(const QString& button = "cmdOK");
    // Acts on the next dialog (the editor, a prompt, the delete question).
    static void expectDialog(std::function<void(QWidget*)> act);

    QList<Shown> shown;
};

// Prints through the preview into a PDF of the program folder and reads its words back.
class QuickTextListingTest : public QuickTextTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString pdf() const;
    // Prints the window's listing, all pages; the preview's page label.
    QString print(ListWindow* w);
    // Expects the text's words on the page in a row at frame y (millimetres in the 180 mm frame),
    // starting at frame x or centred in centredIn millimetres.
    static void expectAt(const QList<PdfWord>& words, int page, const QString& text, double x, double y,
                         int centredIn = 0);
    // The frame y of every word with that text, by page.
    static QList<std::pair<int, double>> placesOf(const QList<PdfWord>& words, const QString& text);
};
