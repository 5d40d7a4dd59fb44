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
    };

    RecordConflict(Recordset& rs, int helpId, const QString& errorTag);

    // Shows the requeried recordset again (the list window's grid).
    std::function<void()> refreshList;
    // Reads the current row back into the controls.
    std::function<void()> readBack;
    // The deleted notice; a few windows word it "The record has been deleted by another user.".
    QString deletedMessage = QStringLiteral("This record has been deleted by another user.");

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
