/*
 * Builds the sign-on window and carries a typed name and password through to the main window. The
 * constructor makes the controls, and Form_Load lays them over a painted picture from one of two
 * position tables. OK, or Enter in the password box, leads to CheckPass, which first tests that
 * the database can be written and then runs a list of steps in order. An AppError thrown by a step
 * goes through AnswerTo, whose answer decides whether the user tries again, the step is skipped or
 * the program ends. The result is left in shared globals: gLoginName, gUserName, gIsAdmin and
 * gIsAdminAccount.
 */
#include "core/app/frmPass.h"
#include "core/app/mainwindowentry.h"
#include "core/app/repair.h"
#include "core/app/startupnotices.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/security/adminsgroup.h"
#include "core/security/lockfiles.h"
#include "core/security/session.h"
#include "core/security/sitedata.h"
#include "core/security/workgroup.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>

namespace {

// Positions in twips (left, top, width, height; -1 keeps the designed value).
struct Place {
    int left, top, width, height;
};

// One complete set of positions. The two tables below fill it by position, so a member added or
// moved here must be added or moved in both. The picture size is in twips as well.
struct Layout {
    QSize picture;
    Place lblVer, spnUsername, cmdOk, cmdCancel, txtName, txtPass;
};

// The rows must keep clear of each other by these numbers alone: OK starts at 3120 and is 350
// high, so it ends at 3470, 70 twips above Cancel at 3540.
const Layout kNormalFonts = {{6960, 4860},           {4340, 4300, 2352, -1}, {2640, 720, 4032, -1},
                             {5800, 3120, 840, 350}, {5800, 3540, 840, 350}, {3840, 3130, 1815, 320},
                             {3840, 3540, 1815, 320}};
const Layout kLargeFonts = {{5580, 3900},           {3330, 3360, 2100, -1}, {2080, 520, 3300, -1},
                            {4640, 2480, 670, 280}, {4640, 2820, 670, 280}, {3060, 2480, 1450, 288},
                            {3060, 2820, 1450, 288}};

// A height of -1 takes the height the widget has at that moment, so such a widget must have been
// sized to its text before it comes here.
void Apply(QWidget* w, const Place& p) {
    w->setGeometry(Twips(p.left), Twips(p.top), Twips(p.width), p.height < 0 ? w->height() : Twips(p.height));
}

// The window's artwork: a shaded ground with the program's title and the captions of the boxes.
QPixmap Artwork(const Layout& layout) {
    QPixmap picture(Twips(layout.picture.width()), Twips(layout.picture.height()));
    QPainter p(&picture);
    QLinearGradient ground(0, 0, 0, picture.height());
    ground.setColorAt(0, QColor(0, 0, 96));
    ground.setColorAt(1, QColor(0, 96, 128));
    p.fillRect(picture.rect(), ground);
    p.setPen(Qt::white);
    QFont title("Times New Roman");
    // Title size and title band are both fractions of the picture's height, so they follow either
    // table. A picture 350 pixels high gets 50-pixel letters, centred in a band 87 pixels high
    // that starts at 87.
    title.setPixelSize(picture.height() / 7);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, picture.height() / 4, picture.width(), picture.height() / 4), Qt::AlignCenter, "V*O*R*N*A");
    QFont caption;
    caption.setBold(true);
    p.setFont(caption);
    // A caption takes its top and height from its box and ends 8 pixels to the left of it, so
    // moving a box in the table moves its caption too. The box needs a real height here; -1 would
    // not do.
    const auto captionBeside = [&](const Place& box, const QString& text) {
        p.drawText(QRect(0, Twips(box.top), Twips(box.left) - 8, Twips(box.height)), Qt::AlignRight | Qt::AlignVCenter,
                   text);
    };
    captionBeside(layout.txtName, "User Name:");
    captionBeside(layout.txtPass, "Password:");
    return picture;
}

void ShowDataAlert(const QString& text, const QString& title, int helpId) {
    frmMsgBox box;
    box.Display(text, title, helpId, false, false, false, false);
}

// What the log-in does after an error of one of its steps.
enum class Answer { TryAgain, End, RepairAndEnd, NameAndEnd, SkipAdminCheck, SkipStep, Report };

// Sorts error numbers into answers and has no effects of its own; CheckPass acts on the result. A
// number not listed here is reported and ends the attempt.
Answer AnswerTo(int number) {
    switch (number) {
    case 3028:
    case kErrBadLogin:
    // The hexadecimal value is too large for an int, so the cast turns it into the negative number
    // an int error code carries, -2147217843. Without it the case label would not compile as a
    // narrowing conversion.
    case static_cast<int>(0x80040E4D):
        return Answer::TryAgain;
    case kErrInUse:
    case kErrFileLocked:
        return Answer::End;
    case kErrCorrupt:
    case kErrNoProgramDatabase:
        return Answer::RepairAndEnd;
    case kErrWorkgroupDamaged:
        return Answer::NameAndEnd;
    case kErrNoReadPermission:
        return Answer::SkipAdminCheck;
    case 3030:
        return Answer::SkipStep;
    default:
        return Answer::Report;
    }
}

} // namespace

frmPass::frmPass(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPass");
    setWindowTitle(kProgramTitle);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    spnUsername = new QLabel(this);
    spnUsername->setObjectName("spnUsername");
    spnUsername->setFrameShape(QFrame::Panel);
    spnUsername->setFrameShadow(QFrame::Sunken);
    spnUsername->setAlignment(Qt::AlignCenter);
    spnUsername->setAutoFillBackground(true);
    lblVer = new QLabel(this);
    lblVer->setObjectName("lblVer");
    QFont version("Times New Roman", 18);
    version.setBold(true);
    lblVer->setFont(version);
    lblVer->setStyleSheet("color: white");
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtPass = new QLineEdit(this);
    txtPass->setObjectName("txtPass");
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setStyleSheet("lineedit-password-character: 42");
    cmdOk = MakePictureButton(this, "cmdOk", ButtonFace::OK);
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    setCancelButton(cmdCancel);
    setTabOrder(txtName, txtPass);
    setTabOrder(txtPass, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    // Both boxes send their key presses through eventFilter first, which is how Enter gets a
    // different meaning in each.
    txtName->installEventFilter(this);
    txtPass->installEventFilter(this);
    // CheckPass handles only AppError itself; any other exception leaves it and arrives in
    // Guarded.
    connect(cmdOk, &QPushButton::clicked, this, [this] { Guarded("Pass - cmdOk_Click", [this] { CheckPass(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmPass::EndProgram);
    try {
        Form_Load();
    } catch (...) {
        ReportError("Pass - Form_Load");
        EndProgram();
    }
}

void frmPass::Form_Load() {
    m_activated = false;
    lblVer->setText(kVersion);
    spnUsername->setText(gSiteName + "\n" + gService);
    const Layout& layout = gLargeFont ? kLargeFonts : kNormalFonts;
    Picture1->setPixmap(Artwork(layout));
    Picture1->adjustSize();
    // The texts are set and measured before Apply, because both labels have a height of -1 in the
    // tables and keep the height found here.
    lblVer->adjustSize();
    spnUsername->adjustSize();
    Apply(lblVer, layout.lblVer);
    Apply(spnUsername, layout.spnUsername);
    // The site's lines whole: a panel they widen moves left as far as it passes the artwork's edge.
    const int siteWidth = spnUsername->sizeHint().width() + Twips(120);
    // At 15 twips a pixel the normal picture is 464 pixels wide and the panel starts at 176, 268
    // wide. Site lines needing 320 give a width of min(320, 448) = 320 and a left of min(176, 136)
    // = 136, so the right edge stays 8 pixels inside the picture.
    if (siteWidth > spnUsername->width()) {
        const int width = std::min(siteWidth, Picture1->width() - 2 * Twips(120));
        const int left = std::min(spnUsername->x(), Picture1->width() - Twips(120) - width);
        spnUsername->setGeometry(left, spnUsername->y(), width, spnUsername->height());
    }
    Apply(cmdOk, layout.cmdOk);
    Apply(cmdCancel, layout.cmdCancel);
    // The table gives both buttons the same width, but Qt does not size a widget below its
    // minimum, so they can still differ after Apply.
    const int buttonWidth = std::max(cmdOk->width(), cmdCancel->width()); // one width for both words
    cmdOk->resize(buttonWidth, cmdOk->height());
    cmdCancel->resize(buttonWidth, cmdCancel->height());
    Apply(txtName, layout.txtName);
    Apply(txtPass, layout.txtPass);
    // The window has no frame, so it is made exactly as large as the picture; it must have its
    // final size before it is centred.
    resize(Picture1->size());
    CenterForm(this);
}

// The work inside the test belongs to the first showing only; m_activated keeps a later one from
// moving the focus back to the name box.
void frmPass::showEvent(QShowEvent* event) {
    if (!m_activated) {
        m_activated = true;
        Guarded("Pass - Form_Activate", [this] {
            // Replaces the full version text with its first four characters: a version of 1.23.4
            // would read "Version 1.23".
            lblVer->setText("Version " + kVersion.left(4));
            resize(Picture1->size());
        });
        txtName->setFocus();
    }
    ProgramDialog::showEvent(event);
}

// Enter in the name box moves on to the password, and in the password box it presses OK. Returning
// true uses the key up, so the dialog does not act on the same press again.
bool frmPass::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtName)
                txtPass->setFocus(Qt::TabFocusReason);
            else
                cmdOk->click();
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

// quit() only asks the event loop to stop and then returns, so the caller runs on. CheckPass
// therefore returns right after each use of it.
void frmPass::EndProgram() {
    close();
    QCoreApplication::quit();
}

// Clears both administrator flags before anything can fail, so an attempt never starts with the
// rights found by an earlier one.
void frmPass::CheckPass() {
    gIsAdmin = false;
    gIsAdminAccount = false;
    QString password = txtPass->text();
    const QString typed = txtName->text();
    // Every sign-on writes into the database: one that cannot be written is named, and the program ends.
    try {
        CheckWritable(gDbPath);
    } catch (const AppError& e) {
        ShowDataAlert(e.description() + gCrLf + "Please ask your program administrator for the right to change it.  " +
                          "V*O*R*N*A will now end.",
                      "File Error", 1000);
        EndProgram();
        return;
    }
    // The order matters: the session is opened before the groups are looked up, gUserName is set
    // before UserAdd takes it, and the window is hidden before the main window is shown. A return
    // inside a step ends that step only, and the loop below goes on with the next.
    const std::function<void()> steps[] = {
        // Sign on and open the shared connection; the password is not kept.
        [&] {
            gLoginName = typed;
            const auto forget = qScopeGuard([&] { password.fill(QChar(0)); });
            OpenSession(gLoginName, password);
        },
        // Administrators: the built-in account, or a member of Admins.
        [&] {
            // The comparison ignores case, so "Admin" and "ADMIN" count as well. This account gets
            // its flags from its name alone and never reaches the group search.
            if (typed.toLower() == "admin") {
                gIsAdmin = true;
                gIsAdminAccount = true;
                AssignAdminsGroup1(*gCatalog);
                return;
            }
            for (const QString& group : gCatalog->GroupsOfUser(gLoginName)) {
                if (group.toLower() == "admins") {
                    gIsAdmin = true;
                    gIsAdminAccount = false;
                    return;
                }
            }
        },
        [&] { gUserName = typed.toUpper(); },
        // The window goes when the main window is up; until then it is only hidden.
        [&] { hide(); },
        [&] { UserAdd(gUserName); },
        [&] { ShowMainWindow(); },
    };
    // Ends the program but cannot leave CheckPass, so each call must be followed by a return.
    const auto endInUse = [this](int number) {
        HourglassOff();
        ShowDataAlert(number == kErrInUse ? "The database is in use by another user.  Please wait."
                                          : "The database is in use by another user.  Please wait",
                      "Data Alert", 1000);
        EndProgram();
    };
    // Index of the step that sets gUserName: 0 signs on, 1 looks for administrators, 2 sets the
    // name. It must change when a step is put in before that one.
    constexpr size_t kNameStep = 2;
    // The header advances nothing: step grows only after a success or through one of the two
    // skipping answers. The other answers return, so a failed step is never run twice in one
    // attempt.
    for (size_t step = 0; step < std::size(steps);) {
        try {
            steps[step]();
            ++step;
        } catch (const AppError& e) {
            switch (AnswerTo(e.number())) {
            case Answer::TryAgain:
                QApplication::beep();
                QApplication::beep();
                ShowWarning6();
                txtName->clear();
                txtPass->clear();
                txtName->setFocus();
                return;
            case Answer::End:
                endInUse(e.number());
                return;
            case Answer::RepairAndEnd:
                // Either way the program ends: a database that cannot be repaired cannot be logged
                // in to either.
                try {
                    // A repair that returns no value shows no completion message; the program ends
                    // all the same.
                    if (const std::optional<QString> lost = QMXRepairDatabase())
                        ShowRepairComplete(*lost);
                } catch (const AppError& failure) {
                    endInUse(failure.number());
                    return;
                } catch (...) {
                    ReportError("Pass - cmdOk_Click");
                }
                EndProgram();
                return;
            case Answer::NameAndEnd:
                HourglassOff();
                ShowDataAlert(e.description() + gCrLf + "Nobody can sign on until a whole copy of it is put in its " +
                                  "place.  V*O*R*N*A will now end.",
                              "File Error", 1000);
                EndProgram();
                return;
            case Answer::SkipAdminCheck:
                // Goes on at the name step or later: an error in step 0 or 1 continues at 2, one
                // in step 4 at 5. The administrator flags stay as they stood when the step failed.
                step = std::max(step + 1, kNameStep);
                break;
            case Answer::SkipStep:
                ++step;
                break;
            case Answer::Report:
                ReportError(QString::number(e.number()));
                return;
            }
        }
    }
    // Reached only when the loop has passed the last step; the window, until now just hidden, is
    // closed.
    close();
}
