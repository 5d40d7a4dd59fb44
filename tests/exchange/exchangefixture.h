#pragma once
#include "support/signedon.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QWidget;

// The texts of the message line each time it is painted, a repeated text once.
class PaintedTexts : public QObject {
public:
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Today is Wednesday 31 January 2024; the site's UIC is N0001. The log utilities are registered
// and nobody is signed on yet.
class ExchangeTest : public SignedOnTest {
public:
    // Types into a date box from empty and leaves it with Tab (which runs the date rules).
    static void typeAndLeave(QWidget* dialog, const QString& box, const QString& text);

protected:
    void SetUp() override;
    void TearDown() override;

    void signOnAdmin();
    // A user whose only rights are reading the defaults and, on `table`, `rights`.
    void signOnWith(const QString& table, quint32 rights);

    // Adds rows to the live table on a connection of its own: each row gives the columns in order.
    static void seed(const QString& table, const QStringList& columns, const QList<QVariantList>& rows);
    // The rows of a table on a plain connection to a database file, values joined by "|" ("<null>").
    static QStringList rows(const QString& path, const QString& sql);

    // Opens a utility dialog as its menu item does; `act` drives it, and `answers` queues what the
    // dialogs that it opens get.
    static void open(const QString& formName, std::function<void(QWidget*)> act,
                     const std::function<void()>& answers = {});
    // Answers the next file dialog with a path (what the user types), or cancels it; notes the
    // name it proposed.
    void answerFile(const QString& path);
    // Answers the next message box with OK or Cancel and notes its title, text and help id; the
    // next error box with OK, noting its tag (errors) and its whole text (errorTexts).
    void answerMessage(bool ok = true);
    void answerError();
    static QString status();

    QStringList proposals, messages, errors, errorTexts;
};
