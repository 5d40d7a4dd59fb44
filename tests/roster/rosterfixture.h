#pragma once
#include "support/signedon.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <functional>

class ListWindow;
class Recordset;
class QWidget;

// What a message box showed.
struct Shown {
    QString title, text;
    int helpId = 0;
};

// A program signed on with the roster windows registered and a stand-in for the person editor that
// notes each opening (with the person lock file's lines at that moment) and runs `inEditor`.
class RosterTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Signs on and opens the roster window ("frmPerson", "frmVehicle", ...) from its menu item.
    ListWindow* open(const QString& formName);
    // Stores a person with these columns (a second connection); its PID.
    qint64 seedPerson(const QMap<QString, QVariant>& columns);
    // Stores a row with these columns in the table (a second connection); its key.
    qint64 seed(const QString& table, const QMap<QString, QVariant>& columns);
    // Two rows of each register for the person.
    void seedRegisters(qint64 pid);
    // The number of rows a SELECT count(*) gives.
    static int count(const QString& sql, const QVariantList& binds = {});
    QStringList personLocks() const;

    // The grid's column of a field: its texts from the top, the current row's text.
    static int fieldColumn(ListWindow* window, const QString& field);
    static QStringList column(ListWindow* window, const QString& field = "LastName");
    static QString current(ListWindow* window, const QString& field = "LastName");
    static bool enabled(ListWindow* window, const QString& button);
    static void click(ListWindow* window, const QString& button);

    // Answers the next message box with the button of that name and notes what it showed.
    void answer(const QString& button = "cmdOK");

    struct Opening {
        int addflag, nPersonnel;
        QString pid;
        QStringList locks;
    };
    QList<Opening> openings;
    std::function<void(Recordset&)> inEditor;
    QList<Shown> shown;
};
