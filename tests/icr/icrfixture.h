#pragma once
#include "support/qtprinters.h"
#include "support/signedon.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>

class frmICR;
class Recordset;

// What a message box showed.
struct Shown {
    QString title, text;
    int helpId = 0;
};

// What the ICR list handed the stand-in editor, and the state around it while it was open.
struct EditorCall {
    int mode = 0;
    qint64 incidId = 0;
    QString incidNo, author;
    bool scaleMode = false, editable = false;
    QStringList lockLines;
};

// A signed-on program with the ICR list registered, a stand-in ICR editor that notes its calls,
// the clock at 2024-03-05 10:20:30 and the site's UIC "12".
class IcrListTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new user of the groups given who may read and write every table.
    void addAccount(const QString& name, const QStringList& groups = {});
    // Signs on (admin with its empty password, the others with "1") and sets the site's UIC and ORI.
    void signOnAs(const QString& name);
    // Opens the list from the ICR menu entry.
    frmICR* openList();
    // Inserts a row on a connection of its own; the new row's key.
    qint64 seed(const QString& table, const QVariantMap& values);
    // Runs a count on a connection of its own.
    int count(const QString& sql, const QVariantList& binds = {});

    // The texts of a column as the grid shows it (by its position from the left), from the top.
    static QStringList shown(frmICR* w, int visualColumn);
    static bool enabled(frmICR* w, const QString& button);
    static void click(frmICR* w, const QString& button);

    // Answers the next message box with the button of that name and notes what it showed.
    void answer(const QString& button = "cmdOK");
    // Answers the next error report with OK and notes its text.
    void answerError();
    // Types the text into the next password prompt and presses Enter.
    void typePassword(const QString& text);

    QString lockFile() const;

    QList<Shown> messages;
    QStringList errors;
    QList<EditorCall> editorCalls;
    int prompts = 0;
    // Runs inside the stand-in editor.
    std::function<void(Recordset&)> whileEditing;
};
