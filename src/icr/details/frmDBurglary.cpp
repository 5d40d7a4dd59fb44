/*
 * Shows the burglary columns of one offense row as check boxes and text boxes and writes them back
 * to the same row. The constructor builds the boxes from the caption lists, whose order gives each
 * box its index. ReadDataToControls turns columns into ticks and WriteBackData turns ticks into
 * columns, with a MultiChoiceCode each for methods and tools. Between them otherBoxes keeps the
 * two free texts in step with their "Other:" boxes.
 */
#include "icr/details/frmDBurglary.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/inputbox.h"
#include "core/ui/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// "Other:" must stay the last entry here and in kTools, because the code finds it as the last box
// of its group when it places, opens, reads and saves the free text.
const QStringList kMethods = {"Door Knob Twist",
                              "Door Kicked In",
                              "Door Open/Unlocked",
                              "Door Pried",
                              "Door Other",
                              "Delivery",
                              "Garage",
                              "Bodily Force",
                              "Sliding Door",
                              "Door Type Other",
                              "Lock Cut/Removed",
                              "Lock Forced/Broken",
                              "Lock Forced (Hasp)",
                              "Lock Pried",
                              "Lock Other",
                              "Remain on Premise",
                              "Tunneled",
                              "Screen Cut",
                              "Screen Pried",
                              "Screen Removed",
                              "Screen Other",
                              "Window Broken",
                              "Window Cut",
                              "Window Open/Unlocked",
                              "Window Pried Open",
                              "Window Removed",
                              "Window Other",
                              "Cut Hole in Wall",
                              "Unknown",
                              "Other:"};
const QStringList kTools = {"Bar/Pipe",      "Bodily Force", "Bolt Cutters", "Chopping Tool", "Explosive",
                            "Gripping Tool", "Hammer",       "Pry Tool",     "Saw/Drill",     "Wire",
                            "Screwdriver",   "Missile",      "Unknown",      "Other:"};
// The position is what gets saved: the Condition column holds the index plus one, so "Occupied" is
// 1 and "Vacant" is 4. Reordering the list would change what existing rows mean.
const QStringList kConditions = {"Occupied", "Unoccupied", "Vacant (temp.unocc.)", "Vacant"};
constexpr int kMaxTicks = 3;

// The rectangle only carries four measures in twips; each is converted by itself here.
QGroupBox* Frame(const QString& name, const QString& title, QWidget* parent, QRect twips) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
    return frame;
}

// Check boxes in columns of `rows` boxes each, named "name_index".
QList<QCheckBox*> Boxes(const QString& name, const QStringList& captions, QWidget* parent, int rows, int columnWidth) {
    QList<QCheckBox*> boxes;
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions.at(i), parent);
        box->setObjectName(name + '_' + QString::number(i));
        // Boxes fill a column from top to bottom before the next one starts. With 10 rows and a
        // column width of 2880, index 12 goes to column 1, row 2, which is 3000 twips from the
        // left and 780 from the top.
        box->move(Twips(120 + columnWidth * (i / rows)), Twips(260 + 260 * (i % rows)));
        // Each box keeps to its line, the lines 260 twips apart.
        box->resize(box->sizeHint().width(), Twips(260) - 1);
        boxes << box;
    }
    return boxes;
}

// The text box of an "Other:" check box, on its line right after its caption.
QLineEdit* OtherText(const QString& name, QCheckBox* other) {
    auto* box = new QLineEdit(other->parentWidget());
    box->setObjectName(name);
    // The place comes from the check box's geometry, so Boxes must have moved and sized it before.
    // QRect::right() is the last pixel inside the box, hence the added 1.
    box->setGeometry(other->geometry().right() + 1 + Twips(60), other->y(), Twips(1800), Twips(285));
    box->setMaxLength(15);
    box->setEnabled(false);
    return box;
}

} // namespace

frmDBurglary::frmDBurglary(QWidget* parent)
    : ICRDetailDialog("DBurglary", "BURGLARY / B&E DETAIL - ", 4321, Kind::Sub, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, Twips(9000), Twips(5400));

    // The doubled ampersand shows as a single one; Qt would take a lone one as the mark of a
    // shortcut key.
    QGroupBox* force = Frame("fraBurglary", "Burglary / B&&E only", Picture1, {120, 120, 4200, 600});
    chkBurglary = Boxes("chkBurglary", {"Force", "No Force"}, force, 1, 1800);
    lblBurglary = new QLabel("# of Premises Entered", Picture1);
    lblBurglary->setObjectName("lblBurglary");
    lblBurglary->move(Twips(4500), Twips(300));
    lblBurglary->adjustSize();
    txtBurglary = new QLineEdit(Picture1);
    txtBurglary->setObjectName("txtBurglary");
    txtBurglary->setGeometry(Twips(6600), Twips(260), Twips(500), Twips(285));
    FilterKeys(txtBurglary, 2, true);
    // The number of premises stays closed until ReadDataToControls finds an offense that takes
    // one.
    txtBurglary->setEnabled(false);
    lblBurglary->setEnabled(false);

    QGroupBox* method = Frame("fraMethod", "Method of Entry (Max 3)", Picture1, {120, 840, 8760, 2900});
    chkMethod = Boxes("chkMethod", kMethods, method, 10, 2880);
    txtMethod = OtherText("txtMethod", chkMethod.last());
    QGroupBox* condition = Frame("fraCondition", "Condition of Premise", Picture1, {120, 3840, 2600, 1300});
    // Four rows hold all four conditions in one column, so the column width of 0 has no effect.
    chkCondition = Boxes("chkCondition", kConditions, condition, 4, 0);
    QGroupBox* tools = Frame("fraTools", "Tools Used (Max 3)", Picture1, {2840, 3840, 6040, 2100});
    chkTools = Boxes("chkTools", kTools, tools, 7, 2880);
    txtTools = OtherText("txtTools", chkTools.last());
    // The tools frame ends at 3840 + 2100 = 5940 twips, below the 5400 first given to Picture1,
    // which would cut it off.
    Picture1->resize(Twips(9000), Twips(6060));

    for (const auto* group : {&chkBurglary, &chkCondition}) {
        MakeOptionGroup(*group);
        for (QCheckBox* box : *group)
            watch(box);
    }
    m_methods = std::make_unique<MultiChoiceCode>(*this, chkMethod, kMaxTicks);
    m_tools = std::make_unique<MultiChoiceCode>(*this, chkTools, kMaxTicks);
    // The clicked signal comes from the user's clicks and not from setChecked, so
    // ReadDataToControls has to call otherBoxes itself after ticking boxes.
    for (QCheckBox* box : chkMethod + chkTools)
        connect(box, &QCheckBox::clicked, this, &frmDBurglary::otherBoxes);
    for (QLineEdit* box : {txtBurglary, txtMethod, txtTools})
        watch(box);

    cmdOK->setGeometry(Twips(2880), Twips(6180), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(6180), Twips(1215), Twips(435));
    resize(Twips(9000), Twips(6780));
}

// "Other:" of a group opens its text box; unticking it empties and closes the box.
void frmDBurglary::otherBoxes() {
    // One slot serves both groups and goes over both, whichever box was clicked.
    const std::pair<const QList<QCheckBox*>*, QLineEdit*> groups[] = {{&chkMethod, txtMethod}, {&chkTools, txtTools}};
    for (const auto& [boxes, text] : groups) {
        // This is index 29 for the methods and 13 for the tools.
        const int other = int(boxes->size()) - 1;
        const bool open = GetChkSelect(*boxes, other) == other;
        if (!open)
            text->clear();
        text->setEnabled(open);
    }
}

void frmDBurglary::ReadDataToControls(Recordset& rs) {
    // Without a current row there is nothing to read, and the controls keep the state the
    // constructor gave them.
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const QVariant force = rs.field("Force");
    // A Null ticks neither box; a stored value ticks exactly one of the two.
    chkBurglary[0]->setChecked(!force.isNull() && force.toBool());
    chkBurglary[1]->setChecked(!force.isNull() && !force.toBool());
    const QString location = NullToEmpty(rs.field("Location")).trimmed();
    // The location is trimmed first, so "5 " counts as "5". The stored number is shown even when
    // the box is closed, and WriteBackData then saves it back unchanged.
    const bool premises = NullToEmpty(rs.field("OffenseCode")) == "220" && (location == "5" || location == "17");
    txtBurglary->setEnabled(premises);
    lblBurglary->setEnabled(premises);
    txtBurglary->setText(NullToEmpty(rs.field("Entered")));

    // The ticks must be set first, since otherBoxes decides from them whether the free text is
    // open; the text itself is filled in last.
    m_methods->Read(rs.field("EntryMethod"));
    otherBoxes();
    if (chkMethod.last()->isChecked())
        txtMethod->setText(NullToEmpty(rs.field("EntryMethodOther")));
    // A Null converts to 0 and leaves the condition boxes as they are. A stored 3 ticks the box at
    // index 2.
    const int condition = rs.field("Condition").toInt();
    if (condition != 0) {
        for (QCheckBox* box : std::as_const(chkCondition))
            box->setChecked(false);
        // A condition without a box ticks none.
        if (condition >= 1 && condition <= chkCondition.size())
            chkCondition[condition - 1]->setChecked(true);
    }
    m_tools->Read(rs.field("Tools"));
    // This goes over the methods again as well, and keeps their text as long as it finds their
    // "Other:" box ticked.
    otherBoxes();
    if (chkTools.last()->isChecked())
        txtTools->setText(NullToEmpty(rs.field("ToolsOther")));
}

void frmDBurglary::WriteBackData(Recordset& rs) {
    // An emptied text box is stored as Null, not as an empty string.
    const auto textOrNull = [](const QLineEdit* box) { return box->text().isEmpty() ? QVariant() : box->text(); };
    try {
        // Force is a Yes/No column: with neither box ticked it holds False.
        rs.setField("Force", chkBurglary[0]->isChecked());
        rs.setField("Entered", textOrNull(txtBurglary));
        rs.setField("EntryMethod", m_methods->Value());
        // The free text is written only while "Other:" is ticked. ReadDataToControls shows it
        // under the same condition, so text left in the column by an earlier save does not appear.
        if (chkMethod.last()->isChecked())
            rs.setField("EntryMethodOther", textOrNull(txtMethod));
        const int condition = GetChkSelect(chkCondition, int(chkCondition.size()) - 1);
        if (condition >= 0)
            rs.setField("Condition", condition + 1);
        rs.setField("Tools", m_tools->Value());
        if (chkTools.last()->isChecked())
            rs.setField("ToolsOther", textOrNull(txtTools));
        rs.Update();
    } catch (...) {
        // The pending changes are dropped before the exception goes on to the caller, so that a
        // failed save leaves no half-filled edit on the caller's recordset.
        rs.CancelUpdate();
        throw;
    }
}
