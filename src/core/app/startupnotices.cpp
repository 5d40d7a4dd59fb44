/*
 * Shows the modal notices of the start-up and loads the site file. Each notice hands its name,
 * caption and lines to Show, which can add the support block and then runs a NoticeDialog until
 * the user closes it. The texts take in kVersion and gErrorTable at the moment of the call, so a
 * failing table must be stored in gErrorTable before its notice is asked for. ReadSiteFile uses
 * the general message box instead, and only for a damaged file.
 */
#include "core/app/startupnotices.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitefile.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// ShowWarning6 picks entries by position, so inserting or reordering lines here changes what that
// notice prints.
const QStringList kSupportBlock = {"Programming and support:",    "YEV Consulting",        "Building 1, Suite 100",
                                   "Anytown, ST 00000",           "Phone: (000) 000-0000", "Fax: (000) 000-0001",
                                   "E-mail: support@example.org", "Web: www.example.org"};

// A column of bold labels, one for each line, with the OK button centred beneath. The text does
// not wrap, so the callers' line breaks decide the width of the window.
class NoticeDialog : public ProgramDialog {
public:
    NoticeDialog(const QString& name, const QString& caption, const QStringList& lines) {
        setObjectName(name);
        setWindowTitle(caption);
        auto* layout = new QVBoxLayout(this);
        QFont bold = font();
        bold.setBold(true);
        for (int i = 0; i < lines.size(); ++i) {
            auto* label = new QLabel(lines[i], this);
            // Numbers start at 1: lines[0] becomes Label1. An empty line also gets a label and a
            // number, so adding a line renames those after it.
            label->setObjectName(QString("Label%1").arg(i + 1));
            label->setFont(bold);
            layout->addWidget(label);
        }
        auto* cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
        layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
        connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
        // Esc anywhere acts as OK.
        setCancelButton(cmdOK);
        // Must follow the last widget and come before CenterForm, so that the window is centred at
        // its final size.
        adjustSize();
        CenterForm(this);
        // The work before a notice may have left the wait cursor on, and the user now has to
        // click.
        HourglassOff();
    }
};

// Takes the lines by value because it appends to them. exec returns only when the notice is
// closed, so the caller's next step waits for the user.
void Show(const QString& name, const QString& caption, QStringList lines, bool support = true) {
    if (support) {
        lines.append("");
        lines.append(kSupportBlock);
    }
    NoticeDialog dialog(name, caption, lines);
    dialog.exec();
}

// Gives an empty text when no table is known, so that the prefix does not stand alone.
QString ErrorTableLine(const QString& prefix) {
    return gErrorTable.isEmpty() ? QString() : prefix + gErrorTable;
}

} // namespace

// Leaves out the support block, as there is nothing here to call support about.
void ShowWarning7() {
    Show("frmWarning7", kProgramTitle, {"A copy of V*O*R*N*A", "is already running", "on this machine."}, false);
}

void ShowUpgradeA() {
    Show("frmUpgradeA", "INITIAL CONFIGURATION SUCCESSFUL",
         {"VORNA has successfully initialized all its data tables for ",
          "compatiblity with version " + kVersion + ".  At this time, these tables",
          "contain no data.  You may begin using VORNA for ", "Windows immediately by restarting VORNA now.",
          "If you have been using VORNA for DOS, you should run ",
          "the File / Import function to import your old data into this ", "new system before entering any new data.",
          "Thank you for using VORNA!"});
}

void ShowUpgradeB() {
    Show("frmUpgradeB", "UPGRADE SUCCESSFUL",
         {"VORNA has successfully checked and/or updated all your ",
          "data tables to comply with version " + kVersion + ".  Your existing ",
          "data has been migrated forward for compatibility with  ", "the new data structures.",
          "You may resume using VORNA for Windows immediately ", "by restarting VORNA now.",
          "Thank you for using VORNA!"});
}

// The table's name continues the sentence on the same label: with CASES in gErrorTable it ends
// "configuration files.  Error table: CASES". Without a name the sentence just ends at the full
// stop.
void ShowUpgradeC() {
    Show("frmUpgradeC", "INITIAL CONFIGURATION UNSUCCESSFUL",
         {"VORNA has not been able to initialize all its data tables",
          "for compatiblity with version " + kVersion + ".  This condition has",
          "occurred because VORNA has been unable to write the ",
          "necessary initialization files and data tables to its ",
          "configuration files." + ErrorTableLine("  Error table: "),
          "You will not be able to begin using VORNA for Windows ", "until this condition has been corrected.",
          "Please contact YEV Consulting for further assistance."});
}

// Here the table has a line of its own, which stays as a blank label when no table is known, so
// the labels below keep their numbers.
void ShowUpgradeD() {
    Show("frmUpgradeD", "UPGRADE UNSUCCESSFUL",
         {"VORNA has not been able to upgrade your system for ",
          "compatiblity with version " + kVersion + ".  This condition has",
          "occurred because VORNA has been unable to update its ",
          "configuration files or modify your existing data tables.  ",
          "Please backup all files before taking any further action.", ErrorTableLine("Error table: "),
          "You will not be able to begin using VORNA for Windows ", "until this condition has been corrected.",
          "Please contact YEV Consulting for further assistance."});
}

// Turns the standard block off and adds its own choice from it, leaving out the street address,
// the town and the fax. Nine lines and five picked ones make Label1 to Label14.
void ShowWarning6() {
    QStringList lines = {"Warning:  You have entered an invalid user name or ",
                         "password.  You may restart this program and try entering ",
                         "your name and password again.",
                         "If you are still unable to start VORNA, you may find it",
                         "useful to call your program administrator or local technical ",
                         "support staff.  For additional help or more information ",
                         "about this program, please feel free to contact YEV ",
                         "Consulting.",
                         ""};
    // The heading, the contact's name, phone, e-mail and web address.
    for (const int i : {0, 1, 4, 6, 7})
        lines.append(kSupportBlock.at(i));
    Show("frmWarning6", "ERROR IN USER NAME OR PASSWORD", lines, false);
}

// The start goes on in each of the three cases. Only an absent file is created here; when
// ReadHeader fails, the user is told and this function does not replace the file, so its contents
// can still be looked at.
void ReadSiteFile() {
    const QString path = ProgramFile("headers.txt");
    if (!FileExists(path)) {
        CreateHeader();
        return;
    }
    if (ReadHeader())
        return;
    HourglassOff();
    frmMsgBox box;
    box.Display("The site file " + QDir::toNativeSeparators(path) + " is damaged." + gCrLf +
                    "V*O*R*N*A uses the default site data until they are saved in" + gCrLf +
                    "Configure > Program Defaults > Site Data and Report Routing, which writes the file anew.",
                "File Error", 1000, false, false, false, false);
}
