/*
 * Collects a month and year of submission, checks them together with the ORIs of the marked
 * reports, and writes the reports through WriteNibrsFile. The constructor adds two pick lists to
 * the base dialog, and the first showEvent fills them with today's date. run() goes through the
 * checks, the choice of a path and the writing in that order, so no path is asked for until the
 * input holds. Notes from the writer are gathered on the way and shown in one message at the end.
 */
#include "exchange/NibrsExport.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "exchange/exportstatus.h"
#include "exchange/filechoice.h"
#include "exchange/markedicrs.h"
#include "exchange/nibrsfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Enter in a pick-only list moves the focus on as Tab does.
class EnterMovesOn : public QObject {
public:
    // The combo is also the filter's parent, so the filter is deleted with it.
    explicit EnterMovesOn(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The Tab goes to the combo even when the line edit got the Enter. It passes this same
        // filter again, but is neither Return nor Enter and so goes on to Qt's focus handling.
        QCoreApplication::sendEvent(m_combo, &tab);
        // Swallows the Enter, which could otherwise reach the dialog and press its default button.
        return true;
    }

private:
    QComboBox* m_combo;
};

QComboBox* MakePickOnlyList(QWidget* parent, const QString& name, const QList<QStringList>& rows) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // An editable combo with a read-only line edit shows a text set by setEditText() but takes no
    // typing; with no completer and NoInsert the list stays as SetPickColumns filled it.
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setReadOnly(true);
    SetPickColumns(combo, rows);
    auto* enter = new EnterMovesOn(combo);
    combo->installEventFilter(enter);
    // The filter sits on both widgets, so that Enter is caught whichever of them receives the key.
    combo->lineEdit()->installEventFilter(enter);
    return combo;
}

QList<QStringList> MonthRows() {
    QList<QStringList> rows;
    // Each row is a two-digit number and the English name, such as 03 and March; the C locale
    // keeps the names independent of the workstation's language.
    for (int month = 1; month <= 12; ++month)
        rows.append({QString("%1").arg(month, 2, 10, QChar('0')), QLocale::c().monthName(month)});
    return rows;
}

// 1998 to this year: a submission may be late, never for a future year.
QList<QStringList> YearRows() {
    QList<QStringList> rows;
    for (int year = 1998; year <= Clock::today().year(); ++year)
        rows.append({QString::number(year)});
    return rows;
}

} // namespace

const UtilityDesign& NibrsExport::Design() {
    static const UtilityDesign design{
        .formName = "frmUtExR4",
        .caption = "NIBRS Crime Data Submission",
        .helpId = 2192,
        .width = 6045,
        .height = 2955,
        .okLeft = 1440,
        .cancelLeft = 2640,
        .helpLeft = 3840,
        .buttonTop = 2400,
        .lines = {{2, 120, "You are about to export # ICR records to an ASCII file in NIBRS "},
                  {3, 360, "format for submission directly to the FBI.  VORNA will create an "},
                  {4, 600, "ASCII file containing data related to the ICRs you have marked."},
                  {0, 960, "Only the 53 data fields required by NIBRS will be exported."},
                  {5, 1320, "Enter a date and year for this export and then click OK.  You will "},
                  {6, 1560, "then be provided with an opportunity to specify a file name and "},
                  {7, 1800, "path where your export file will be created."},
                  {8, 1980, "Month:"},
                  {1, 1980, "Year:"}},
        .errorPrefix = "UtExR4"};
    return design;
}

NibrsExport::NibrsExport(QWidget* parent) : ICRUtilityDialog(Design(), parent) {
    // The month and year stand below the last line of text, above the buttons.
    lblUtility[8]->setGeometry(Twips(1440), Twips(2100), Twips(720), Twips(255));
    cmbMonth = MakePickOnlyList(this, "cmbMonth", MonthRows());
    cmbMonth->setGeometry(Twips(2220), Twips(2070), Twips(735), Twips(315));
    // Label 1 is the "Year:" caption of Design(), as label 8 above is "Month:"; the top of 1980
    // given there is replaced by the one set here.
    lblUtility[1]->setGeometry(Twips(3120), Twips(2100), Twips(600), Twips(255));
    cmbYear = MakePickOnlyList(this, "cmbYear", YearRows());
    cmbYear->setGeometry(Twips(3720), Twips(2070), Twips(975), Twips(315));
    // The lists are created after the base dialog's buttons, so without these calls Tab would
    // reach them last.
    setTabOrder(cmbMonth, cmbYear);
    setTabOrder(cmbYear, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
}

void NibrsExport::load() {
    setLine(2, "You are about to export " + QString::number(gTotalMarked) + " ICR records to an ASCII file in NIBRS ");
}

void NibrsExport::showEvent(QShowEvent* event) {
    ICRUtilityDialog::showEvent(event);
    // A show event can come again when the window is hidden and shown; only the first one sets the
    // date, so a choice made by the user is kept.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    Guarded(tag("Form_Activate"), [this] {
        const QDate today = Clock::today();
        cmbMonth->setEditText(today.toString("MM"));
        cmbYear->setEditText(today.toString("yyyy"));
        cmdOK->setFocus(); // Return presses OK
    });
}

bool NibrsExport::CheckMonthYear() {
    // The focus goes to the month when it is empty, even if the year is empty too, and otherwise
    // to the year.
    const bool noMonth = cmbMonth->currentText().trimmed().isEmpty();
    if (!noMonth && !cmbYear->currentText().trimmed().isEmpty())
        return true;
    frmMsgBox message;
    message.Display("Month and Year cannot be null.", m_design.caption, helpId(), false, false, false, false);
    (noMonth ? cmbMonth : cmbYear)->setFocus();
    return false;
}

// The FBI takes an ORI of nine letters and digits only: a marked report with another keeps the
// export from starting.
bool NibrsExport::CheckOris() {
    const QStringList faults = NibrsOriFaults(MarkedIncidents());
    if (faults.isEmpty())
        return true;
    frmMsgBox message;
    message.Display("The NIBRS file takes an ORI of nine letters and digits only.\nThese marked reports have "
                    "another:\n" +
                        faults.join('\n') +
                        "\nA report's ORI is set in the \"ORI Number:\" box of the ICR editor;\na new report takes "
                        "the ORI set in Configure > Program Defaults > Site Data and Report Routing.\nNo NIBRS file "
                        "was written.",
                    m_design.caption, helpId(), false, false, false, false);
    return false;
}

void NibrsExport::run() {
    Guarded(tag("cmdOk_Click"), [this] {
        // The month and year are checked first and a failure there skips the ORI check, so at most
        // one message appears.
        if (!CheckMonthYear() || !CheckOris())
            return;
        const QString month = cmbMonth->currentText().trimmed();
        const QString year = cmbYear->currentText().trimmed();
        // For March 2024 the name offered is NI202403.PRN.
        const QString path =
            ChooseFileToWrite(this, {"Select a NIBRS file to export", "Text fixed width (*.prn)",
                                     [&] { return "NI" + year + month + ".PRN"; }, m_design.caption, helpId()});
        if (path.isEmpty())
            return;
        QStringList notes;
        int written = 0;
        RunExport(path, [&] {
            written = WriteNibrsFile(
                path, month, year, MarkedIncidents(), [](const QString& errorTag) { ReportError(errorTag); },
                [&](const QString& note) { notes << note; });
        });
        if (written == 0) {
            const QString ending = "No incident was written: no NIBRS file was made.";
            ShowStatus(ending);
            // Put before the notes on single reports, so that the message opens with the outcome
            // and appears even when there are no notes.
            notes.prepend(ending);
        }
        if (!notes.isEmpty()) {
            frmMsgBox message;
            message.Display(notes.join('\n'), m_design.caption, helpId(), false, false, false, false);
        }
        accept();
    });
}
