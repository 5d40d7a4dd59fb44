/*
 * Runs a write or a read of a recordset's current row and turns the failures that another user's
 * work causes into a message, a question and an Outcome. Write loops: it tries a step, and when
 * the row has changed meanwhile it either swaps the step for an overwrite and tries again or
 * leaves the other user's row through keepTheirs. The hooks refreshList, readBack and around are
 * tested before they are called, so an unset one is skipped.
 */
#include "core/ui/RecordConflict.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

RecordConflict::RecordConflict(Recordset& rs, int helpId, const QString& errorTag)
    : m_rs(rs), m_helpId(helpId), m_errorTag(errorTag) {}

// The holder is what follows the first "by" and the one character after it: in "Locked by Ann" the
// "by" is at 7, so mid(10) gives "Ann" and the message ends in "user Ann".
QString RecordConflict::LockedMessage(const QString& description) {
    const QString text = description.trimmed();
    const int by = text.indexOf("by");
    const QString holder = by < 0 ? QStringLiteral("another user.") : "user " + text.mid(by + 3);
    return "This record is currently open for use by " + holder;
}

RecordConflict::Outcome RecordConflict::Write(const std::function<void()>& write) {
    std::function<void()> step = write;
    for (;;) {
        try {
            if (around)
                around(step);
            else
                step();
            return Outcome::Written;
        } catch (const WriteRefused& refused) {
            m_rs.CancelUpdate();
            tell(refused.message, refused.title);
            return Outcome::Refused;
        } catch (const AppError& e) {
            switch (e.number()) {
            case kErrChanged:
                if (askOverwrite()) {
                    // CancelUpdate is not called on this path, since the overwrite still needs the
                    // edit. The new step runs through around like the first attempt, and another
                    // kErrChanged asks the question again.
                    step = [this] { m_rs.UpdateOverwrite(); };
                    continue;
                }
                keepTheirs();
                return Outcome::TheirsKept;
            case kErrLocked:
                m_rs.CancelUpdate();
                tell(LockedMessage(e.description()), "Data Alert");
                return Outcome::Locked;
            case kErrDeleted:
                tell(deletedMessage, deletedTitle);
                requery();
                return Outcome::Deleted;
            default:
                m_rs.CancelUpdate();
                ReportError(m_errorTag);
                return Outcome::Failed;
            }
        } catch (...) {
            m_rs.CancelUpdate();
            ReportError(m_errorTag);
            return Outcome::Failed;
        }
    }
}

bool RecordConflict::Read(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const AppError& e) {
        // Unlike Write, which reports other errors itself, Read passes them on to its caller.
        if (e.number() != kErrDeleted)
            throw;
    }
    tell(deletedMessage, deletedTitle);
    requery();
    return false;
}

void RecordConflict::tell(const QString& message, const QString& title) const {
    frmMsgBox box;
    box.Display(message, title, m_helpId, false, false, false, false);
}

bool RecordConflict::askOverwrite() const {
    frmMsgBox box;
    box.Display("Another user has changed this record during your edit." + gCrLf +
                    "Do you want to overwrite with your changes?",
                "Update Warning", m_helpId, true, false, false, false);
    return box.ReturnMessage();
}

void RecordConflict::keepTheirs() {
    try {
        // The key has to be taken before the requery, which leaves the recordset on its first row.
        const Recordset::Key key = m_rs.Bookmark();
        m_rs.Requery();
        if (refreshList)
            refreshList();
        const bool onRow = stayOnRow ? m_rs.SetBookmark(key) : m_rs.RecordCount() > 0;
        if (onRow && readBack)
            readBack();
    } catch (...) {
        ReportError(m_errorTag);
    }
}

void RecordConflict::requery() {
    try {
        m_rs.Requery();
        if (refreshList)
            refreshList();
    } catch (...) {
        ReportError(m_errorTag);
    }
}
