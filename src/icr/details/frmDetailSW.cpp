#include "icr/details/frmDetailSW.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/details/StatementDialog.h"
#include "icr/list/setscreen.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int kSWHelpId = 4372;
constexpr int kStatementColumn = 5;

// The grid shows the type's description in place of its letter and an "x" for a document kept;
// the button columns and the last column hold no text. PersonID comes last, hidden.
const QString kPeopleSql = QStringLiteral(
    "SELECT DISTINCT t.Description AS Type, p.SequenceNo, p.LastName, p.FirstName, p.Grade, '' AS Statement, "
    "CASE WHEN p.StatementYes THEN 'x' ELSE '' END AS StatementYes, '' AS Waiver, "
    "CASE WHEN p.WaiverYes THEN 'x' ELSE '' END AS WaiverYes, '' AS xx, p.PersonID "
    "FROM tblPeople p INNER JOIN tblTypePeople t ON p.Type = t.Type WHERE p.IncidID = ? "
    "ORDER BY t.SortOrder, p.SequenceNo");

// The shown columns, in the order of the SELECT: field, width in millimetres and caption.
struct SWColumn {
    const char* field;
    double width;
    const char* caption;
};
// The type column is as wide as its longest type, "Offender/Suspect".
constexpr SWColumn kSWColumns[] = {{"Type", 30.00, "Type"},          {"SequenceNo", 9.53, "#"},
                               {"LastName", 23.02, "Last Name"}, {"FirstName", 20.00, "First Name"},
                               {"Grade", 20.90, "Grade/Rank"},   {"Statement", 18.20, "Statement"},
                               {"StatementYes", 5.03, ""},       {"Waiver", 21.43, "Waiver"},
                               {"WaiverYes", 5.56, ""},          {"xx", 2.20, ""}};
constexpr double kSWTwipsPerMm = 1440 / 25.4;

} // namespace

frmDetailSW::frmDetailSW(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmDetailSW");
    setHelpId(kSWHelpId);
    setResetsHelpOnClose(true);
    dbgdSW = new DataGrid(this);
    dbgdSW->setObjectName("dbgdSW");
    dbgdSW->setGeometry(Twips(120), Twips(120), Twips(9480), Twips(3600));
    dbgdSW->setAnswers(kSWHelpId, "DetailSW - dbgdSW");
    // Every key is dropped, so no cell can be typed into and no mark changed.
    connect(dbgdSW, &DataGrid::KeyPress, this, [](QKeyEvent*, bool& drop) { drop = true; });
    connect(dbgdSW, &DataGrid::BtnClick, this, [this] { dbgdSW_BtnClick(); });
    // Nothing is saved here: OK, Esc and the close box close it alike.
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(4252), Twips(3840), Twips(1215), Twips(435));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(Twips(9720), Twips(4395));
}

frmDetailSW::~frmDetailSW() = default;

void frmDetailSW::Display(const QString& sNo, qint64 incidId) {
    m_sNo = sNo;
    m_incidId = incidId;
    HourglassOn();
    CenterForm(this);
    setWindowTitle("STATEMENTS / WAIVERS - " + sNo);
    Guarded("DetailSW - Form_Load", [this] { Form_Load(); });
    ::setScreen(this);
    dbgdSW->setAllowAddNew(false);
    dbgdSW->setAllowDelete(false);
    dbgdSW->setAllowUpdate(false);
    HourglassOff();
    exec();
}

void frmDetailSW::Form_Load() {
    m_people = std::make_unique<Recordset>(kPeopleSql, QVariantList{m_incidId});
    dbgdSW->setRecordset(m_people.get());
    // The design keeps the buttons under their headings when the grid reads the people again.
    QList<DataGrid::DesignColumn> design;
    for (int i = 0; i < int(std::size(kSWColumns)); ++i) {
        design.append({kSWColumns[i].field, int(kSWColumns[i].width * kSWTwipsPerMm)});
        dbgdSW->setCaption(i, kSWColumns[i].caption);
    }
    dbgdSW->setDesign(design);
    dbgdSW->setButtonColumn(kStatementColumn);
    dbgdSW->setButtonColumn(kStatementColumn + 2);
}

void frmDetailSW::dbgdSW_BtnClick() {
    Guarded("DetailSW - dbgdSW_BtnClick", [this] {
        const int column = dbgdSW->currentIndex().column();
        const qint64 personId = dbgdSW->value("PersonID").toLongLong();
        StatementDialog target(column == kStatementColumn ? kStatementDesign : kWaiverDesign, this);
        target.SetPerson(NullToEmpty(dbgdSW->value("Type")) +
                             " #: " + TrimBlanks(NullToEmpty(dbgdSW->value("SequenceNo"))),
                         NullToEmpty(dbgdSW->value("Grade")) + " " + NullToEmpty(dbgdSW->value("FirstName")) + " " +
                             NullToEmpty(dbgdSW->value("LastName")));
        dbgdSW->setCurrentIndex(dbgdSW->model()->index(dbgdSW->currentIndex().row(), 0));
        // The grid's rows are a join and cannot be written: the dialog keeps the person's own row.
        Recordset person(
            "SELECT PersonID, Statement, StatementYes, Waiver, WaiverYes FROM tblPeople WHERE PersonID = ?",
            {personId});
        target.Display(person, m_sNo);
        m_people->Requery();
        dbgdSW->refresh();
    });
}
