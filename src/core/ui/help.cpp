#include "core/ui/help.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

void SetHelpID(int helpId) {
    gHelpContextID = helpId;
}

namespace {

// Shows a help file of the program folder (HTML) in its own window, at an anchor when given.
void ShowHelpFile(const QString& fileName, const QString& windowName, const QString& title, const QString& anchor) {
    QTextBrowser* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == windowName)
            browser = qobject_cast<QTextBrowser*>(w);
    }
    // A help window asked for from a modal dialog belongs to that dialog, which would otherwise
    // block it: it can be read and scrolled while the dialog is open.
    QWidget* owner = QApplication::activeModalWidget();
    if (browser && browser->parentWidget() != owner)
        browser->setParent(owner, Qt::Window);
    if (!browser) {
        const QString path = ProgramFile(fileName);
        QFile file(path);
        const QByteArray page = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // A whole help file is one HTML page of text.
        if (page.contains('\0') || !page.trimmed().endsWith("</html>")) {
            frmMsgBox box;
            box.Display("The help file " + QDir::toNativeSeparators(path) + " is damaged: it cannot be shown.", title, 0,
                        false, false, false, false);
            return;
        }
        browser = new QTextBrowser(owner);
        browser->setWindowFlags(Qt::Window);
        browser->setObjectName(windowName);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(title);
        browser->resize(560, 480);
        browser->setHtml(QString::fromLatin1(page));
    }
    if (!anchor.isEmpty())
        browser->scrollToAnchor(anchor);
    browser->show();
    browser->raise();
}

} // namespace

// The help pages are one HTML file with an anchor per context id.
void ShowHelpTopic(int helpId) {
    ShowHelpFile("TRELKANO.HLP", "frmHelp", kProgramTitle + " Help", QString::number(helpId));
}

void ShowHelpOnHelp() {
    if (FileExists(ProgramFile("winhlp32.hlp")))
        ShowHelpFile("winhlp32.hlp", "frmHelpOnHelp", "How to Use Help", QString());
}

void CloseHelpWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmHelp" || w->objectName() == "frmHelpOnHelp")
            w->close();
    }
}
