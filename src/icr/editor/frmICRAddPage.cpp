// The page of the incident report editor: eleven sections stacked in a scrolling view.
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "icr/editor/frmICRAdd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The headings over the person and officer grids use this size in a fixed-pitch font, so each
// character is equally wide and extra letter spacing spreads evenly along the line.
constexpr qreal kHeadingPoints = 8;

// Builds the object name of a numbered control: Indexed("txtICR", 4) gives "txtICR_4".
QString Indexed(const QString& name, int index) {
    return name + '_' + QString::number(index);
}

// The parent owns the label, so callers may drop the returned pointer.
QLabel* Caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// The layout of a panel that holds a grid: narrow sides, so that the grid's columns fit the page.
QVBoxLayout* GridPanelLayout(QWidget* panel) {
    // Passing the panel to the constructor installs the layout on it, so p->layout() later finds
    // this same object.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 4, 2, 4);
    return layout;
}

// A row of widgets, left-aligned.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    // The row has no parent yet. The caller must hand it to addLayout, which takes ownership and
    // brings its widgets under the layout's own widget.
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    // The stretch takes up the spare width; without it the widgets would be spread over the row.
    row->addStretch();
    return row;
}

} // namespace

// Appends a title bar and, below it, an empty panel to the page, so the order of calls is the
// order on screen. The index only makes the names; because buildPage calls this with 0 to 10 in
// sequence, it also equals the position in Picture1 and SSPanel1. fraMain must already have its
// layout.
QFrame* frmICRAdd::section(int index, const QString& caption) {
    auto* panel = new QFrame(fraMain);
    panel->setObjectName(Indexed("Picture1", index));
    panel->setFrameShape(QFrame::Box);
    auto* title = new QLabel(caption, fraMain);
    title->setObjectName(Indexed("SSPanel1", index));
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    fraMain->layout()->addWidget(title);
    fraMain->layout()->addWidget(panel);
    Picture1 << panel;
    SSPanel1 << title;
    return panel;
}

// Creates a text box limited to maxLength characters and files it under its number. The numbers
// have gaps (0, 1, 4, 11, 15 and so on), so a box is found by number, not by order of creation.
QLineEdit* frmICRAdd::textBox(QWidget* parent, int index, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(Indexed("txtICR", index));
    box->setMaxLength(maxLength);
    txtICR.insert(index, box);
    return box;
}

// Stores the box in a slot that must already exist: buildPage first fills txtICR1 with ten nulls,
// and index must be 0 to 9. By the end of buildPage each slot holds a box.
QLineEdit* frmICRAdd::maskedBox(QWidget* parent, int index) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(Indexed("txtICR1", index));
    box->setFixedWidth(Twips(1200));
    txtICR1[index] = box;
    return box;
}

// The position of a caption gives both the list index and the number in the object name, so
// reordering captions changes which box an index means. The caller puts the boxes into a layout.
QList<QCheckBox*> frmICRAdd::checkArray(QWidget* parent, const QString& name, const QStringList& captions) {
    QList<QCheckBox*> boxes;
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], parent);
        box->setObjectName(Indexed(name, i));
        box->setMinimumWidth(box->sizeHint().width()); // the layout never cuts its caption
        boxes << box;
    }
    return boxes;
}

// Common setup for the grids of the page. The horizontal header is hidden but still keeps the
// column widths and order, which PlaceHeadings reads.
DataGrid* frmICRAdd::grid(QWidget* parent, const QString& name) {
    auto* g = new DataGrid(parent);
    g->setObjectName(name);
    g->setAnswers(4301, "ICRAdd - " + name);
    g->setMinimumHeight(Twips(1500));
    // The headings are labels above the grid.
    g->horizontalHeader()->hide();
    return g;
}

// Each offense heading stands over its column, as wide as the column. The spaced heading line of
// a person or officer grid is spaced so that its last heading starts over the last column.
void frmICRAdd::PlaceHeadings() {
    // Must stay in the order in which buildPage calls gridSection, because headings[i] is the
    // label above headed[i].
    const QList<DataGrid*> headed = {dbgdComplainant, dbgdVictim, dbgdWitness, dbgdSuspect, dbgdOfficer};
    for (int i = 0; i < headings.size(); ++i) {
        QLabel* label = headings[i];
        // The officer grid is aligned on its badge column, the four person grids on their duty
        // station column.
        const bool officers = headed[i] == dbgdOfficer;
        const int column = headed[i]->column(officers ? "BadgeNo" : "DutyStation");
        // The text in front of the last heading; only these characters are counted when the
        // spacing is worked out. An empty label gives an empty string and is left unspaced.
        const QString before = label->text().section(officers ? "Badge" : "Duty", 0, 0);
        QFont font = label->font();
        // Spacing from an earlier call must be cleared before measuring, or the stretched text
        // would be measured and the result would be wrong from the second call on.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const qreal width = QFontMetricsF(font).horizontalAdvance(before);
        // Distance from the start of the label's text to the left edge of the column, both taken
        // in page coordinates. Going through the viewport includes the grid's frame, row header
        // and scroll position.
        const int target =
            headed[i]->viewport()->mapTo(fraMain, QPoint(headed[i]->columnViewportPosition(column), 0)).x() -
            label->mapTo(fraMain, QPoint()).x() - label->contentsRect().left();
        // Spreads the missing width over the characters: a target of 600, a natural width of 480
        // and 60 characters give 2 pixels each. A text that is too wide gets negative spacing and
        // is drawn together. With no such column, or a column at or left of the label's start, the
        // spacing stays 0.
        if (column >= 0 && !before.isEmpty() && target > 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, (target - width) / before.size());
        label->setFont(font);
    }
    // Direct children come back in the order of their creation, which is the order of the texts in
    // buildPage.
    const QList<QLabel*> labels = offenseHeadings->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const QHeaderView* header = dbgdOffense->horizontalHeader();
    // Offset of the first grid cell from the left edge of the strip, needed because the labels are
    // placed in the strip's coordinates and the grid's row header pushes its columns to the right.
    const int left =
        dbgdOffense->viewport()->mapTo(fraMain, QPoint()).x() - offenseHeadings->mapTo(fraMain, QPoint()).x();
    // The strip is as high as the most lines a heading wraps to over its column.
    QList<int> lefts, widths;
    for (int i = 0; i < labels.size(); ++i) {
        // The i-th label goes over the column shown i-th from the left; logicalIndex turns that
        // position into the grid's own column number.
        const int column = header->logicalIndex(i);
        lefts << left + dbgdOffense->columnViewportPosition(column);
        widths << dbgdOffense->columnWidth(column);
    }
    // The last heading, over a narrow column, reaches to the strip's right end, and to the left
    // into the room of the heading before it as far as its longest word needs.
    if (labels.size() > 1) {
        // Example: the strip is 600 wide, the last column starts at 570 and the longest word needs
        // 55. The last label then starts at 545 and is 55 wide, and a heading before it that
        // starts at 400 shrinks from 170 to 145, so the two don't overlap.
        const int last = int(labels.size()) - 1;
        int word = 0;
        // Wrapping breaks between words, so the widest single word is the least width the heading
        // can do with.
        for (const QString& w : labels[last]->text().split(' ', Qt::SkipEmptyParts))
            word = std::max(word, labels[last]->fontMetrics().horizontalAdvance(w));
        const int right = offenseHeadings->width();
        lefts[last] = std::min(lefts[last], right - word);
        widths[last] = right - lefts[last];
        widths[last - 1] = std::min(widths[last - 1], lefts[last] - lefts[last - 1]);
    }
    int height = 0;
    // The tallest label is found first and its height is then given to all, so the bottom-aligned
    // texts end on one line just above the grid.
    for (int i = 0; i < labels.size(); ++i)
        height = std::max(height, labels[i]->heightForWidth(widths[i]));
    offenseHeadings->setFixedHeight(height);
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(lefts[i], 0, widths[i], height);
    // The page grows with the headings' lines.
    if (fraMain->height() < fraMain->sizeHint().height())
        fraMain->adjustSize();
}

// Builds all controls of the page once. The order matters: the slots of the indexed lists and
// fraMain with its layout come before the sections that use them, and the header signals are
// connected only when the grids and labels exist.
void frmICRAdd::buildPage() {
    // The loop runs over the addresses of the members, so each assignment reaches the form's own
    // pointer, which owns its recordset.
    for (auto* data : {&dataOffense, &dataEnclosure, &dataComplain, &dataWitness, &dataSuspect, &dataOfficer,
                       &dataVictim, &dataCrimeLocation, &dataTypeVictim})
        *data = std::make_unique<Recordset>();
    // The boxes are created out of numeric order (0, 1, 9, 2 and so on), so maskedBox needs the
    // slots in place beforehand.
    for (int i = 0; i < 10; ++i)
        txtICR1 << nullptr;

    picMain = new QScrollArea(this);
    picMain->setObjectName("picMain");
    // The page scrolls to the control that takes the focus; it takes none itself.
    picMain->setFocusPolicy(Qt::NoFocus);
    picMain->verticalScrollBar()->setObjectName("VScroll1");
    picMain->horizontalScrollBar()->setObjectName("HScroll1");
    // The page keeps its own size and is scrolled. Resizable, it would be fitted to the view
    // instead.
    picMain->setWidgetResizable(false);
    // Has no parent until setWidget at the end gives it to the scroll area.
    fraMain = new QWidget;
    fraMain->setObjectName("fraMain");
    // With the width fixed, only the height follows the content, which PlaceHeadings relies on
    // when it lets the page grow.
    fraMain->setFixedWidth(Twips(9370));
    auto* page = new QVBoxLayout(fraMain);
    page->setSpacing(0);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(picMain);
    // Makes a section with a heading label above a grid. Each call appends to headings, so the
    // calls must keep the order of the list in PlaceHeadings. The panel is returned too, for the
    // section that adds a control below its grid.
    const auto gridSection = [this](int index, const QString& caption, const QString& grid) {
        QFrame* panel = section(index, caption);
        QVBoxLayout* layout = GridPanelLayout(panel);
        auto* heading = new QLabel(panel);
        // The size is read before the label is appended, so the five labels are named Label1 to
        // Label5.
        heading->setObjectName("Label" + QString::number(headings.size() + 1));
        heading->setFont(QFont("Courier New", kHeadingPoints));
        headings << heading;
        layout->addWidget(heading);
        // The caption parameter named grid hides the method of that name, hence the explicit this.
        DataGrid* g = this->grid(panel, grid);
        layout->addWidget(g);
        return std::pair{panel, g};
    };
    // Writes into a slot of cmdOffender, so it may be called only after the loop below has added
    // the five nulls. The indexes in use are 0 to 4.
    const auto sectionButton = [this](QWidget* parent, int index, const QString& caption) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(Indexed("cmdOffender", index));
        cmdOffender[index] = button;
        return button;
    };
    for (int i = 0; i < 5; ++i)
        cmdOffender << nullptr;

    // I. Administrative.
    {
        QFrame* p = section(0, "SECTION I.  ADMINISTRATIVE");
        auto* grid = new QGridLayout(p);
        cmbICR[0] = new QComboBox(p);
        // Typable from the start, so that its text box stands next to it in the tab order.
        cmbICR[0]->setEditable(true);
        cmbICR[0]->setObjectName("cmbICR_0");
        // Braces are evaluated from left to right, so box 0 is created before box 1. Qt's default
        // tab order is the order of creation, so this also decides how the focus moves.
        grid->addLayout(Row({Caption("ORI Number:", p), textBox(p, 0, 9), Caption("Incident #:", p), textBox(p, 1, 12),
                             Caption("Status code:", p), cmbICR[0]}),
                        0, 0, 1, 2);
        fraICR[0] = new QGroupBox("Report Type", p);
        fraICR[0]->setObjectName("fraICR_0");
        chkReport = checkArray(fraICR[0], "chkReport", {"Initial", "Supplemental"});
        auto* type = new QHBoxLayout(fraICR[0]);
        for (auto* c : chkReport)
            type->addWidget(c);
        grid->addWidget(fraICR[0], 1, 0);
        grid->addLayout(
            Row({Caption("Received", p), Caption("Date", p), maskedBox(p, 0), Caption("Time", p), maskedBox(p, 1)}), 1,
            1);
        fraICR[1] = new QGroupBox("Incident Received", p);
        fraICR[1]->setObjectName("fraICR_1");
        chkIncident =
            checkArray(fraICR[1], "chkIncident",
                       {"In Person", "By Alarm", "By Telephone", "By Crime Stop Call/911", "By Radio", "Other"});
        auto* received = new QGridLayout(fraICR[1]);
        // Three boxes to a row: number 4, "By Radio", lands in row 1, column 1.
        for (int i = 0; i < chkIncident.size(); ++i)
            received->addWidget(chkIncident[i], i / 3, i % 3);
        // Six boxes fill rows 0 and 1, so the text box takes row 2 across the three columns. A
        // seventh caption would land on top of it.
        received->addWidget(textBox(fraICR[1], 4, 12), 2, 0, 1, 3);
        grid->addWidget(fraICR[1], 2, 0, 1, 2);
        grid->addLayout(Row({Caption("Date submitted:", p), maskedBox(p, 9), sectionButton(p, 0, "Author / Password")}),
                        3, 0, 1, 2);
    }
    // II. Complainant.
    dbgdComplainant = gridSection(1, "SECTION II.  COMPLAINANT (if not Victim/Witness)", "dbgdComplainant").second;
    // III. Offense.
    {
        QFrame* p = section(2, "SECTION III.  OFFENSE");
        QVBoxLayout* layout = GridPanelLayout(p);
        layout->addWidget(Caption("OFFENSE DATA", p));
        // The strip has no layout of its own; PlaceHeadings sets the position and size of each
        // label in it.
        offenseHeadings = new QWidget(p);
        offenseHeadings->setObjectName("offenseHeadings");
        // The texts stand in the order of the offense grid's columns, from OffenseNo to OnBoard,
        // because PlaceHeadings pairs them by position. The spaces inside a text are where it can
        // wrap over a narrow column.
        for (const char* text : {"#", "Statu-  tory Basis", "Offense   Code", "Offense Description", "Status",
                                 "Location   Type", "Location/Address", "On Board Military Installation"}) {
            QLabel* heading = Caption(text, offenseHeadings);
            heading->setWordWrap(true);
            heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            QFont small = heading->font();
            small.setPointSize(7);
            heading->setFont(small);
        }
        // Room for three lines until PlaceHeadings works out the real height. The labels share one
        // font, so the first one found will do.
        offenseHeadings->setFixedHeight(QFontMetrics(offenseHeadings->findChild<QLabel*>()->font()).height() * 3);
        layout->addWidget(offenseHeadings);
        dbgdOffense = grid(p, "dbgdOffense");
        layout->addWidget(dbgdOffense);
        // Slots 2 and 3 hold the dates, 4 and 5 below hold the times, each pair as from and to.
        layout->addLayout(Row({Caption("Date(s) of incident", p), Caption("From:", p), maskedBox(p, 2),
                               Caption("To:", p), maskedBox(p, 3)}));
        layout->addLayout(Row({Caption("Time(s) of incident", p), Caption("From:", p), maskedBox(p, 4),
                               Caption("To:", p), maskedBox(p, 5)}));
        cmbICR[1] = new QComboBox(p);
        cmbICR[1]->setEditable(true);
        cmbICR[1]->setObjectName("cmbICR_1");
        cmbICR[1]->setMinimumWidth(Twips(4000));
        layout->addLayout(Row({Caption("General incident location", p), cmbICR[1]}));
        fraICR[7] = new QGroupBox("Weather (Max 3)", p);
        fraICR[7]->setObjectName("fraICR_7");
        chkWeather = checkArray(fraICR[7], "chkWeather",
                                {"Clear", "Cloudy", "Rain", "Foggy", "Ice", "Snow", "Unknown", "Other:"});
        auto* weather = new QGridLayout(fraICR[7]);
        // Weather and lighting share the page's width: their boxes stand close.
        weather->setHorizontalSpacing(2);
        // Only the side margins are narrowed; top and bottom keep the values of the style.
        weather->setContentsMargins(4, weather->contentsMargins().top(), 4, weather->contentsMargins().bottom());
        for (int i = 0; i < chkWeather.size(); ++i)
            weather->addWidget(chkWeather[i], i / 4, i % 4);
        // Row 2 is free because the eight boxes fill two rows of four.
        weather->addWidget(textBox(fraICR[7], 11, 10), 2, 0, 1, 4);
        fraICR[8] = new QGroupBox("Lighting", p);
        fraICR[8]->setObjectName("fraICR_8");
        chkLighting = checkArray(fraICR[8], "chkLighting",
                                 {"Daylight", "Unknown", "Dusk", "Dawn", "Dark (Lighted)", "Dark (Not Lighted)"});
        // Two boxes to a row here: number 4, "Dark (Lighted)", lands in row 2, column 0.
        auto* lighting = new QGridLayout(fraICR[8]);
        lighting->setHorizontalSpacing(2);
        lighting->setContentsMargins(4, lighting->contentsMargins().top(), 4, lighting->contentsMargins().bottom());
        for (int i = 0; i < chkLighting.size(); ++i)
            lighting->addWidget(chkLighting[i], i / 2, i % 2);
        layout->addLayout(Row({fraICR[7], fraICR[8]}));
        layout->addLayout(Row({sectionButton(p, 1, "Vehicle Description")}));
    }
    // V. Victim.
    {
        auto [p, g] = gridSection(3, "SECTION V.  VICTIM", "dbgdVictim");
        dbgdVictim = g;
        // The doubled ampersand shows as one; a single one would mark a shortcut key.
        chkICR0 = new QCheckBox("US && Possessions", p);
        chkICR0->setObjectName("chkICR_0");
        // Goes below the grid, since gridSection has already put the heading and the grid into
        // this layout.
        p->layout()->addWidget(chkICR0);
    }
    dbgdWitness = gridSection(4, "SECTION VI.  WITNESS/SPONSOR", "dbgdWitness").second;
    dbgdSuspect = gridSection(5, "SECTION VII.  SUSPECT/ARRESTEE", "dbgdSuspect").second;
    dbgdOfficer = gridSection(6, "SECTION VIII.  ADDITIONAL POLICE OFFICERS", "dbgdOfficer").second;
    // IX. Narrative.
    {
        QFrame* p = section(7, "SECTION IX.  NARRATIVE");
        auto* layout = new QVBoxLayout(p);
        cmbICR[2] = new QComboBox(p);
        cmbICR[2]->setEditable(true);
        cmbICR[2]->setObjectName("cmbICR_2");
        cmbICR[2]->setMinimumWidth(Twips(4000));
        layout->addLayout(Row({Caption("QuickText:", p), cmbICR[2], sectionButton(p, 2, "Spell Check")}));
        // A multi-line editor can't go into txtICR, which holds single-line boxes, so it has its
        // own member but keeps a name in the same number series.
        txtNarrative = new QPlainTextEdit(p);
        txtNarrative->setObjectName("txtICR_12");
        txtNarrative->setMinimumHeight(Twips(4000));
        layout->addWidget(txtNarrative);
    }
    // Enclosures.
    {
        QFrame* p = section(8, "ENCLOSURES");
        QVBoxLayout* layout = GridPanelLayout(p);
        // The heading is wider than the page: it takes two lines.
        QLabel* headings = Caption("  Encl #  Description (List all attached supporting documents, statements,\n"
                                   "photographs, sketches, etc.)",
                                   p);
        layout->addWidget(headings);
        dbgdEnclosure = grid(p, "dbgdEnclosure");
        layout->addWidget(dbgdEnclosure);
        layout->addLayout(Row({sectionButton(p, 3, "Statements/Waivers")}));
    }
    // X. Reporting and approving officials.
    {
        QFrame* p = section(9, "SECTION X.  REPORTING/APPROVING OFFICIALS");
        auto* layout = new QVBoxLayout(p);
        // Each tuple pairs an official's combo box with its date slot: box 4 with date 6, box 5
        // with date 7.
        for (auto [index, caption, date] : {std::tuple{4, "Reporting Official (Name, rank, title)", 6},
                                            std::tuple{5, "Approving Official (Name, rank, title)", 7}}) {
            cmbICR[index] = new QComboBox(p);
            cmbICR[index]->setEditable(true);
            cmbICR[index]->setObjectName(Indexed("cmbICR", index));
            cmbICR[index]->setMinimumWidth(Twips(5000));
            layout->addWidget(Caption(caption, p));
            layout->addLayout(Row({cmbICR[index], Caption("Date", p), maskedBox(p, date)}));
        }
        layout->addLayout(Row({sectionButton(p, 4, "Reviewing Comments")}));
    }
    // XI. Administrative disposition.
    {
        QFrame* p = section(10, "SECTION XI.  ADMINISTRATIVE DISPOSITION (Admin use only)");
        auto* layout = new QGridLayout(p);
        // Creates and registers a numbered group box. The numbers don't follow the layout: frame 3
        // is made first and stands left of frame 2.
        const auto frame = [&](int index, const QString& caption) {
            fraICR[index] = new QGroupBox(caption, p);
            fraICR[index]->setObjectName(Indexed("fraICR", index));
            return fraICR[index];
        };
        // Stacks the boxes and returns the layout, so that a caller can add more rows below them.
        const auto column = [](QGroupBox* box, const QList<QCheckBox*>& checks) {
            auto* l = new QVBoxLayout(box);
            for (auto* c : checks)
                l->addWidget(c);
            return l;
        };
        QGroupBox* status = frame(3, "Incident Status");
        chkInciStatus =
            checkArray(status, "chkInciStatus",
                       {"Under Investigation", "Unfounded", "Cleared by Apprehension", "Cleared Exceptionally"});
        column(status, chkInciStatus);
        QGroupBox* cleared = frame(2, "Cleared Exceptionally");
        chkCleared = checkArray(cleared, "chkCleared",
                                {"Death of Offender", "Prosecution Declined", "Extradition Declined",
                                 "Refused to Cooperate", "Juvenile No Custody", "Not Applicable"});
        column(cleared, chkCleared)->addLayout(Row({Caption("Date cleared:", cleared), maskedBox(cleared, 8)}));
        QGroupBox* notification = frame(4, "Notification");
        auto* counts = new QVBoxLayout(notification);
        counts->addLayout(Row({Caption("Victims", notification), textBox(notification, 15, 5)}));
        counts->addLayout(Row({Caption("Witnesses", notification), textBox(notification, 16, 5)}));
        // The counts are the notified people of the report, never typed.
        txtICR[15]->setEnabled(false);
        // Both boxes exist by now, since the textBox calls above have filed them under 15 and 16.
        txtICR[16]->setEnabled(false);
        QGroupBox* referred = frame(5, "Referred to/assumed by");
        chkReferA = checkArray(referred, "chkReferA", {"NCIS", "Investigations", "Local Police", "Other:"});
        QVBoxLayout* referredColumn = column(referred, chkReferA);
        referredColumn->addWidget(textBox(referred, 18, 12));
        referredColumn->addLayout(Row({Caption("Case #:", referred), textBox(referred, 20, 20)}));
        QGroupBox* distribution = frame(6, "Distribution");
        chkRefer = checkArray(distribution, "chkRefer",
                              {"Commanding Officer", "Legal Officer/SJA", "Family Advocacy", "Equal Opportunity",
                               "Medical/Mental Health", "Drug && Alcohol (DAPA)", "Other:"});
        column(distribution, chkRefer)->addWidget(textBox(distribution, 19, 12));
        layout->addWidget(status, 0, 0);
        layout->addWidget(cleared, 0, 1);
        layout->addWidget(notification, 1, 0);
        layout->addWidget(referred, 1, 1);
        // The distribution box spans both columns below the two rows of paired boxes.
        layout->addWidget(distribution, 2, 0, 1, 2);
    }
    // The headings follow their columns wherever the grids' columns or row headers move them.
    for (DataGrid* g : {dbgdComplainant, dbgdVictim, dbgdWitness, dbgdSuspect, dbgdOfficer, dbgdOffense}) {
        // Both signals have the same signature, so one list can hold them. PlaceHeadings takes no
        // arguments and works out the whole page again, whichever grid has changed.
        for (auto signal : {&QHeaderView::sectionResized, &QHeaderView::sectionMoved})
            connect(g->horizontalHeader(), signal, this, &frmICRAdd::PlaceHeadings);
        // A change in the width of the row header shifts the columns without resizing them, so the
        // two signals above would miss it.
        connect(g->verticalHeader(), &QHeaderView::geometriesChanged, this, &frmICRAdd::PlaceHeadings);
    }
    // Created after the sections, so the buttons also come last in the default tab order.
    cmdOK = MakePictureButton(fraMain, "cmdOK", ButtonFace::OK);
    cmdCancel = MakePictureButton(fraMain, "cmdCancel", ButtonFace::Cancel);
    page->addLayout(Row({cmdOK, cmdCancel}));
    // The scroll area won't resize the page, so it must have its full size before it is handed
    // over.
    fraMain->adjustSize();
    // The scroll area takes ownership of the page here.
    picMain->setWidget(fraMain);
}
