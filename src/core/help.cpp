/*
 * Keeps the current help context id and shows the help pages in one browser window, which is found
 * again among the top-level widgets by its object name.
 */
#include "core/help.h"
#include "core/general.h"
#include "core/state.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

void SetHelpID(int helpId) { gHelpContextID = helpId; }

// The help pages are one HTML file with an anchor per context id.
void ShowHelpTopic(int helpId) {
    QTextBrowser* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmHelp")
            browser = qobject_cast<QTextBrowser*>(w);
    }
    if (!browser) {
        browser = new QTextBrowser;
        browser->setObjectName("frmHelp");
        // A closed window deletes itself, so the next call builds a new one and reads the file
        // again; an open one is reused with its pages.
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(kProgramTitle + " Help");
        browser->resize(560, 480);
        QFile file(ProgramFile("TRELKANO.HLP"));
        if (file.open(QIODevice::ReadOnly))
            browser->setHtml(QString::fromLatin1(file.readAll()));
    }
    browser->scrollToAnchor(QString::number(helpId));
    browser->show();
    browser->raise();
}
