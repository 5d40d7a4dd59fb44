#pragma once
#include <QString>
#include <functional>

class Recordset;

// How the record dialogs and list windows answer a write or a read of a row that met another
// user's work: a row changed meanwhile (the overwrite question), a row locked (who holds it) or a
// row deleted (a notice and a requery). Any other error goes to the error reporter.
class RecordConflict {
public:
    enum class Outcome {
        Written,    // the row was written (over the other user's change when the user said so)
        TheirsKept, // the user kept the other user's change: the recordset was requeried and read back
        Locked,     // another user holds the row: nothing was written
        Deleted,    // the row is gone: nothing was written and the recordset was requeried
        Failed,     // any other error, reported: nothing was written
        Refused,    // the write refused itself (WriteRefused), told: nothing was written
    };

    // Thrown by a write that finds, inside its transaction, that it must not be made (a test of
    // the other rows failed). Its message is shown once the transaction is undone.
    struct WriteRefused {
        QString message;
        QString title;
    };

    RecordConflict(Recordset& rs, int helpId, const QString& errorTag);

    // Shows the requeried recordset again (the list window's grid).
    std::function<void()> refreshList;
    // Reads the current row back into the controls.
    std::function<void()> readBack;
    // After the user kept the other user's change: back on the row written (true) or on the first
    // row, where the requery leaves the recordset (false).
    bool stayOnRow = true;
    // Runs each attempt of the write, the first and every overwrite (a transaction around the
    // write and the tests that go with it); without it the attempts run as they are.
    std::function<void(const std::function<void()>& attempt)> around;
    // The deleted notice and its title; a few windows word it "The record has been deleted by
    // another user." or title it "Data Alert".
    QString deletedMessage = QStringLiteral("This record has been deleted by another user.");
    QString deletedTitle = QStringLiteral("Delete Alert");

    // Runs the write (the steps up to the recordset's Update). After a failure the recordset
    // holds no pending edit.
    Outcome Write(const std::function<void()>& write);
    // Runs a read of the current row; a row deleted meanwhile gets the deleted notice and a
    // requery, and the answer is false.
    bool Read(const std::function<void()>& read);

    // The locked message for the engine's description of the lock.
    static QString LockedMessage(const QString& description);

private:
    void tell(const QString& message, const QString& title) const;
    bool askOverwrite() const;
    void keepTheirs();
    void requery();

    Recordset& m_rs;
    int m_helpId;
    QString m_errorTag;
};
