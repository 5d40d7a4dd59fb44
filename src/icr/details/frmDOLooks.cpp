/*
 * Presents a person's description as groups of check boxes on one large panel, built from the
 * table in Groups(). The constructor creates the groups, fitColumns widens them to the font, and
 * sizeForScreen then shows the panel whole or in a scrolling view, using the width that fitColumns
 * worked out. Form_Load, ReadDataToControls and WriteBackData go through the same list of groups,
 * so the table also determines which database columns are read and written. The description of
 * marks belongs to no group and is handled beside the one whose column is "Marks".
 */
#include "icr/details/frmDOLooks.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/twips.h"
#include "icr/details/ChoiceOnlyList.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The panel and the viewport it scrolls in, in twips.
constexpr int kPanelWidth = 12050;
constexpr int kPanelHeight = 7155;
// This must equal the left edge given for the Dress group in Groups(), since fitColumns recognizes
// that column by it when it moves the marks description.
constexpr int kDressLeft = 8160;
constexpr int kViewLeft = 150;
constexpr int kViewTop = 60;
constexpr int kViewWidth = 8145;
constexpr int kViewHeight = 6075;
// Up to this screen width the panel does not fit and scrolls.
constexpr int kNarrowScreen = 12600;
constexpr int kButtonWidth = 1215;
// The frame number of the Marks entry in Groups(); the constructor adds the marks description
// right after the group that carries it.
constexpr int kMarksGroup = 6;

// The table is built at the first call and kept. Its order is the Tab order of the groups. The
// names matter too: the constructor looks for the first box of a group under "chk", the name and
// "_0".
const QList<DescriptionGroupSpec>& Groups() {
    static const QList<DescriptionGroupSpec> groups = {
        {"Hair",
         "Hair",
         1,
         120,
         480,
         1200,
         2,
         true,
         true,
         {"Unknown", "Bald", "Receding", "Short", "Collar", "Shoulder", "Long", "Coarse", "Fine", "Thick", "Thinning",
          "Wiry", "Other:"}},
        {"HairStyle",
         "Hair style",
         0,
         1380,
         480,
         1320,
         2,
         true,
         true,
         {"Unknown", "Afro", "Braided", "Bushy", "Crewcut", "Greasy", "Recruit", "Ponytail", "Processed", "Straight",
          "Curly", "Wig", "Part L/R", "Dreadlocks", "Cornrow", "Other:"}},
        {"FacialHair",
         "Facial Hair",
         2,
         2760,
         480,
         1260,
         3,
         true,
         true,
         {"Unknown", "Clean", "Medium", "Mustache", "Goatee", "Lower Lip", "Beard", "Sideburns", "Unshaven", "Other:"}},
        {"Build", "Build", 3, 2760, 3960, 1260, 0, true, false, {"Unknown", "Thin", "Medium", "Heavy", "Muscular"}},
        {"Complexion",
         "Complexion",
         4,
         4080,
         480,
         1260,
         2,
         true,
         true,
         {"Unknown", "Light", "Medium", "Dark", "Freckled", "Tanned", "Acne", "Pocked", "Ruddy", "Clear", "Other:"}},
        {"Appearance",
         "Appearance",
         5,
         5400,
         480,
         1320,
         3,
         true,
         true,
         {"Unknown", "Dirty", "Disguised", "Flashy", "Military", "Unkempt", "Odorous", "Neat", "Cap/Hat", "Sunglasses",
          "Glasses", "Gloves", "Mask", "Other:"}},
        {"Marks", "Marks", 6, 6780, 480, 1320, 3, true, false, {"Unknown", "Tattoo", "Scar", "Mark"}},
        {"Location",
         "Location",
         7,
         6780,
         2100,
         1320,
         3,
         false,
         true,
         {"Eye", "Face", "Scalp", "Teeth", "Hand", "Foot", "Leg", "Arm", "Shoulder", "Hip", "Stomach", "Chest", "Back",
          "Neck", "Buttocks", "Other:"}},
        {"Dress",
         "Dress",
         8,
         8160,
         1200,
         1200,
         3,
         true,
         true,
         {"Unknown", "Gang", "Cam'flage", "Swimwear", "Western", "Ragged", "Athletic", "Business", "Navy", "Air Force",
          "Army", "Marine", "Coast Gd", "Police", "Naked", "Casual", "Other:"},
         8},
        {"Speech",
         "Speech",
         9,
         9420,
         1200,
         1140,
         2,
         true,
         true,
         {"Unknown", "Accent", "Lisp", "Loud", "Mumbles", "Quiet", "Rapid", "Slow", "Stutters", "Other:"}},
        {"Hands", "Hands", 10, 9540, 4740, 1020, 0, true, false, {"Unknown", "Right", "Left", "Ambidex."}},
        {"Demeanor",
         "Demeanor",
         11,
         10650,
         1200,
         1320,
         3,
         true,
         true,
         {"Unknown", "Angry", "Apologetic", "Calm", "Disordered", "Irrational", "Nervous", "Polite", "Competent",
          "Stupor", "Violent", "Obscene", "Talkative", "Other:"}},
    };
    return groups;
}

QLineEdit* HeadingBox(QWidget* parent, const QString& name, int left, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFrame(false);
    // The heading takes the focus by a click but is passed over by Tab.
    box->setFocusPolicy(Qt::ClickFocus);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setGeometry(Twips(left), Twips(240), Twips(width), Twips(240)); // above the frames
    return box;
}

} // namespace

frmDOLooks::frmDOLooks(QWidget* parent)
    : ICRDetailDialog("DOLooks", "SUSPECT/ARRESTEE DESCRIPTION - ", 4363, Kind::Sub, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    fraMain = new QFrame(Picture1);
    fraMain->setObjectName("fraMain");
    fraMain->setGeometry(0, 0, Twips(kPanelWidth), Twips(kPanelHeight));

    txtLooks_10 = HeadingBox(fraMain, "txtLooks_10", 180, 3075);
    txtLooks_11 = HeadingBox(fraMain, "txtLooks_11", 3360, 4500);
    txtLooks_11->setAlignment(Qt::AlignRight);
    watch(txtLooks_10);
    watch(txtLooks_11);

    QWidget* previous = nullptr;
    // Links the last input of the previous piece to the first of the next one and remembers where
    // the new piece ends. The order inside a group is not set here. A single control is passed as
    // both first and last.
    const auto chain = [this, &previous](QWidget* first, QWidget* last) {
        if (previous)
            setTabOrder(previous, first);
        previous = last;
    };
    for (const DescriptionGroupSpec& spec : Groups()) {
        m_groups.push_back(std::make_unique<DescriptionGroup>(*this, fraMain, spec));
        QWidget* first = fraMain->findChild<QWidget*>("chk" + spec.name + "_0");
        chain(first, m_groups.back()->lastInput());
        // The marks description is made inside the loop so that Tab reaches it after the marks and
        // before the location boxes.
        if (spec.frame == kMarksGroup) {
            lblDesc = new QLabel("Description of identifying marks", fraMain);
            QFont bold = lblDesc->font();
            bold.setBold(true);
            lblDesc->setFont(bold);
            lblDesc->move(Twips(kDressLeft), Twips(600));
            lblDesc->adjustSize();
            txtDesc = new QLineEdit(fraMain);
            txtDesc->setObjectName("txtDesc");
            txtDesc->setGeometry(Twips(kDressLeft), Twips(840), Twips(3735), Twips(315));
            txtDesc->setMaxLength(50);
            watch(txtDesc);
            chain(txtDesc, txtDesc);
        }
    }
    chain(cmdOK, cmdOK);
    chain(cmdCancel, cmdCancel);
    // The groups and the marks description must exist by now, and sizeForScreen below needs the
    // panel width that this call sets.
    fitColumns();

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    // The panel follows a dragged thumb only when it is let go.
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setTracking(false);
        // Both bars count in twips. Raising a value moves the panel left or up behind Picture1,
        // which clips it.
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { fraMain->move(-Twips(HScroll1->value()), -Twips(VScroll1->value())); });
    }
    // The signal comes from the whole application, so showInView has to sort out controls that are
    // not on the panel. Naming this dialog as context ends the connection when the dialog is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showInView(now); });
    const QScreen* screen = QGuiApplication::primaryScreen();
    // If no screen is known, the limit itself is passed; it is not greater than kNarrowScreen, so
    // the scrolling layout is used.
    sizeForScreen(screen ? ToTwips(screen->geometry().width()) : kNarrowScreen);
}

// A control of the panel that takes the focus is scrolled into the view.
void frmDOLooks::showInView(QWidget* control) {
    // The scroll bars are hidden when the whole panel fits, and then there is nothing to follow.
    // OK and Cancel lie outside the panel and are left out as well.
    if (!control || !fraMain->isAncestorOf(control) || !VScroll1->isVisible())
        return;
    // A check box may sit inside a group's frame, so its position is converted to panel
    // coordinates before it is compared with the scroll values.
    const QRect at(control->mapTo(fraMain, QPoint()), control->size());
    // Scrolls no further than needed. With the bar at 0 and a view of 8145, a control from 8160 to
    // 9360 ends past the view, so the bar goes to 9360 - 8145 = 1215. For a control larger than
    // the view, the minimum chooses its start. Setting the bar moves the panel through its
    // valueChanged signal.
    const auto follow = [](QScrollBar* bar, int from, int to, int view) {
        if (from < bar->value())
            bar->setValue(from);
        else if (to > bar->value() + view)
            bar->setValue(std::min(from, to - view));
    };
    follow(HScroll1, ToTwips(at.left()), ToTwips(at.right()), ToTwips(Picture1->width()));
    follow(VScroll1, ToTwips(at.top()), ToTwips(at.bottom()), ToTwips(Picture1->height()));
}

// At a font wider than the one the panel was drawn for, each column of groups widens to its
// longest box caption and the columns right of it move along; the panel grows by as much. Groups
// stacked in one column (facial hair and build, marks and location, speech and hands) widen
// together; the marks description moves with the dress column under which it begins.
void frmDOLooks::fitColumns() {
    // Positions are in pixels, and right is the first pixel past the column. lacking is the extra
    // width that the neediest group of the column asks for.
    struct Column {
        int left, right, lacking = 0;
        QList<DescriptionGroup*> groups;
    };
    QList<Column> columns;
    for (const auto& group : m_groups) {
        const QRect place = group->place();
        // A group joins the column in which its left edge falls. By the table, Speech spans 9420
        // to 10560, so Hands at 9540 joins it, while Demeanor at 10650 starts a new column. The
        // range comes from the first group found, so Speech has to stand before Hands in Groups().
        auto column = std::find_if(columns.begin(), columns.end(),
                                   [&](const Column& c) { return place.left() >= c.left && place.left() < c.right; });
        // QRect::right() is the last pixel inside the rectangle, hence the added one.
        if (column == columns.end())
            column = columns.insert(columns.end(), Column{place.left(), place.right() + 1});
        column->lacking = std::max(column->lacking, group->shortfall());
        column->groups << group.get();
    }
    // The shift below is a running sum, so the columns have to be visited from left to right.
    std::sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) { return a.left < b.left; });
    int shift = 0;
    for (const Column& column : std::as_const(columns)) {
        // A column moves by what the columns before it gained, and its own gain counts only for
        // those after it. If three columns lack 10, 0 and 5 pixels, they move by 0, 10 and 10, and
        // the panel grows by 15.
        for (DescriptionGroup* group : column.groups)
            group->widen(column.lacking, shift);
        if (column.left == Twips(kDressLeft)) {
            for (QWidget* w : {static_cast<QWidget*>(lblDesc), static_cast<QWidget*>(txtDesc)})
                w->move(w->x() + shift, w->y());
        }
        shift += column.lacking;
    }
    // The sum is in pixels and is turned back into twips for sizeForScreen. If no group lacks
    // width, this is kPanelWidth unchanged.
    m_panelWidth = kPanelWidth + ToTwips(shift);
    fraMain->resize(Twips(m_panelWidth), fraMain->height());
}

void frmDOLooks::sizeForScreen(int screenTwips) {
    int width, height, viewWidth = kViewWidth, viewHeight = kViewHeight, buttonTop;
    // With an unwidened panel, a wide screen gets a window of 12450 by 8355 twips and no bars;
    // otherwise the window is 8645 by 7475 and the panel scrolls.
    if (screenTwips > kNarrowScreen) {
        width = m_panelWidth + 400;
        height = kPanelHeight + 1200;
        viewWidth = m_panelWidth + 100;
        viewHeight = kPanelHeight + 200;
        buttonTop = kViewTop + viewHeight;
        HScroll1->hide();
        VScroll1->hide();
    } else {
        width = kViewWidth + 500;
        height = kViewHeight + 1400;
        buttonTop = kViewTop + kViewHeight + 350;
        HScroll1->setGeometry(Twips(kViewLeft), Twips(kViewTop + kViewHeight), Twips(kViewWidth), Twips(255));
        VScroll1->setGeometry(Twips(kViewLeft + kViewWidth), Twips(kViewTop), Twips(255), Twips(kViewHeight));
        // The range is the part of the panel that does not fit, plus 50 twips to bring its far
        // edge clear of the border: 12050 - 8145 + 50 = 3955 across and 7155 - 6075 + 50 = 1130
        // down. A widened panel lengthens the horizontal range.
        HScroll1->setRange(0, m_panelWidth - kViewWidth + 50);
        VScroll1->setRange(0, kPanelHeight - kViewHeight + 50);
        HScroll1->setSingleStep(100);
        HScroll1->setPageStep(500);
        VScroll1->setSingleStep(50);
        VScroll1->setPageStep(200);
    }
    Picture1->setGeometry(Twips(kViewLeft), Twips(kViewTop), Twips(viewWidth), Twips(viewHeight));
    const int okLeft = width / 2 - 1000;
    cmdOK->setGeometry(Twips(okLeft), Twips(buttonTop), Twips(kButtonWidth), Twips(435));
    cmdCancel->setGeometry(Twips(okLeft + kButtonWidth + 200), Twips(buttonTop), Twips(kButtonWidth), Twips(435));
    resize(Twips(width), Twips(height));
}

void frmDOLooks::Form_Load() {
    const Recordset& rs = callerRows();
    const bool onRow = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF();
    txtLooks_10->setText("Suspect/Arrestee #: " + (onRow ? NullToEmpty(rs.field("SequenceNo")) : QString()));
    txtLooks_11->setText(PersonHeaderName(rs));
    // The column list is gathered from the groups, so that the row holds what their Read and Write
    // ask for. A group without a column for other text adds just one name.
    QStringList columns = {"PersonID"};
    for (const auto& group : m_groups) {
        columns << group->column();
        if (!group->otherColumn().isEmpty())
            columns << group->otherColumn();
        if (group->column() == "Marks")
            columns << "MarksDescription";
    }
    // If the row could not be opened for editing, the boxes of the groups and the marks
    // description are disabled together.
    if (!OpenOwnRow("tblPeopleDescription", columns)) {
        for (const auto& group : m_groups)
            group->disableBoxes();
        txtDesc->setEnabled(false);
    }
}

void frmDOLooks::ReadDataToControls(Recordset& rs) {
    // With no row there is nothing to show, and the boxes stay as they were built.
    if (rs.RecordCount() == 0)
        return;
    for (const auto& group : m_groups) {
        group->Read(rs);
        if (group->column() == "Marks")
            txtDesc->setText(NullToEmpty(rs.field("MarksDescription")));
    }
}

void frmDOLooks::WriteBackData(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    // The groups only set fields on the record; the single Update after the loop stores them
    // together with the marks description. An empty description is stored as Null.
    for (const auto& group : m_groups) {
        group->Write(rs);
        if (group->column() == "Marks")
            rs.setField("MarksDescription", txtDesc->text().isEmpty() ? QVariant() : QVariant(txtDesc->text()));
    }
    rs.Update();
}
