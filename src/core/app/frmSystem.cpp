/*
 * Edits the program defaults in one window with two faces: a non-zero gSystemMode shows the site
 * and routing panels, zero the log panel. The constructor builds the controls of both, Form_Load
 * opens the DEFAULTS recordset, and the first showEvent fills the boxes. Nothing is written until
 * the window closes: closeWith records in m_cancelled whether it was cancelled, and closeEvent
 * saves when m_changed is set and m_cancelled is not. The recordset stays open from Form_Load to
 * closeEvent, because loading and saving share it.
 */
#include "core/app/frmSystem.h"
#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/security/sitefile.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

// The position in this list is the index of the matching txtAdd box; reading and writing both rely
// on it.
const char* const kRoutingColumns[] = {"SENT_FROM", "VIA", "SENT_TO", "DIST_TO2", "DIST_TO3"};
// Matches chkAdd by index. Those boxes are numbered 1 to 6, so slot 0 is empty and loops over this
// list must start at 1.
const char* const kOptionColumns[] = {nullptr, "SECONDS", "DOWONDJ", "ULDJ", "DJCODE", "USEBCN", "LOCKALL"};
constexpr int kPanelWidth = 7200;
const char* const kRoutingLine = "These defaults are used for the ICR Log and the Weekly and Monthly Summaries.";
const char* const kLogLine = "These defaults are used for CommLog and Desk Journal";
constexpr int kRowStep = 390;

QString InProgramPattern(const QDate& date) {
    return FormatNew(date.toString(Qt::ISODate), gDateFormat);
}

} // namespace

frmSystem::frmSystem(QWidget* parent) : QWidget(parent) {
    setObjectName("frmSystem");
    setWindowTitle("System Defaults");

    // The panels are as wide as their explanatory lines need in this font, and no narrower than designed.
    const QFontMetrics metrics(font());
    // A line measuring 7500 twips makes the panels 7800 wide; one of 6000 would need only 6300,
    // and the designed 7200 stands.
    m_panelWidth = std::max({kPanelWidth, ToTwips(metrics.horizontalAdvance(kRoutingLine)) + 300,
                             ToTwips(metrics.horizontalAdvance(kLogLine)) + 300});
    picSys = makePanel("picSys", m_panelWidth, 1380, QString());
    // The indexes do not follow the rows: 0, 2 and 1 stand below each other, and 3 shares the last
    // row with 1. ReadSysData, WriteBackRegister and the tab order depend on these numbers.
    txtSys[0] = addBox(picSys, "txtSys_0", "Site name:", 40, 1500, 150, 5400);
    txtSys[2] = addBox(picSys, "txtSys_2", "Service:", 27, 1500, 150 + kRowStep, 5400);
    txtSys[1] = addBox(picSys, "txtSys_1", "ORI:", 9, 1500, 150 + 2 * kRowStep, 1800);
    txtSys[3] = addBox(picSys, "txtSys_3", "UIC:", 5, 4500, 150 + 2 * kRowStep, 1000);

    picAdd[0] = makePanel("picAdd_0", m_panelWidth, 3150, kRoutingLine);
    const char* routingLabels[] = {"Sent from:", "Via:", "Sent to:", "Copy 1:", "Copy 2:"};
    for (int i = 0; i < 5; ++i)
        txtAdd[i] =
            addBox(picAdd[0], QString("txtAdd_%1").arg(i), routingLabels[i], 35, 1500, 500 + i * kRowStep, 5400);
    cmdOK2 = MakePictureButton(picAdd[0], "cmdOK2", ButtonFace::OK);
    addButtons(picAdd[0], 0, cmdOK2, 2550);

    picAdd[1] = makePanel("picAdd_1", m_panelWidth, 5000, kLogLine);
    txtAdd[5] = addBox(picAdd[1], "txtAdd_5", "CommLog heading:", 17, 2100, 500, 2400);
    txtAdd[6] = addBox(picAdd[1], "txtAdd_6", QString(), 40, 2100, 500 + kRowStep, 4900);
    txtAdd[7] = addBox(picAdd[1], "txtAdd_7", "CommLog call sign:", 20, 2100, 500 + 2 * kRowStep, 2700);
    const char* optionLabels[] = {nullptr,
                                  "Print time in seconds on CL and DJ?",
                                  "Print day of week in DJ heading?",
                                  "Underline 1st line of each DJ entry?",
                                  "Use DJ status codes?",
                                  "Use BCNs on Desk Journal?",
                                  "Prevent changes to CL and DJ date/time?"};
    for (int i = 1; i <= 6; ++i) {
        chkAdd[i] = new QCheckBox(optionLabels[i], picAdd[1]);
        chkAdd[i]->setObjectName(QString("chkAdd_%1").arg(i));
        chkAdd[i]->adjustSize();
        // Boxes 1 to 5 stand 330 twips apart, from 1760 to 3080. Box 6 goes to 3820, below the
        // lock date and time at 3420.
        chkAdd[i]->move(Twips(300), Twips(i <= 5 ? 1760 + (i - 1) * 330 : 3820));
        connect(chkAdd[i], &QCheckBox::toggled, this, [this, i](bool checked) { chkAdd_Click(i, checked); });
    }
    txtAdd1[0] = addBox(picAdd[1], "txtAdd1_0", "Prevent changes to CL and DJ prior to:", 0, 3900, 3420, 1200);
    txtAdd1[1] = addBox(picAdd[1], "txtAdd1_1", QString(), 0, 5200, 3420, 600);
    SetTimeMask(txtAdd1[1]);
    // textEdited comes only from the user's typing, not from setText, so filling in a suggested
    // date does not count as an edit.
    connect(txtAdd1[0], &QLineEdit::textEdited, this, [this] { m_lockDateEdited = true; });
    FieldCheck::Install(txtAdd1[0], [this] { return CheckDateBox(txtAdd1[0]); });
    FieldCheck::Install(txtAdd1[1], [this] { return CheckTimeBox(txtAdd1[1]); });
    cmdOK1 = MakePictureButton(picAdd[1], "cmdOK1", ButtonFace::OK);
    addButtons(picAdd[1], 1, cmdOK1, 4350);

    setTabOrder(txtSys[0], txtSys[2]);
    setTabOrder(txtSys[2], txtSys[1]);
    setTabOrder(txtSys[1], txtSys[3]);
    setTabOrder(txtSys[3], txtAdd[0]);
    QWidget* previous = txtAdd[5];
    for (QWidget* next : {static_cast<QWidget*>(txtAdd[6]), static_cast<QWidget*>(txtAdd[7])}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Box 6 is left out of this loop because it stands below the lock date and time; it is linked
    // after them, so that Tab follows the screen.
    for (int i = 1; i <= 5; ++i) {
        setTabOrder(previous, chkAdd[i]);
        previous = chkAdd[i];
    }
    setTabOrder(previous, txtAdd1[0]);
    setTabOrder(txtAdd1[0], txtAdd1[1]);
    setTabOrder(txtAdd1[1], chkAdd[6]);
    setTabOrder(chkAdd[6], cmdOK1);

    // Must come after the controls are made, since it sets the mask of a date box and shows or
    // hides a panel.
    Form_Load();
    // The room of the panels shown: a smaller area of child windows scrolls the window.
    const int tall = gSystemMode != 0 ? Twips(250 + 150 + 250) + picSys->height() + picAdd[0]->height()
                                      : picAdd[1]->height() + Twips(800);
    // The heights mirror the placing in resizeEvent. In system mode that is 250 above, 150 between
    // and 250 below the panels: 650 + 1380 + 3150 = 5180 twips. The log panel needs 5000 + 800 =
    // 5800.
    setMinimumSize(std::max({picSys->width(), picAdd[0]->width(), picAdd[1]->width()}) + Twips(200), tall);
}

QFrame* frmSystem::makePanel(const QString& name, int width, int height, const QString& line) {
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->resize(Twips(width), Twips(height));
    if (!line.isEmpty()) {
        auto* label = new QLabel(line, panel);
        label->setObjectName(name + "_line");
        label->adjustSize();
        label->move(0, Twips(150));
        // The slot is chosen by name: picAdd_0 takes 0 and any other panel with a line takes 1. A
        // further panel with a line would replace the one in slot 1, and resizeEvent would no
        // longer centre that.
        lblLine[name == "picAdd_0" ? 0 : 1] = label;
    }
    return panel;
}

// The caption is placed to end 6 pixels before the box, and an empty label makes none, as for a
// box that continues the one before it. A maxLength of 0 leaves Qt's own limit in place.
QLineEdit* frmSystem::addBox(QFrame* panel, const QString& name, const QString& label, int maxLength, int left, int top,
                             int width) {
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, panel);
        caption->adjustSize();
        caption->move(Twips(left) - caption->width() - 6, Twips(top + 30));
    }
    auto* box = new QLineEdit(panel);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setGeometry(Twips(left), Twips(top), Twips(width), Twips(300));
    connect(box, &QLineEdit::textChanged, this, &frmSystem::fieldChanged);
    SelectAllOnFocus(box);
    EnterMovesOn(box);
    return box;
}

void frmSystem::addButtons(QFrame* panel, int index, QPushButton* ok, int top) {
    auto* cancel = MakePictureButton(panel, QString("cmdCancel_%1").arg(index), ButtonFace::Cancel);
    auto* help = MakePictureButton(panel, QString("cmdHelp_%1").arg(index), ButtonFace::Help);
    // Centred in the panel, 300 twips apart, all as wide as the longest word needs.
    int buttonWidth = Twips(945);
    for (QPushButton* button : {ok, cancel, help})
        buttonWidth = std::max(buttonWidth, button->minimumWidth());
    for (QPushButton* button : {ok, cancel, help})
        button->resize(buttonWidth, Twips(435));
    // At 15 twips a pixel, a panel of 480 with buttons of 63 and gaps of 20 gives (480 - 189 - 40)
    // / 2 = 125. The buttons then start at 125, 208 and 291, and 126 pixels remain on the right.
    int left = (panel->width() - 3 * buttonWidth - 2 * Twips(300)) / 2;
    for (QPushButton* button : {ok, cancel, help}) {
        button->move(left, Twips(top));
        left += button->width() + Twips(300);
    }
    FieldCheck::SkipChecks(cancel);
    // OK closes only when the field checks pass; the saving itself is left to closeEvent.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (FieldCheck::Passes(this))
            closeWith(false);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { closeWith(true); });
    connect(help, &QPushButton::clicked, this, &frmSystem::showHelp);
}

void frmSystem::Form_Load() {
    try {
        ShowStatus(QString());
        m_firstActivation = true;
        m_changed = m_cancelled = false;
        SetDateMask(txtAdd1[0]);
        m_helpId = gSystemMode != 0 ? 7500 : 7600;
        picSys->setVisible(gSystemMode != 0);
        m_rs.Open("select * from DEFAULTS");
    } catch (...) {
        ReportError("System - Form_Load");
    }
}

// Reads the data on the first showing only. Reading again on a later one would overwrite what the
// user has typed since.
void frmSystem::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (gSystemMode == 0)
        picSys->hide();
    ReadSysData();
    ReadDataToText();
}

// Hides the three panels, places them, and shows just those of the current mode. picSys must be
// placed before picAdd[0], whose top is taken from its lower edge; QRect's bottom() is the last
// row inside, hence the + 1.
void frmSystem::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QFrame* panel : {picSys, picAdd[0], picAdd[1]})
        panel->hide();
    for (QFrame* panel : {picSys, picAdd[0], picAdd[1]})
        panel->move((width() - panel->width()) / 2, panel->y());
    picSys->move(picSys->x(), Twips(250));
    picAdd[0]->move(picAdd[0]->x(), picSys->geometry().bottom() + 1 + Twips(150));
    picAdd[1]->move(picAdd[1]->x(), (height() - picAdd[1]->height()) / 2 - Twips(200));
    for (QLabel* line : lblLine)
        line->move((line->parentWidget()->width() - line->width()) / 2, line->y());
    if (gSystemMode != 0) {
        picSys->show();
        picAdd[0]->show();
    } else {
        picAdd[1]->show();
    }
}

void frmSystem::ReadSysData() {
    txtSys[0]->setText(gSiteName);
    txtSys[1]->setText(gORI);
    txtSys[2]->setText(gService);
    txtSys[3]->setText(gUIC);
}

// Reads the row afresh; with an empty table the boxes keep what they hold. WriteBackData also
// hands this method to RecordConflict as its way of reloading the boxes.
void frmSystem::ReadDataToText() {
    try {
        m_rs.Requery();
        if (m_rs.RecordCount() == 0)
            return;
        m_rs.MoveFirst();
        for (int i = 0; i < 5; ++i)
            txtAdd[i]->setText(NullToEmpty(m_rs.field(kRoutingColumns[i])).trimmed());
        const QString head1 = NullToEmpty(m_rs.field("CLHEAD1"));
        const QString head2 = NullToEmpty(m_rs.field("CLHEAD2"));
        // An empty heading is shown as the program's current one. Since saving writes the boxes as
        // they stand, that text goes into the row with the next save.
        txtAdd[5]->setText(head1.isEmpty() ? gCLHead1 : head1);
        txtAdd[6]->setText(head2.isEmpty() ? gCLHead2 : head2);
        txtAdd[7]->setText(NullToEmpty(m_rs.field("CALLSIGN")));
        // Setting a box runs chkAdd_Click as a user's click would. If a row has both option 4 and
        // option 5 on, 5 is set later and switches 4 off.
        for (int i = 1; i <= 6; ++i)
            chkAdd[i]->setChecked(m_rs.field(kOptionColumns[i]).toBool());

        // A row without a lock (the empty date) suggests a lock of 30 days ago.
        const QVariant lockDate = m_rs.field("LOCKDATE");
        // Three cases: a null lock date leaves the box blank, the empty date suggests one, and any
        // other date is shown as stored. On 31 March the suggestion is 1 March.
        m_lockDateSuggested = !lockDate.isNull() && StoredToDate(lockDate) == kEmptyDate;
        m_lockDateEdited = false;
        if (lockDate.isNull())
            txtAdd1[0]->clear();
        else
            txtAdd1[0]->setText(
                InProgramPattern(m_lockDateSuggested ? Clock::today().addDays(-30) : StoredToDate(lockDate)));
        const QVariant lockTime = m_rs.field("LOCKTIME");
        if (lockTime.isNull())
            txtAdd1[1]->clear();
        else
            txtAdd1[1]->setText(StoredToTime(lockTime).toString("HHmm"));
    } catch (...) {
        ReportError("System - ReadDataToText");
    }
}

// Writes the boxes to the first row, or to a new one when the table is empty. The work is passed
// to RecordConflict as a function, and its outcome tells closeEvent whether the window may close.
RecordConflict::Outcome frmSystem::WriteBackData() {
    RecordConflict conflict(m_rs, m_helpId, "System - WriteBackData");
    conflict.readBack = [this] { ReadDataToText(); };
    return conflict.Write([this] {
        if (m_rs.RecordCount() == 0)
            m_rs.AddNew();
        else
            m_rs.MoveFirst();
        for (int i = 0; i < 5; ++i)
            m_rs.setField(kRoutingColumns[i], txtAdd[i]->text());
        m_rs.setField("CLHEAD1", txtAdd[5]->text());
        m_rs.setField("CLHEAD2", txtAdd[6]->text());
        m_rs.setField("CALLSIGN", txtAdd[7]->text());
        // A suggestion the user has not touched is not written, so merely opening and saving the
        // window does not turn it into a real lock.
        if (!m_lockDateSuggested || m_lockDateEdited) {
            const QDate lockDate = DateValue(ICR_Trim(MaskedText(txtAdd1[0])));
            // Text that gives no valid date is stored as null, which ReadDataToText shows as a
            // blank box.
            m_rs.setField("LOCKDATE", lockDate.isValid() ? QVariant(lockDate) : QVariant());
        }
        const QString time = MaskedText(txtAdd1[1]);
        // Taking two characters from each end works with or without a separator: "1405" and
        // "14:05" both give 14:05.
        m_rs.setField("LOCKTIME", TimeToStored(QTime::fromString(time.left(2) + ":" + time.right(2), "HH:mm")));
        for (int i = 1; i <= 6; ++i)
            m_rs.setField(kOptionColumns[i], chkAdd[i]->isChecked() ? 1 : 0);
        m_rs.Update();
        m_rs.Requery();
    });
}

// Updates the globals before WriteHeader is called. An error is reported here and goes no further,
// so closeEvent carries on.
void frmSystem::WriteBackRegister() {
    try {
        gSiteName = txtSys[0]->text().trimmed();
        gORI = txtSys[1]->text().trimmed();
        gService = txtSys[2]->text().trimmed();
        gUIC = txtSys[3]->text().trimmed();
        WriteHeader();
    } catch (...) {
        ReportError("System - WriteBackRegister");
    }
}

// Options 4 and 5 exclude each other, though both may be off. Switching the other one off comes
// back here with checked false, so the calls end there.
void frmSystem::chkAdd_Click(int index, bool checked) {
    m_changed = true;
    if (checked && index == 4)
        chkAdd[5]->setChecked(false);
    if (checked && index == 5)
        chkAdd[4]->setChecked(false);
}

void frmSystem::showHelp() {
    SetHelpID(m_helpId);
    ShowHelpTopic(m_helpId);
}

void frmSystem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        closeWith(true);
    else if (event->key() == Qt::Key_F1)
        showHelp();
    else
        QWidget::keyPressEvent(event);
}

// Closes the child window that holds the window (or the window itself when it stands alone).
void frmSystem::closeWith(bool cancelled) {
    // Must be set before closing, because closeEvent reads it during the call to close().
    m_cancelled = cancelled;
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    // When the close is refused the flag is taken back; left set, it would make a later close drop
    // the entries.
    if (!(child ? child->close() : close()))
        m_cancelled = false;
}

void frmSystem::closeEvent(QCloseEvent* event) {
    try {
        if (m_changed && !m_cancelled) {
            const auto outcome = WriteBackData();
            // Both outcomes let the window close. The site header is written only after one of
            // them, and only in system mode, where its boxes are shown.
            const bool saved =
                outcome == RecordConflict::Outcome::Written || outcome == RecordConflict::Outcome::TheirsKept;
            if (saved) {
                if (gSystemMode != 0)
                    WriteBackRegister();
                GET_PRGDEFS1();
            } else if (!(frmMDIMain::instance() && frmMDIMain::instance()->exiting())) {
                // The entries stay for another try; when the program is ending, nothing holds it up.
                event->ignore();
                return;
            }
        }
        SetHelpID(1000);
        m_rs.Close();
    } catch (...) {
        ReportError("System - Form_Unload");
    }
    // Also reached after an error was reported above, so an exception while saving does not keep
    // the window open; only the early return does.
    event->accept();
}
