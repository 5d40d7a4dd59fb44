#include "roster/editor/frmPersonnelAdd.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/rights.h"
#include "core/ui/discardquestion.h"
#include "core/ui/DataGrid.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/ListWindow.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/printstate.h"
#include "roster/deleteperson.h"
#include "roster/editor/headingstrip.h"
#include "roster/editor/lastindexgroup.h"
#include "roster/rosterprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>

namespace {

constexpr int kHelpId = 4412;

// The texts above and beside the register grids, without and with large fonts; each name of a
// heading stands over its column.
struct Heading {
    const char* normal;
    const char* large;
};
// Label1 (interviews), Label2 (vehicles), Label3 (weapons), Label4 (citations).
const Heading kHeadings[] = {
    {" Date            Time      Situation                                            Location ",
     " Date                Time       Situation                                                       Location "},
    {" Plate         State   Make             Model            Year      Color    Decal       Expires",
     " Plate           State    Make                Model                Year       Color     Decal         Expires"},
    {" Registration #            Date             Description                           Serial #",
     " Registration #               Date                 Description                                   Serial #"},
    {" Date            Time      Citation #      Offense                    Location                  Points",
     " Date                Time      Citation #        Offense                          Location                       "
     " "
     "Points"},
};
constexpr Heading kCitationsPanel{"    TRAFFIC     CITATIONS", "     TRAFFIC       CITATIONS"};
constexpr Heading kInterviewsPanel{"     FIELD       INTERVIEW", "       FIELD          INTERVIEW"};

QString Text(const Heading& heading) {
    return gLargeFont ? heading.large : heading.normal;
}

// A register window reads the flag "read the owner row again" as its property m_bRefreshData2.
void RequestOwnerRefresh(const QString& formName) {
    if (ListWindow* window = OpenListWindow(formName))
        window->setProperty("m_bRefreshData2", true);
}

} // namespace

const QStringList frmPersonnelAdd::kCallers = {"frmPerson",  "frmHousing", "frmVehicle",
                                               "frmTraffic", "frmWeapon",  "frmInterview"};

frmPersonnelAdd::frmPersonnelAdd(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPersonnelAdd");
    setWindowTitle("PERSONNEL / HOUSING / VEHICLES / WEAPONS / CITATIONS / INTERVIEWS");
    setHelpId(kHelpId);
    buildPage();
    registerGrids = {new RegisterGrid(RegisterGrid::Vehicles, dbgdVehicles, m_gridsState, this),
                     new RegisterGrid(RegisterGrid::Weapons, dbgdWeapons, m_gridsState, this),
                     new RegisterGrid(RegisterGrid::Traffic, dbgdTraffic, m_gridsState, this),
                     new RegisterGrid(RegisterGrid::Interview, dbgdInterview, m_gridsState, this)};
    registerGrids[RegisterGrid::Traffic]->rowsChanged = [this] { SetPts(); };
    resize(Twips(9900), Twips(6495));
    setCancelButton(cmdCancel);
    ConnectInputs();
    ConnectGroups();
    SetUpCombos();
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_bOK = true;
        if (FieldCheck::Passes(this))
            Close(true);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Discard(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // The close writes the row being typed in a grid.
    for (DataGrid* g : grids()) {
        g->KeepPendingFor(cmdOK);
        g->KeepPendingFor(cmdCancel);
    }
}

frmPersonnelAdd::~frmPersonnelAdd() = default;

QList<DataGrid*> frmPersonnelAdd::grids() const {
    return {dbgdVehicles, dbgdWeapons, dbgdTraffic, dbgdInterview};
}

void frmPersonnelAdd::Display(Recordset& rs, int addflag, int nPersonnel, const QString& sPID) {
    m_rs = &rs;
    m_addflag = addflag;
    m_nPersonnel = nPersonnel;
    m_sPID = sPID;
    m_gridsState = {sPID, false, false};
    Form_Load();
    exec();
    // The program quitting ends the window without a close request: it unloads as by the close box.
    if (!m_unloaded)
        Form_Unload();
}

void frmPersonnelAdd::Form_Load() {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    Guarded("PersonnelAdd - Form_Load", [this] {
        for (QLineEdit* box : txtICR1)
            SetDateMask(box);
        for (RegisterGrid* g : registerGrids)
            g->ClearTyped();
        m_bFirstTime = true;
        SetLargeFont();
        m_command.clear();
        Recordset command("SELECT DUTYSTN, UIC FROM COMMAND ORDER BY DUTYSTN");
        for (int r = 0; r < command.RecordCount(); ++r)
            m_command.append({NullToEmpty(command.ValueAt(r, 0)), NullToEmpty(command.ValueAt(r, 1))});
        // The vehicle grid's lists: the makes and the colour codes.
        QStringList makes, colors;
        Recordset make("SELECT MAKE FROM tblTypeMake ORDER BY MAKE");
        for (int r = 0; r < make.RecordCount(); ++r)
            makes << NullToEmpty(make.ValueAt(r, 0));
        Recordset color("SELECT CODE, Description FROM tblTypeColor ORDER BY CODE");
        for (int r = 0; r < color.RecordCount(); ++r)
            colors << NullToEmpty(color.ValueAt(r, 0));
        registerGrids[RegisterGrid::Vehicles]->SetLists(makes, colors);
    });
    SetDataControl();
    FillCombos();
    FitToPage();
    CenterForm(this);
}

// The person's register rows, newest first, and the citation points.
void frmPersonnelAdd::SetDataControl() {
    for (RegisterGrid* g : registerGrids)
        Guarded("PersonnelAdd - LoadRS", [g] { g->LoadRS(true); });
    SetPts();
}

void frmPersonnelAdd::SetPts() {
    Guarded("frmPersonnelAdd - SetPts",
            [this] { sPoint->setText(PointsTotal(registerGrids[RegisterGrid::Traffic]->data())); });
}

void frmPersonnelAdd::SetLargeFont() {
    for (int i = 0; i < headings.size(); ++i)
        headings[i]->setText(Text(kHeadings[i]));
    SSPanel1_5->setText(Text(kCitationsPanel));
    SSPanel1_0->setText(Text(kInterviewsPanel));
}

void frmPersonnelAdd::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // The page scrolls inside the window, which the user may size.
    setMinimumSize(Twips(3000), Twips(2000));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_bFirstTime)
        Form_Activate();
}

// The first activation, once: later ones come back from the row dialogs and keep the entries.
void frmPersonnelAdd::Form_Activate() {
    Guarded("PersonnelAdd - Form_Activate", [this] {
        setButtonP();
        if (m_nPersonnel >= 0 && m_nPersonnel < kCallers.size())
            ReadDataToControls(*m_rs);
        registerGrids[RegisterGrid::Vehicles]->ClearNewMakes();
    });
    m_bChanged = false;
    m_bFirstTime = false;
    m_bOK = true;
}

void frmPersonnelAdd::setButtonP() {
    const bool noDelete = gPermEnclosure.mid(1, 1) == "f";
    const bool noAdd = gPermEnclosure.left(1) == "f";
    for (DataGrid* g : grids()) {
        if (noDelete)
            g->setAllowDelete(false);
        else if (noAdd)
            g->setAllowAddNew(false);
    }
}

void frmPersonnelAdd::CheckChange() {
    m_bChanged = true;
}

bool frmPersonnelAdd::eventFilter(QObject* watched, QEvent* event) {
    // Esc in a combo closes the editor as Cancel does.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

bool frmPersonnelAdd::closeBox() {
    return FieldCheck::Passes(this) && Form_Unload();
}

void frmPersonnelAdd::Close(bool save) {
    if (Form_Unload())
        done(save ? Accepted : Rejected);
}

void frmPersonnelAdd::Discard() {
    bool registered = false;
    for (DataGrid* g : grids())
        registered = registered || g->Rows() > 0 || g->DataChanged();
    const bool newPerson = m_addflag == 1;
    const bool typed = m_bChanged || (newPerson && registered);
    if (typed && !DiscardConfirmed(this, helpId()))
        return;
    m_bOK = false;
    if (!Form_Unload())
        return;
    if (typed && newPerson) {
        Roster::DeletePerson(*m_rs);
        ReloadCaller();
        MarkRosterWindows();
    }
    done(Rejected);
}

bool frmPersonnelAdd::Form_Unload() {
    // A grid that holds the focus takes the cell being typed into its pending row.
    if (DataGrid* grid = GridHolding(focusWidget())) {
        grid->setFocus();
        QApplication::processEvents();
    }
    SetHelpID(1000);
    if (!SaveData())
        return false;
    m_unloaded = true;
    m_command.clear();
    MarkRegisterWindows();
    return true;
}

DataGrid* frmPersonnelAdd::GridHolding(const QWidget* focus) const {
    for (DataGrid* g : grids())
        if (focus && (g == focus || g->isAncestorOf(focus)))
            return g;
    return nullptr;
}

bool frmPersonnelAdd::SaveData() {
    bool closing = true;
    if (m_bOK && m_bChanged) {
        closing = SavePerson();
        MarkRosterWindows();
    } else {
        Guarded("PersonnelAdd - SaveData", [this] {
            if (m_rs->EditMode())
                m_rs->CancelUpdate();
        });
        closing = WritePendingRows();
    }
    if (closing)
        m_bChanged = false;
    return closing;
}

// No message box opens while the transaction holds the write lock: the conflict answers come
// after the rollback, and an overwrite repeats the whole transaction.
bool frmPersonnelAdd::SavePerson() {
    RecordConflict answer(*m_rs, helpId(), "PersonnelAdd - WriteBackData");
    answer.refreshList = [this] { ReloadCaller(); };
    answer.around = [this](const std::function<void()>& write) { WriteWithPendingRows(grids(), write); };
    switch (answer.Write([this] { WriteBackData(*m_rs); })) {
    case RecordConflict::Outcome::Deleted:
        m_rowGone = true;
        return true;
    case RecordConflict::Outcome::TheirsKept:
        // The other user's row stays; the grids' rows are still the user's.
        return WritePendingRows();
    case RecordConflict::Outcome::Locked:
    case RecordConflict::Outcome::Failed:
        return false;
    default:
        return true;
    }
}

bool frmPersonnelAdd::WritePendingRows() {
    bool written = true;
    for (DataGrid* g : grids())
        written = g->Update() && written;
    return written;
}

// The calling window shows its rows again after its row was deleted by another user; the editor's
// recordset (the caller's) has been requeried already.
void frmPersonnelAdd::ReloadCaller() {
    if (m_nPersonnel < 0 || m_nPersonnel >= kCallers.size())
        return;
    const QString caller = kCallers[m_nPersonnel];
    if (m_nPersonnel < 2) {
        if (ListWindow* window = OpenListWindow(caller))
            window->RefreshGrid();
        return;
    }
    ReadListAgain(caller);
}

// After a save: the other open roster windows read their rows again at their next activation.
void frmPersonnelAdd::MarkRosterWindows() {
    for (int n = 0; n < kCallers.size(); ++n) {
        if (n == m_nPersonnel)
            continue;
        if (n < 2)
            RequestListRefresh(kCallers[n]);
        else
            RequestOwnerRefresh(kCallers[n]);
    }
}

// On closing, saved or not: the open register windows read their lists again; the citations
// window not while its citation dialog is open.
void frmPersonnelAdd::MarkRegisterWindows() {
    RequestListRefresh("frmWeapon");
    RequestListRefresh("frmVehicle");
    if (!FormOpened("frmAddTraffic"))
        RequestListRefresh("frmTraffic");
    RequestListRefresh("frmInterview");
}

void frmPersonnelAdd::cmdPrint_Click() {
    Guarded("PersonnelAdd - cmdprint_Click", [this] {
        gTotalPages = 0;
        m_bOK = true;
        if (!SaveData())
            return;
        if (m_rowGone) {
            Close(false);
            return;
        }
        PreviewPersonnelDataSheet(m_sPID.toLongLong());
    });
}
