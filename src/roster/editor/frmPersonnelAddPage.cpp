// The page of the person editor: the person panel, the room of the four register grids under
// their headings, and the OK and Cancel buttons, in one scrolling view.
#include "core/ui/DataGrid.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/editor/headingstrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Gives an indexed control its object name: "txtPerAdd" and 3 make "txtPerAdd_3". The number is
// also the control's place in its list.
QString Indexed(const QString& name, int index) {
    return name + '_' + QString::number(index);
}

// The box limits of txtPerAdd_0 to txtPerAdd_25; box 15 is limited by its key rule.
constexpr int kTextLimits[] = {25, 25, 25, 15, 15, 8,  12, 5, 10, 20, 75, 12, 25,
                               8,  10, 0,  30, 5,  20, 5,  5, 17, 2,  45, 75, 100};

// A row of captions and their controls, left-aligned.
class FieldRow {
public:
    // The row layout has no parent of its own here; addLayout hands it to the panel, so it
    // outlives this helper, which exists only while one row is put together.
    FieldRow(QWidget* parent, QVBoxLayout* panel) : m_parent(parent), m_row(new QHBoxLayout) {
        panel->addLayout(m_row);
    }
    // Each row is written as a temporary, so this runs at the end of its statement, after the last
    // add(). The stretch then takes up the spare width and keeps the controls together at the
    // left.
    ~FieldRow() { m_row->addStretch(); }
    // Returns the row itself so that calls can be chained. An empty caption gets no label, and a
    // width of 0 leaves the control to its own size.
    FieldRow& add(const QString& caption, QWidget* control, int widthTwips = 0) {
        if (!caption.isEmpty())
            m_row->addWidget(new QLabel(caption, m_parent));
        if (widthTwips > 0)
            control->setFixedWidth(Twips(widthTwips));
        m_row->addWidget(control);
        return *this;
    }
    FieldRow& add(QWidget* control) { return add({}, control); }

private:
    QWidget* m_parent;
    QHBoxLayout* m_row;
};

} // namespace

// Builds the page from top to bottom. The person panel and the grid rooms take fraMain as their
// parent, so it has to exist before them, and the order of the calls is the order on the screen.
void frmPersonnelAdd::buildPage() {
    picMain = new QScrollArea(this);
    picMain->setObjectName("picMain");
    // The page scrolls to the control that takes the focus; it takes none itself.
    picMain->setFocusPolicy(Qt::NoFocus);
    picMain->verticalScrollBar()->setObjectName("VScroll1");
    picMain->horizontalScrollBar()->setObjectName("HScroll1");
    // The page is as wide as its contents need, and as the window when that is wider.
    picMain->setWidgetResizable(true);
    // Made without a parent; setWidget at the end gives it to the scroll area, which owns it from
    // then on.
    fraMain = new QWidget;
    fraMain->setObjectName("fraMain");
    auto* page = new QVBoxLayout(fraMain);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(picMain);

    page->addWidget(personPanel());
    // The last argument picks the side label: -1 for none, otherwise the index in the label's
    // SSPanel1 name.
    dbgdVehicles = gridRoom(page, "Label2", -1);
    dbgdWeapons = gridRoom(page, "Label3", -1);
    dbgdTraffic = gridRoom(page, "Label4", 5);
    dbgdInterview = gridRoom(page, "Label1", 0);
    // gridRoom appended the strips in page order: Label2, Label3, Label4, Label1. After sorting,
    // an index follows the name instead: headings[0] is Label1 over the interviews, headings[1]
    // the vehicles, headings[2] the weapons and headings[3] the traffic grid.
    std::sort(headings.begin(), headings.end(),
              [](const HeadingStrip* a, const HeadingStrip* b) { return a->objectName() < b->objectName(); });

    cmdOK = MakePictureButton(fraMain, "cmdOK", ButtonFace::OK);
    cmdCancel = MakePictureButton(fraMain, "cmdCancel", ButtonFace::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    page->addLayout(buttons);
    // Takes the spare height when the window is taller than the contents, so that the rooms are
    // not pulled apart.
    page->addStretch();
    picMain->setWidget(fraMain);
}

// Sets the window's width so that the page needs no sideways scrolling where the screen allows it;
// the height stays. The width comes from the minimum widths of the contents, and
// RegisterGrid::ShowColumns raises those of the grids, so a call before the grids are loaded would
// measure too narrow a page.
void frmPersonnelAdd::FitToPage() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int page = fraMain->minimumSizeHint().width() + picMain->verticalScrollBar()->sizeHint().width() +
                     2 * picMain->frameWidth();
    // resize() counts without the window frame, so the frame is taken off the screen's width. With
    // a page of 1300, a screen of 1280 and a frame of 16 the window becomes 1264 wide. Without a
    // screen there is no cap.
    const int frame = frameGeometry().width() - geometry().width();
    resize(screen ? std::min(page, screen->availableGeometry().width() - frame) : page, height());
}

// Lays out one grid with its heading strip above it and, if asked for, a label at its left.
// Besides returning the grid it appends the strip to headings and may set SSPanel1_0, or
// SSPanel1_5 together with sPoint.
DataGrid* frmPersonnelAdd::gridRoom(QVBoxLayout* page, const QString& heading, int panelIndex) {
    auto* room = new QFrame(fraMain);
    auto* layout = new QHBoxLayout(room);
    layout->setContentsMargins(0, 0, 0, 0);
    if (panelIndex >= 0) {
        auto* side = new QLabel(room);
        side->setObjectName(Indexed("SSPanel1", panelIndex));
        side->setFrameShape(QFrame::Panel);
        side->setFrameShadow(QFrame::Raised);
        side->setWordWrap(true);
        side->setFixedWidth(Twips(1100));
        (panelIndex == 0 ? SSPanel1_0 : SSPanel1_5) = side;
        if (panelIndex == 5) {
            // The citation points beside their panel.
            auto* panel = new QVBoxLayout;
            // The label takes the spare height, which leaves the points line at its own height
            // below it.
            panel->addWidget(side, 1);
            auto* points = new QHBoxLayout;
            points->addWidget(new QLabel("Pts:", room));
            sPoint = new QLabel(room);
            sPoint->setObjectName("sPoint");
            sPoint->setFrameShape(QFrame::Panel);
            sPoint->setFrameShadow(QFrame::Sunken);
            points->addWidget(sPoint, 1);
            panel->addLayout(points);
            layout->addLayout(panel);
        } else {
            layout->addWidget(side);
        }
    }
    auto* column = new QVBoxLayout;
    auto* grid = new DataGrid(room);
    grid->setFixedHeight(Twips(1500));
    auto* strip = new HeadingStrip(grid, room);
    strip->setObjectName(heading);
    // Set before any text arrives: the name labels that setText makes later inherit this font, and
    // the strip takes its minimum height from the first of them.
    strip->setFont(QFont("Courier New", 8));
    headings << strip;
    column->addWidget(strip);
    EnterMovesOn(grid);
    column->addWidget(grid);
    layout->addLayout(column, 1);
    page->addWidget(room);
    return grid;
}

// Makes all the controls first, in index order, and only then places them, because the rows and
// the tab order pick them by index in a different sequence. ReadDataToControls and WriteBackData
// use the same indexes, so a control that changes its index must change there too.
QWidget* frmPersonnelAdd::personPanel() {
    auto* p = new QFrame(fraMain);
    p->setFrameShape(QFrame::Box);
    auto* panel = new QVBoxLayout(p);
    // The count must match the entries of kTextLimits, which is read at each index; a 27th box
    // would read past its end.
    for (int i = 0; i < 26; ++i) {
        auto* box = new QLineEdit(p);
        box->setObjectName(Indexed("txtPerAdd", i));
        if (kTextLimits[i] > 0)
            box->setMaxLength(kTextLimits[i]);
        txtPerAdd << box;
    }
    for (int i = 0; i < 5; ++i) {
        auto* box = new QLineEdit(p);
        box->setObjectName(Indexed("txtICR1", i));
        box->setFixedWidth(Twips(1300));
        txtICR1 << box;
    }
    for (int i = 0; i < 6; ++i) {
        auto* combo = new QComboBox(p);
        combo->setObjectName(Indexed("cmbPerAdd", i));
        // Typable from the start, so that its text box stands next to it in the tab order.
        combo->setEditable(true);
        cmbPerAdd << combo;
    }
    // The place of a caption is stored data: LoadCode and Code in the person's row count from 1,
    // so "Navy" at index 1 is code 2. Reordering the captions would change what existing rows
    // mean; a new one belongs at the end.
    const auto group = [p](const QString& caption, const QString& name, const QStringList& captions,
                           QList<QCheckBox*>& boxes) {
        auto* frame = new QGroupBox(caption, p);
        auto* layout = new QGridLayout(frame);
        for (int i = 0; i < captions.size(); ++i) {
            auto* box = new QCheckBox(captions[i], frame);
            box->setObjectName(Indexed(name, i));
            // Three boxes to a row: index 3, "Marine Corps", goes to row 1, column 0.
            layout->addWidget(box, i / 3, i % 3);
            boxes << box;
        }
        return std::pair{frame, layout};
    };
    auto [branch, branchLayout] = group("Branch of Service", "chkBranch",
                                        {"Army", "Navy", "Air Force", "Marine Corps", "C.G.", "Other"}, chkBranch);
    // The six branch boxes fill rows 0 and 1, so the text box for the other branch goes below them
    // in row 2, across all three columns.
    txtPerAdd[6]->setParent(branch);
    branchLayout->addWidget(txtPerAdd[6], 2, 0, 1, 3);
    QGroupBox* status = group("Status", "chkStatus",
                              {"Reg (active)", "Reserve", "Retired", "Nat'l Guard", "Family memb.", "Civilian Emp.",
                               "Civilian (no gov.aff)"},
                              chkStatus)
                            .first;
    cmdPrint = new QPushButton("&Print", p);
    cmdPrint->setObjectName("cmdPrint");

    FieldRow(p, panel)
        .add("Last name", txtPerAdd[0], 2200)
        .add("First", txtPerAdd[1], 2000)
        .add("Middle", txtPerAdd[2], 1600);
    FieldRow(p, panel)
        .add("SSN/Alien reg#", txtPerAdd[3], 1600)
        .add("Grade", txtPerAdd[4], 1000)
        .add("Rate", txtPerAdd[5], 900);
    FieldRow(p, panel).add(branch).add(status);
    FieldRow(p, panel)
        .add("Duty station/Employer (Department, Command, Division, Unit)", cmbPerAdd[0], 4200)
        .add("UIC/RUC", txtPerAdd[7], 800);
    FieldRow(p, panel).add("Badge #", txtPerAdd[8], 1200).add("Work telephone", txtPerAdd[9], 1800);
    FieldRow(p, panel).add("Address:", txtPerAdd[10], 4200).add("Home phone:", txtPerAdd[11], 1400);
    FieldRow(p, panel)
        .add("City:", txtPerAdd[12], 2200)
        .add("State:", txtPerAdd[13], 900)
        .add("Zip:", txtPerAdd[14], 1100);
    // The date boxes stand at the row ends from here on. Their indexes are tied to the columns
    // DOB, Exp_Date, ARR_DATE, DEP_DATE and ANN_DATE, in that order from 0 to 4.
    FieldRow(p, panel)
        .add("Resident status:", cmbPerAdd[1], 1700)
        .add("# of  dep.", txtPerAdd[15], 700)
        .add("DOB:", txtICR1[0]);
    FieldRow(p, panel)
        .add("Alias (AKA):", txtPerAdd[16], 2400)
        .add("Hair:", txtPerAdd[17], 700)
        .add("Expiration:", txtICR1[1]);
    FieldRow(p, panel)
        .add("POB:", txtPerAdd[18], 1800)
        .add("Sex:", cmbPerAdd[2], 1320)
        .add("Eyes:", cmbPerAdd[3], 900)
        .add("Arrival:", txtICR1[2]);
    FieldRow(p, panel)
        .add("Race:", cmbPerAdd[4], 3000)
        .add("Height:", txtPerAdd[19], 700)
        .add("Departure:", txtICR1[3]);
    FieldRow(p, panel)
        .add("Ethnicity", cmbPerAdd[5], 1700)
        .add("Weight:", txtPerAdd[20], 700)
        .add("Anniversary:", txtICR1[4]);
    FieldRow(p, panel)
        .add("License #:", txtPerAdd[21], 2000)
        .add("State issued:", txtPerAdd[22], 500)
        .add("Marks/tatoos:", txtPerAdd[23], 3000);
    FieldRow(p, panel).add("Auto Ins:", txtPerAdd[24], 4000).add(cmdPrint);
    FieldRow(p, panel).add("Other info:", txtPerAdd[25], 7000);

    // Tab order: the write order of the fields.
    QList<QWidget*> order;
    // Both ends are included: text(7, 14) adds eight boxes.
    const auto text = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            order << txtPerAdd[i];
    };
    text(0, 5);
    for (QCheckBox* box : chkBranch)
        order << box;
    order << txtPerAdd[6];
    for (QCheckBox* box : chkStatus)
        order << box;
    order << cmbPerAdd[0];
    text(7, 14);
    // These rows mix combos, text boxes and dates, so they are listed one by one, left to right,
    // row after row.
    order << cmbPerAdd[1] << txtPerAdd[15] << txtICR1[0] << txtPerAdd[16] << txtPerAdd[17] << txtICR1[1]
          << txtPerAdd[18] << cmbPerAdd[2] << cmbPerAdd[3] << txtICR1[2] << cmbPerAdd[4] << txtPerAdd[19] << txtICR1[3]
          << cmbPerAdd[5] << txtPerAdd[20] << txtICR1[4];
    text(21, 25);
    order << cmdPrint;
    // setTabOrder puts the second widget right after the first, so the pairs have to run from the
    // front of the list; linking a later pair first could tear the chain apart.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    return p;
}
