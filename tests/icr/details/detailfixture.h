#pragma once
#include "support/signedon.h"

#include <QVariantMap>
#include <functional>
#include <memory>

class QWidget;
class Recordset;

// What a message box or error report showed.
struct Shown {
    QString title, text;
    int helpId = 0;
};

// The administrator signed on, a report with incident number kIncidNo, two duty stations in
// COMMAND, and the report editable.
class DetailTest : public SignedOnTest {
protected:
    static inline const QString kIncidNo = QStringLiteral("240001200001");

    void SetUp() override;
    void TearDown() override;

    // Adds a person of the report (PersonID given back); values override a full complainant row.
    qint64 addPerson(const QVariantMap& values = {});
    // The report's people of that type letter, in sequence order, standing on the first.
    std::unique_ptr<Recordset> people(const QString& type);
    // Every column of a stored person.
    QVariantMap stored(qint64 personId);
    int count(const QString& sql, const QVariantList& binds = {});

    // Opens the dialog through its registered opener on rs, with the action run on it once shown;
    // reportDate is the text of the editor's incident-date box.
    void open(const QString& formName, Recordset& rs, std::function<void(QWidget*)> action,
              const QString& reportDate = QString());
    // Answers the next message box (frmMsgBox or error report) with OK and notes what it showed.
    void answer();

    qint64 incidId = 0;
    QList<Shown> messages;
};

// A complainant row as the tests store it: every field of the dialog filled.
QVariantMap FullPerson();
