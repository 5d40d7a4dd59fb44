/*
 * Asks for a path through one modal file dialog, with nothing opened or written here. The plain
 * variant returns the first answer, while the writing variant repeats the dialog until a path
 * passes its checks or the user cancels.
 */
#include "exchange/filechoice.h"
#include "core/data/general.h"
#include "core/security/programfiles.h"
#include "core/ui/frmMsgBox.h"

#include <QFileDialog>

namespace {

QString AskPath(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent, choice.title, QString(), choice.filter);
    dialog.setObjectName("cdgCommonDlg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Open mode keeps Qt's own overwrite question away, so that only the message box asks; AnyFile
    // still lets a new name through.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(choice.proposedName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ChooseFile(QWidget* parent, const FileChoice& choice) {
    return AskPath(parent, choice);
}

QString ChooseFileToWrite(QWidget* parent, const FileChoice& choice) {
    for (;;) {
        const QString path = AskPath(parent, choice);
        if (path.isEmpty())
            return path;
        // Tested before existence, so that overwriting a program file is never offered.
        if (IsProgramFile(path)) {
            frmMsgBox refusal;
            refusal.Display(ProgramFileRefusal(path), choice.caption, choice.helpId, false, false, false, false);
            continue;
        }
        if (!FileExists(path))
            return path;
        frmMsgBox question;
        question.Display(path + " already exists.  Overwrite it?", choice.caption, choice.helpId, true, false, false,
                         false);
        if (question.ReturnMessage())
            return path;
    }
}
