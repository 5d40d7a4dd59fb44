#pragma once
#include "support/signedon.h"

#include "core/security/workgroup.h"

#include <QStringList>
#include <functional>

class ListWindow;
class QWidget;

// What a message box showed.
struct Shown {
    QString title, text;
    int helpId = 0;
};

// A signed-on program with the windows of the Configure menu registered: opens list windows from
// their menu items, reads their grids and answers their dialogs.
class ListWindowTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses the menu item and returns the list window it opened (or brought forward).
    ListWindow* open(const QString& menuItem, const QString& formName);
    // Inserts LOCATION rows of code and place, in that order (on a connection of its own).
    void seedLocations(const QList<std::pair<QString, QString>>& rows);

    // The texts of a grid column, from the top; the text of the current row's column.
    static QStringList column(ListWindow* window, int column = 0);
    static QString current(ListWindow* window, int column = 0);
    static bool enabled(ListWindow* window, const QString& button);
    // A key pressed in the window's grid.
    static void key(ListWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Answers the next message box with the button of that name and notes what it showed.
    void answer(const QString& button = "cmdOK");
    // Acts on the next dialog and notes its object name in `opened`.
    void expectDialog(std::function<void(QWidget*)> act);

    QList<Shown> shown;
    QStringList opened;
};
