/*
 * Runs the modal editor of one incident report: it opens the grids' recordsets, fills the controls
 * and decides what is written when the window goes. Display stores its arguments, calls Form_Load
 * and runs the dialog; the first show event then fills the controls through FirstActivate. OK,
 * Cancel, the close box and Esc meet in QueryUnload, which checks the boxes and hands over to
 * Form_Unload. m_loading keeps the filling from counting as a change, while m_changed,
 * m_saveOnClose and m_discarding settle whether the report row is saved.
 */
#include "icr/editor/frmICRAdd.h"
#include "core/data/errorreport.h"
#include "core/data/icrlookups.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/rights.h"
#include "core/ui/DataGrid.h"
#include "core/ui/discardquestion.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/spellhost.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/editor/detailrights.h"
#include "icr/editor/dutystations.h"
#include "icr/editor/enclosuregrid.h"
#include "icr/editor/offensegrid.h"
#include "icr/editor/officergrid.h"
#include "icr/editor/persongrids.h"
#include "icr/editor/rowbutton.h"
#include "icr/list/icrdetails.h"
#include "icr/list/icrstate.h"
#include "icr/list/setscreen.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kHelpId = 4301;

// The grid headings, spaced to sit over the grid columns: for large and for normal fonts.
struct Heading {
    const char* large;
    const char* normal;
};
constexpr Heading kPersonHeading{
    "      #    SSN                 Type  Last name            First name          Grade/Rank Duty station/Employer",
    "     #    SSN             Type  Last name         First name        Grade/Rank Duty station/Employer"};
// Read by position in step with the headings list, so the order here must follow the labels. The
// first entry has no Type column; the last has MI and Badge # but neither SSN nor Type.
const Heading kHeadings[] = {
    {"       #     SSN                  Last name              First name              Grade/Rank Duty "
     "station/Employer",
     "      #    SSN               Last name           First name          Grade/Rank Duty station/Employer"},
    kPersonHeading,
    kPersonHeading,
    kPersonHeading,
    {"    #    Last name                  First name                MI Grade/Rank Duty station/Employer       Badge #",
     "    #   Last name              First name            MI Grade/Rank Duty station/Employer        Badge #"},
};

} // namespace

frmICRAdd::frmICRAdd(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmICRAdd");
    setHelpId(kHelpId);
    // Comes first, since the lines below connect, filter and wrap the widgets of the page.
    buildPage();
    resize(Twips(9375) + picMain->verticalScrollBar()->sizeHint().width() + 4, Twips(6315));

    for (auto [index, box] : txtICR.asKeyValueRange()) {
        EnterMovesOn(box);
        SelectAllOnFocus(box);
        // The key is copied into the lambda, so each box reports its own number: an edit in
        // txtICR[1] arrives as CheckChange(1).
        connect(box, &QLineEdit::textChanged, this, [this, index = index] { CheckChange(index); });
    }
    connect(txtNarrative, &QPlainTextEdit::textChanged, this, [this] { CheckChange(12); });
    txtNarrative->installEventFilter(this);
    for (QLineEdit* box : txtICR1) {
        EnterMovesOn(box);
        SelectAllOnFocus(box);
    }
    ConnectCheckGroups();
    InstallFieldChecks();
    for (int i = 0; i < cmdOffender.size(); ++i)
        connect(cmdOffender[i], &QPushButton::clicked, this, [this, i] { cmdOffender_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Set on each click, because a Cancel whose unload failed leaves the flag false.
        m_saveOnClose = true;
        if (QueryUnload(true))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_saveOnClose = false;
        if (QueryUnload())
            reject();
    });
    m_offenseGrid = new OffenseGrid(dbgdOffense, this);
    m_enclosureGrid = new EnclosureGrid(dbgdEnclosure, this);
    // Made before the person and officer grids, which are all handed this one object, so that they
    // share a single list of stations.
    m_dutyStations = std::make_unique<DutyStations>();
    m_personGrids = {new PersonGrid(PersonGrid::Complainant, dbgdComplainant, m_dutyStations.get(), this),
                     new PersonGrid(PersonGrid::Victim, dbgdVictim, m_dutyStations.get(), this),
                     new PersonGrid(PersonGrid::Witness, dbgdWitness, m_dutyStations.get(), this),
                     new PersonGrid(PersonGrid::Suspect, dbgdSuspect, m_dutyStations.get(), this)};
    m_officerGrid = new OfficerGrid(dbgdOfficer, m_dutyStations.get(), this);
    // The click handlers keep these raw pointers, so the data controls must exist by now and must
    // not be replaced while the window lives.
    connectRowDialog(dbgdComplainant, "frmDComplainant", dataComplain.get());
    connectRowDialog(dbgdVictim, "frmDVictim", dataVictim.get());
    connectRowDialog(dbgdWitness, "frmDWitness", dataWitness.get());
    connectRowDialog(dbgdSuspect, "frmDOffender", dataSuspect.get());
    connectRowDialog(dbgdOffense, "frmDOffense", dataOffense.get());
    // The close writes the row being edited in a grid, with the report row when that is saved.
    for (DataGrid* g : grids()) {
        g->KeepPendingFor(cmdOK);
        g->KeepPendingFor(cmdCancel);
    }
}

frmICRAdd::~frmICRAdd() {
    // The grids outlive this window's members: the data controls, and the headings that follow
    // the grids' columns.
    for (DataGrid* g : grids()) {
        // The recordsets are unique_ptr members and are destroyed right after this body, before
        // the base class deletes the child widgets. Detaching here keeps a grid from pointing at a
        // destroyed recordset in between.
        g->setRecordset(nullptr);
        g->horizontalHeader()->disconnect(this);
        g->verticalHeader()->disconnect(this);
    }
}

QList<DataGrid*> frmICRAdd::grids() const {
    return {dbgdComplainant, dbgdEnclosure, dbgdOffense, dbgdOfficer, dbgdSuspect, dbgdVictim, dbgdWitness};
}

void frmICRAdd::Display(Recordset& rs, int addflag, qint64 nIncidID, const QString& sIncidNo, const QString& sAuthor) {
    // Kept by address and used until the dialog has closed, so the caller's recordset must stay
    // alive and on the report's row.
    m_rs = &rs;
    m_addflag = addflag;
    m_incidId = nIncidID;
    m_incidNo = sIncidNo;
    m_author = sAuthor;
    Form_Load();
    exec();
    // The program quitting ends the window without a close request: it unloads as by the close box.
    if (!m_unloaded)
        Form_Unload();
}

void frmICRAdd::Form_Load() {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    QString tag = QStringLiteral("ICRAdd - Form_Load ");
    Guarded(tag, [&] {
        for (DataGrid* g : grids())
            g->setUpdatesEnabled(false);
        gOffensesChanged = false;
        // Raised before any control is filled and lowered only at the end of FirstActivate, so
        // that text set by the program does not mark the report as changed.
        m_loading = true;
        m_referChoice = -1;
        m_statusChoice = -1;
        CenterForm(this);
        SetLargeFont();
        setWindowTitle("INCIDENT REPORT - " + m_incidNo);
        // Button 0 is open to the report's author, to anyone when no author is recorded, and to an
        // administrator.
        cmdOffender[0]->setEnabled(m_author == gUserName || m_author.isEmpty() || gIsAdmin);
        tag += QStringLiteral(" 1 ");
        // The two lists together cover boxes 0 to 9. The time boxes must be the same ones that
        // IsTimeBox names in the field checks, or a box would be masked as one kind and checked as
        // the other.
        for (int i : {0, 9, 2, 3, 6, 7, 8})
            SetDateMask(txtICR1[i]);
        for (int i : {1, 4, 5})
            SetTimeMask(txtICR1[i]);
        SetUpCombos();
        SetDataControl();
        dataCrimeLocation->Open("Select * from tblTypeLocation order by CODE;");
        dataTypeVictim->Open("select * from tblTypeVictim");
        m_offenseGrid->Load(m_incidId, dataCrimeLocation.get());
        m_enclosureGrid->Load(m_incidId);
        m_dutyStations->Load();
        for (PersonGrid* g : m_personGrids)
            g->Load(m_incidId, dataTypeVictim.get());
        m_officerGrid->Load(m_incidId);
        for (DataGrid* g : grids())
            g->setUpdatesEnabled(true);
        ::setScreen(this);
    });
}

// The first activation, once: later ones come back from the detail dialogs.
void frmICRAdd::FirstActivate() {
    Guarded("ICRAdd - Form_Activate", [this] {
        SetButtonICR(gPermEnclosure, grids());
        // Runs while m_loading is still true, so reading the row into the controls is not taken
        // for an edit. The flags below then start the user's session.
        ReadDataToControls(*m_rs);
    });
    m_newRow = false;
    m_loading = false;
    m_changed = false;
    // The close box does not set this flag itself; the value given here is what makes it save.
    m_saveOnClose = true;
    m_closing = false;
}

void frmICRAdd::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // The page scrolls inside the window, which the user may size.
    setMinimumSize(Twips(3000), Twips(2000));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!m_activated) {
        // Set before the call, so that a further show event cannot fill the controls again over
        // the user's entries.
        m_activated = true;
        FirstActivate();
    }
    PlaceHeadings();
    // Once the page is laid out, the headings follow the columns' final places.
    QTimer::singleShot(0, this, &frmICRAdd::PlaceHeadings);
}

void frmICRAdd::resizeEvent(QResizeEvent* event) {
    ProgramDialog::resizeEvent(event);
    Guarded("ICRAdd - Form_Resize", [this] {
        // The page is centred only when that leaves a margin of more than 100 twips.
        const int margin = (width() - fraMain->width() - picMain->verticalScrollBar()->width()) / 2;
        picMain->setAlignment(ToTwips(margin) > 100 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    });
}

void frmICRAdd::SetLargeFont() {
    // The loop runs over the labels, so there may be no more of them than the five entries of
    // kHeadings.
    for (int i = 0; i < headings.size(); ++i)
        headings[i]->setText(gLargeFont ? kHeadings[i].large : kHeadings[i].normal);
}

void frmICRAdd::SetDataControl() {
    Guarded("ICRAdd - SetDataControl", [this] {
        // Nothing is opened or attached in this case, so the grids stay without recordsets.
        if (AreaClosed(gPermEnclosure))
            return;
        // The columns that the queries for all people but the officers have in common. The five
        // person grids read the same table and are told apart by Type: C for complainants, W or S
        // for witnesses, O or A for suspects, V for victims and P for officers. A row saved with
        // another group's Type therefore shows up in that group's grid at the next load.
        const QString people = QStringLiteral(
            "IncidID, PersonID, SequenceNo, LastName, FirstName, MiddleName, SSN, Grade, Branch, BranchOther, "
            "Status, DutyStation, UIC, WorkPhone, Address, City, State, Zip");
        const QVariantList id{m_incidId};
        LoadRS(*dataOffense, "tblOffense", "OffenseNo", {});
        LoadRS(*dataEnclosure, "tblEnclosure", "EnclNo", {});
        dataComplain->Open(
            "select Type, " + people + " from tblPeople where IncidID = ? and Type = 'C' order by SequenceNo ASC", id);
        dataWitness->Open(
            "select DD2701, Type, " + people +
                " from tblPeople where IncidID = ? and (Type = 'W' or Type = 'S') order by SequenceNo ASC",
            id);
        dataSuspect->Open(
            "select Incidents, Type, OtherType, " + people +
                ", Hair, Eye, Height, Weight, Alias, DOB, Age2, POB, Remarks, Age1, Sex, Race, Ethnicity, "
                "Residency from tblPeople where IncidID = ? and (Type = 'O' or Type = 'A') order by "
                "SequenceNo ASC",
            id);
        dataOfficer->Open("select IncidID, Type, PersonID, SequenceNo, LastName, FirstName, MiddleName, Grade, "
                          "DutyStation, BadgeNo, UIC from tblPeople where IncidID = ? and Type = 'P' order by "
                          "SequenceNo ASC",
                          id);
        dataVictim->Open("select DD2701, Type, OtherType, " + people +
                             ", DOB, Age2, POB, Remarks, Age1, Sex, Race, Ethnicity, Residency from tblPeople where "
                             "IncidID = ? and Type = 'V' order by SequenceNo ASC",
                         id);
        // The grids are attached only after all seven queries have been opened.
        dbgdOffense->setRecordset(dataOffense.get());
        dbgdEnclosure->setRecordset(dataEnclosure.get());
        dbgdComplainant->setRecordset(dataComplain.get());
        dbgdWitness->setRecordset(dataWitness.get());
        dbgdSuspect->setRecordset(dataSuspect.get());
        dbgdOfficer->setRecordset(dataOfficer.get());
        dbgdVictim->setRecordset(dataVictim.get());
    });
}

// Opens a grid's data control on the report's rows of a table: those that meet the condition, in
// the order of the sort column.
void frmICRAdd::LoadRS(Recordset& data, const QString& table, const QString& sortColumn, const QString& condition) {
    // Table, condition and sort column become part of the SQL text, while the report's id is
    // bound. With "tblOffense", "OffenseNo" and no condition the result is: select * from
    // tblOffense where (IncidId = ?) order by OffenseNo ASC.
    QString sql = "select * from " + table + " where (IncidId = ?)";
    if (!condition.isEmpty())
        sql += " AND (" + condition + ")";
    if (!sortColumn.isEmpty())
        sql += " order by " + sortColumn + " ASC";
    data.Open(sql, {m_incidId});
}

void frmICRAdd::connectRowDialog(DataGrid* grid, const QString& formName, Recordset* data) {
    connect(grid, &DataGrid::BtnClick, this, [this, grid, formName, data] {
        Guarded("ICRAdd - " + grid->objectName() + "_BtnClick", [&] {
            // The column list handed to the dialog depends on the grid: offenses replace the
            // person columns with their own, complainants add LastName to the two, and the other
            // grids use the two as they are.
            QStringList anyOf{"SequenceNo", "SSN"};
            if (grid == dbgdOffense)
                anyOf = {"OffenseNo", "Basis", "OffenseCode", "OffenseDescription"};
            else if (grid == dbgdComplainant)
                anyOf << "LastName";
            const auto counts = [this, grid] {
                // Victims refresh the count in box 15 and witnesses the one in box 16. For the
                // other grids the key -1 finds no box, value() returns null and nothing is set.
                const int box = grid == dbgdVictim ? 15 : grid == dbgdWitness ? 16 : -1;
                if (QLineEdit* count = txtICR.value(box))
                    count->setText(GetNumber(grid == dbgdVictim ? "V" : "W", m_incidId));
            };
            // Box 2 is the start date. It is read at the click, so the dialog gets the date as it
            // stands in the box, saved or not.
            OpenRowDialog(grid, formName, {*data, m_incidNo, m_incidId, this, grid, MaskedText(txtICR1[2])}, anyOf,
                          counts);
        });
    });
}

void frmICRAdd::cmdOffender_Click(int index) {
    // Indexed by button. Position 2 is null because that button runs the spelling check and
    // returns before the table is read.
    static const char* const kForms[] = {"frmDetailAuthor", "frmDVehicle", nullptr, "frmDetailSW", "frmDetailReview"};
    Guarded("ICRAdd - cmdOffender_Click", [&] {
        if (index == 2) {
            DoSpellCheck(txtNarrative);
            return;
        }
        // The report's own dialogs work on this window's recordset object, so that what they save
        // is what this window later compares against.
        OpenIcrDetail(kForms[index], {*m_rs, m_incidNo, m_incidId, this, nullptr, {}});
    });
}

void frmICRAdd::CheckChange(int index) {
    if (m_loading)
        return;
    m_changed = true;
    // Box 1 holds the incident number; an edit there marks the report list as changed besides the
    // report itself.
    if (index == 1)
        gICRListChanged = true;
}

bool frmICRAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNarrative && event->type() == QEvent::FocusIn) {
        // Entering the narrative puts the caret at its start, which also drops any selection left
        // from before. The event then goes on to the text box as usual.
        QTextCursor caret = txtNarrative->textCursor();
        caret.movePosition(QTextCursor::Start);
        txtNarrative->setTextCursor(caret);
    }
    return ProgramDialog::eventFilter(watched, event);
}

void frmICRAdd::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc ends here and does not reach the base class, so the window closes only when
        // DiscardChange lets it.
        DiscardChange();
        return;
    }
    ProgramDialog::keyPressEvent(event);
}

void frmICRAdd::DiscardChange() {
    // Both flags go up before the question is asked. Together they make SavingAtClose false, so a
    // half-typed date or time does not hold the focus, and they let the incident number pass
    // unchecked. They are lowered again when the window stays open.
    m_discarding = true;
    m_closing = true;
    bool close = !m_changed;
    if (!close) {
        close = DiscardConfirmed(nullptr, kHelpId);
        // With no change on record, Form_Unload takes the path that cancels the row's edit instead
        // of calling SaveReport.
        if (close)
            m_changed = false;
    }
    if (close && QueryUnload()) {
        reject();
        return;
    }
    m_closing = false;
    m_discarding = false;
}

bool frmICRAdd::closeBox() {
    // Called without byOk, so a refused incident number gives a message but does not keep the
    // window open.
    return QueryUnload();
}

bool frmICRAdd::QueryUnload(bool byOk) {
    // Form_Unload turns the hourglass off again; the two returns that come before it must do so
    // themselves.
    HourglassOn();
    // Raised before the boxes are checked, which limits the checks to the format: a future start
    // date, or an end before its start, passes now, while an unreadable date still stops a close
    // that saves. When the close does not save, the boxes are not examined at all.
    m_closing = true;
    // A date or time box that holds no date or time keeps the focus, and the editor stays open.
    if (!DateAndTimeBoxesPass()) {
        m_closing = false;
        HourglassOff();
        return false;
    }
    // Remembered because the branch below may change both, and a failed unload has to put them
    // back.
    const bool discarding = m_discarding, saveOnClose = m_saveOnClose;
    if (!m_discarding && !CheckORI()) {
        if (byOk) {
            m_closing = false;
            HourglassOff();
            return false;
        }
        // Cancel and the close box always leave: the report row is left as it was.
        Tell("This report is closed without saving its changes.", "Data Alert");
        // From here the close counts as a discard, so Form_Unload passes by SaveReport and drops
        // the row's edit. An Initial report with a five-character number, left by Cancel, comes
        // this way.
        m_discarding = true;
        m_saveOnClose = false;
    }
    if (!Form_Unload()) {
        // The editor stays open as it was, so that its OK checks the number again.
        m_closing = false;
        m_discarding = discarding;
        m_saveOnClose = saveOnClose;
        return false;
    }
    return true;
}

bool frmICRAdd::Form_Unload() {
    // Display looks at this flag after exec to see whether the unload still has to run. It is set
    // at the start and falls back to false below when the save did not succeed.
    m_unloaded = true;
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    bool saved = true;
    Guarded("ICRAdd - Form_Unload", [&] {
        if (gICREditable) {
            // The box that held the focus runs its check, in closing mode. In a grid the focus
            // only leaves the cell, which the grid takes into its pending row; the row is written
            // below.
            if (DataGrid* grid = GridHolding(focusWidget()))
                grid->setFocus();
            else if (txtICR.value(0)->isEnabled())
                txtICR.value(0)->setFocus();
            // Lets the events of the focus change run first, so that what the box's own check
            // corrects is in place before the save.
            QApplication::processEvents();
        }
        SetHelpID(1000);
        m_closing = true;
        // SaveReport writes the grids' pending rows together with the report row, hence the
        // return. The path below drops the report row's edit and writes the pending rows by
        // themselves.
        if (m_saveOnClose && m_changed) {
            saved = SaveReport();
            return;
        }
        if (m_rs->EditMode())
            m_rs->CancelUpdate();
        if (gICREditable)
            saved = WritePendingRows();
    });
    m_unloaded = saved;
    return saved;
}

DataGrid* frmICRAdd::GridHolding(const QWidget* focus) const {
    for (DataGrid* g : grids())
        if (focus && (g == focus || g->isAncestorOf(focus)))
            return g;
    return nullptr;
}

bool frmICRAdd::WritePendingRows() {
    bool written = true;
    for (DataGrid* g : grids())
        written = g->Update() && written;
    return written;
}

QString frmICRAdd::GetPlace(const QString& code) {
    QString place;
    Guarded("ICRAdd - GetPlace", [&] {
        // Without a location recordset the place stays empty.
        if (gRsLocation)
            place = PlaceOf(*gRsLocation, code);
    });
    return place;
}

QString frmICRAdd::GetUIC(Recordset& rs, const QString& dutyStation) {
    QString uic;
    // The leading :: selects the free function; without it the name would mean this member, whose
    // result is a plain string with no value_or.
    Guarded("ICRAdd - GetUIC", [&] { uic = ::GetUIC(rs, dutyStation).value_or(QString()); });
    return uic;
}
