/*
 * Shows the property items of one offense in an editable grid, with a row of titles above it and a
 * running total below. The query delivers blank text columns beside hidden code columns, and
 * setUpColumns ties each pair together, so the user sees and types words while codes are stored.
 * The grid's signals carry the rules: keys and cell values are checked before they are taken, a
 * new row receives its offense before it is saved, and each saved change renews the total. Display
 * has to keep the offense code and status before Run, because Form_Load chooses the loss types by
 * them.
 */
#include "icr/details/frmDProperty.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/money.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/ui/DataGrid.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <iterator>
#include <tuple>

namespace {

constexpr int kPropertyHelpId = 4324;
// Compared with the LossType of a stored item in KeyPress, which lets the two recovery columns be
// typed in for this type alone.
constexpr int kRecoveredLoss = 5;

// The order of the columns is a contract: titles, widths, cell rules and the column constants go
// by position. The first 14 are shown and the last five hidden. Two of the hidden ones are renamed
// owner1 and Description1, because the blank display columns already use the names Owner and
// Description.
const QString kItemsSql = QStringLiteral(
    "SELECT PropertyCode, '' AS [Lost Type], Qty, PropertyDescription, MakeModel, Size, Serial, Color, Value, "
    "'' AS [S/U], '' AS Owner, '' AS Description, QtyRecovered, Recovered, LossType, SU, Owner AS owner1, "
    "Disposition AS Description1, OffenseID FROM tblProperty WHERE OffenseID = ? ORDER BY Value DESC");

const QStringList kTitles = {
    "Code",  "Loss Type", "Qty",   "Property Description", "Make/Model",      "Size",           "Serial#", "Color",
    "Value", "S/U",       "Owner", "Disposition",          "Veh. Recovered ", "Qty        Date"};
// Value is wide enough for "$999,999.99".
const int kWidths[] = {1005, 3175, 873, 3942, 2249, 1323, 1905, 1217, 1380, 2223, 3200, 2805, 953, 2090};
// The position matters: entry 0 is shown for the letter S and entry 1 for U.
const QStringList kSecured = {"Secured", "Unsecured"};

QString Text(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// What a list takes from a typed text: the row that equals it, else the first that begins with it
// (letter case aside); "" when none does.
QString Chosen(const QStringList& rows, const QString& typed) {
    // Without this return an empty text would take the first row, since every string starts with
    // the empty one.
    if (typed.isEmpty())
        return {};
    // Whole matches are tried over the full list first, so a row typed out in full is not lost to
    // an earlier, longer row with the same beginning. Among the owners, "c" gives "City Gov." as
    // the first that fits, and "co" gives "County Gov.".
    for (const QString& row : rows)
        if (row.compare(typed, Qt::CaseInsensitive) == 0)
            return row;
    for (const QString& row : rows)
        if (row.startsWith(typed, Qt::CaseInsensitive))
            return row;
    return {};
}

// The owners and dispositions of an item: letters and the words the grid shows.
const QList<QPair<QString, QString>> kOwners = {{"A", "Federal Gov."}, {"B", "State Gov."},
                                                {"C", "City Gov."},    {"D", "County Gov."},
                                                {"E", "Foreign Gov."}, {"F", "Private/Personal"}};
const QList<QPair<QString, QString>> kDispositions = {
    {"E", "Evidence"}, {"S", "Safekeeping"}, {"R", "Return to Owner"}, {"O", "Other"}};

QStringList Words(const QList<QPair<QString, QString>>& codes) {
    QStringList words;
    for (const auto& code : codes)
        words << code.second;
    return words;
}

// A letter gives its words, the words their letter (exactly, letter case counting); else "".
QString Translate(const QList<QPair<QString, QString>>& codes, const QString& value) {
    // "E" among the dispositions gives "Evidence", "Evidence" gives "E", and "evidence" gives "".
    // Typed text therefore goes through Chosen first, which returns the list's own spelling.
    for (const auto& [letter, words] : codes)
        if (value == letter)
            return words;
    for (const auto& [letter, words] : codes)
        if (value == words)
            return letter;
    return {};
}

// A choice that matched nothing is stored as null and not as an empty string.
QVariant OrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

frmDProperty::frmDProperty(QWidget* parent)
    : ICRDetailDialog("DProperty", "SECTION IV. PROPERTY - ", kPropertyHelpId, Kind::Sub, parent) {
    // Its rows are written as the user leaves them: OK, Esc and the close box close it alike.
    cmdCancel->hide();

    const auto label = [this](const QString& name, const QString& text, QWidget* parent, QRect twips) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
        return l;
    };
    QFont bold = font();
    bold.setBold(true);
    // Each caption reaches up to the next.
    const std::tuple<int, const char*, int, int> headings[] = {
        {10, "Code", 60, 540}, {11, "Offense description", 660, 3315}, {12, "Location/Address", 5160, 2000}};
    for (const auto& [index, text, left, width] : headings)
        label("lblProperty_" + QString::number(index), text, this, {left, 60, width, 240})->setFont(bold);
    // The description and the address take up to two lines.
    const QRect values[] = {{60, 300, 435, 480}, {660, 300, 3315, 480}, {4080, 300, 1020, 480}, {5160, 300, 4080, 480}};
    // The four values are the code, the description, the status and the address, in that order;
    // ReadDataToControls fills them by these numbers.
    for (int i = 0; i < 4; ++i) {
        lblProperty[i] = label("lblProperty_" + QString::number(i), {}, this, values[i]);
        lblProperty[i]->setWordWrap(i == 1 || i == 3);
        lblProperty[i]->setAlignment(i == 0   ? Qt::AlignHCenter | Qt::AlignTop
                                     : i == 2 ? Qt::AlignRight | Qt::AlignTop
                                              : Qt::AlignLeft | Qt::AlignTop);
    }

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Twips(120), Twips(780), Twips(9195), Twips(435));
    // The titles get no x position here, since FormatLabel places them. Their widths must be
    // final, though, because FormatLabel compares them with the columns. Title 12 stands one line
    // higher, above title 13.
    for (int i = 0; i < 14; ++i) {
        lblGrd[i] = label("lblGrd_" + QString::number(i), kTitles.at(i), Picture1, {0, i == 12 ? 0 : 210, 0, 200});
        lblGrd[i]->setFont(bold);
        lblGrd[i]->adjustSize();
    }

    grdProperty = new DataGrid(this);
    grdProperty->setObjectName("grdProperty");
    grdProperty->setGeometry(Twips(120), Twips(1215), Twips(9195), Twips(2940)); // below the titles
    // The grid's own header gives way to the titles in Picture1. These do not scroll with the
    // grid, so each move of the horizontal scroll bar has to place them anew.
    grdProperty->horizontalHeader()->hide();
    grdProperty->setAnswers(kPropertyHelpId, errorTag("grdProperty"));
    connect(grdProperty->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Guarded(errorTag("grdProperty_ScrollAfter"), [this] { FormatLabel(); }); });
    // Entry n of the table belongs to grid column n, so a new column in the query needs an entry
    // at the same place. Column numbers outside the table get a default rule.
    grdProperty->setCellRule([](int column) -> BoxRule {
        static const BoxRule kRules[] = {
            {0, false, false, {}},  {2, false, false, {}},  {7, true, false, {}},   {30, false, false, {}},
            {20, false, false, {}}, {8, false, false, {}},  {15, false, false, {}}, {8, false, true, {}},
            {9, true, false, "$."}, {8, false, false, {}},  {20, false, false, {}}, {15, false, false, {}},
            {8, true, false, {}},   {10, false, false, {}},
        };
        return column >= 0 && column < int(std::size(kRules)) ? kRules[column] : BoxRule{};
    });
    // `drop` is passed on by reference, so what KeyPress sets reaches the grid that sent the
    // signal.
    connect(grdProperty, &DataGrid::KeyPress, this, [this](QKeyEvent* key, bool& drop) {
        Guarded(errorTag("grdProperty_KeyPress"), [&] { KeyPress(key, drop); });
    });
    connect(grdProperty, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool& cancel) {
        Guarded(errorTag("grdProperty_BeforeColUpdate"), [&] { BeforeColUpdate(column, cancel); });
    });
    connect(grdProperty, &DataGrid::AfterColUpdate, this,
            [this](int column) { Guarded(errorTag("dbddTypeProperty_Click"), [&] { AfterColUpdate(column); }); });
    // The grid's cancel flag is left unnamed and unused: this handler completes the row but does
    // not stop its saving.
    connect(grdProperty, &DataGrid::BeforeUpdate, this,
            [this](bool&) { Guarded(errorTag("grdProperty_BeforeUpdate"), [this] { BeforeUpdate(); }); });
    // Adding, changing and deleting an item can each alter the sum, so the three signals share one
    // handler.
    for (auto written : {&DataGrid::AfterInsert, &DataGrid::AfterUpdate, &DataGrid::AfterDelete})
        connect(grdProperty, written, this,
                [this] { Guarded(errorTag("grdProperty_AfterUpdate"), [this] { UpdateTotal(); }); });

    // Neither label has a position across or a width yet: adjustSize gives the width and
    // FormatLabel the position.
    lblTotal[0] = label("lblTotal_0", "Total:", this, {0, 4260, 0, 240});
    lblTotal[1] = label("lblTotal_1", {}, this, {0, 4260, 0, 240});
    for (QLabel* total : lblTotal) {
        total->setFont(bold);
        total->adjustSize();
    }
    cmdOK->setGeometry(Twips(4110), Twips(4620), Twips(1215), Twips(435));
    setTabOrder(grdProperty, cmdOK);
    grdProperty->setFocus();
    resize(Twips(9435), Twips(5175));
}

// Both texts must be stored before Run, as Form_Load binds them in its query for the loss types.
// Empty ones find no loss types.
void frmDProperty::Display(Recordset& rs, const QString& sNo, const QString& sCode, const QString& sAC) {
    m_code = sCode;
    m_ac = sAC;
    Run(rs, sNo);
}

void frmDProperty::Form_Load() {
    m_losses.clear();
    QSqlQuery losses =
        Query("SELECT LossType, Description FROM tblTypeLoss WHERE Code = ? AND AC = ? ORDER BY Code", {m_code, m_ac});
    while (losses.next())
        m_losses.append({losses.value(0).toInt(), Text(losses.value(1))});
    losses.finish();

    // Without a caller row the id stays null. An SQL comparison with null matches nothing, so the
    // grid then opens empty.
    m_offenseId = callerRows().RecordCount() > 0 ? callerRows().field("OffenseID") : QVariant();
    m_items.Open(kItemsSql, {m_offenseId});
    grdProperty->setRecordset(&m_items);
    // An item needs its offense's id: without one, new items would belong to no report.
    if (m_offenseId.isNull() || m_offenseId.toLongLong() == 0)
        grdProperty->setAllowAddNew(false);

    m_propertyTypes.clear();
    QSqlQuery types = Query("SELECT Code, Description FROM tblTypeProperty ORDER BY Code");
    while (types.next())
        m_propertyTypes.append({Text(types.value(0)), Text(types.value(1))});
    types.finish();
    m_colors.clear();
    // The description is fetched but not kept; the colour list offers the codes.
    QSqlQuery colors = Query("SELECT Code, Description FROM tblTypeColor ORDER BY Code");
    while (colors.next())
        m_colors << Text(colors.value(0));
    colors.finish();
    // The columns come last because their drop-downs are built from the three lists just read.
    Guarded(errorTag("grdProperty_InitColumnProps"), [this] { setUpColumns(); });
}

void frmDProperty::setUpColumns() {
    DataGrid* g = grdProperty;
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        g->setColumnWidthTwips(c, kWidths[c]);
    // Hides the code columns by running from the first constant to the last, which holds as long
    // as their numbers follow one another.
    for (int c = kLossType; c <= kOffenseID; ++c)
        g->setColumnHidden(c, true);

    QStringList propertyRows, lossRows;
    // Retired codes are left out of the drop-down but stay in m_propertyTypes, so AfterColUpdate
    // can still find the description of one.
    for (const QStringList& row : m_propertyTypes)
        if (!kRetiredPropertyCodes.contains(row.value(0)))
            propertyRows << row.join(';');
    for (const Loss& loss : m_losses)
        lossRows << loss.description;
    g->setDropDown(kCode, propertyRows);
    g->setListOnly(kCode, "Property Code");
    g->setDropDown(kLossText, lossRows);
    g->setListOnly(kLossText, "Loss Type");
    g->setDropDown(kColor, m_colors);
    g->setDropDown(kSUText, kSecured);
    g->setDropDown(kOwnerText, Words(kOwners));
    g->setDropDown(kDispositionText, Words(kDispositions));

    // Each wording is a pair of functions: the first makes the shown words from the hidden column,
    // the second turns typed text into the hidden column's value. Here a typed beginning is
    // completed by Chosen and then becomes the loss number, or null if nothing fits. lossRows is
    // captured by value because the function outlives this method.
    g->setColumnWording(
        kLossText, [this](const DataGrid::FieldReader& f) { return GetDescription(f("LossType")); },
        [this, lossRows](const QVariant& typed) {
            const QString code = GetCode(Chosen(lossRows, Text(typed)));
            grdProperty->setValue("LossType", code.isEmpty() ? QVariant() : QVariant(code.toInt()));
        });
    // The column itself holds the stored form of the amount. A null shows as an empty cell, and a
    // text that does not parse stores null.
    g->setColumnWording(
        kValue,
        [](const DataGrid::FieldReader& f) {
            const auto value = Money::FromStored(f("Value"));
            return value ? value->CurrencyText() : QString();
        },
        [this](const QVariant& typed) {
            const auto value = Money::Parse(Text(typed));
            grdProperty->setValue("Value", value ? QVariant(value->Stored()) : QVariant());
        });
    // The first letter decides, in either case: "unsec" stores "U". A text beginning with another
    // letter sets nothing.
    g->setColumnWording(
        kSUText,
        [](const DataGrid::FieldReader& f) {
            const QString su = Text(f("SU"));
            return su == "S" ? kSecured[0] : su == "U" ? kSecured[1] : QString();
        },
        [this](const QVariant& typed) {
            const QString text = Text(typed).left(1).toUpper();
            if (text == "S" || text == "U")
                grdProperty->setValue("SU", text);
        });
    g->setColumnWording(
        kOwnerText, [](const DataGrid::FieldReader& f) { return GetOwner(Text(f("owner1"))); },
        [this](const QVariant& typed) {
            grdProperty->setValue("owner1", OrNull(GetOwner(Chosen(Words(kOwners), Text(typed)))));
        });
    g->setColumnWording(
        kDispositionText, [](const DataGrid::FieldReader& f) { return GetDisposition(Text(f("Description1"))); },
        [this](const QVariant& typed) {
            grdProperty->setValue("Description1", OrNull(GetDisposition(Chosen(Words(kDispositions), Text(typed)))));
        });
    // An emptied cell stores null; other text has passed the date check in BeforeColUpdate before
    // it is converted here.
    g->setColumnWording(
        kRecovered, [](const DataGrid::FieldReader& f) { return FormatNew(Text(f("Recovered")), gDateFormat); },
        [this](const QVariant& typed) {
            const QString text = Text(typed).trimmed();
            grdProperty->setValue("Recovered", text.isEmpty() ? QVariant() : QVariant(DateValue(text)));
        });
}

// Serves both directions, as Translate does: the reader of the owner column passes a letter and
// the writer passes words.
QString frmDProperty::GetOwner(const QString& value) {
    return Translate(kOwners, value);
}

QString frmDProperty::GetDisposition(const QString& value) {
    return Translate(kDispositions, value);
}

// Needs the exact description, so callers holding typed text complete it with Chosen first. If two
// loss types share a description, the first one counts.
QString frmDProperty::GetCode(const QString& description) const {
    for (const Loss& loss : m_losses)
        if (loss.description == description)
            return QString::number(loss.type);
    return {};
}

// The number check keeps a null or an empty text from being read as loss type 0.
QString frmDProperty::GetDescription(const QVariant& lossType) const {
    bool number = false;
    const int type = Text(lossType).toInt(&number);
    if (!number)
        return {};
    for (const Loss& loss : m_losses)
        if (loss.type == type)
            return loss.description;
    return {};
}

void frmDProperty::ReadDataToControls(Recordset& rs) {
    // Comes before the check for a row, so that the titles and the total are placed even when
    // there is no offense to show.
    UpdateTotal();
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    lblProperty[0]->setText(NullToEmpty(rs.field("OffenseCode")));
    // A label without a buddy shows an ampersand as it is.
    lblProperty[1]->setText(NullToEmpty(rs.field("OffenseDescription")));
    const QString status = NullToEmpty(rs.field("AC"));
    if (status == "A")
        lblProperty[2]->setText("Attempted");
    else if (status == "C")
        lblProperty[2]->setText("Completed");
    lblProperty[3]->setText(NullToEmpty(rs.field("Address")));
}

void frmDProperty::UpdateTotal() {
    // The sum is taken from the recordset's rows and skips items without a value. FormatLabel must
    // follow adjustSize, because it right-aligns the total by its new width.
    Money total;
    for (int r = 0; r < grdProperty->Rows(); ++r)
        if (const auto value = Money::FromStored(m_items.ValueAt(r, kValue)))
            total += *value;
    lblTotal[1]->setText(total.WholeDollars());
    lblTotal[1]->adjustSize();
    FormatLabel();
}

// The titles over the columns in view, and the total right-aligned under the Value column.
void frmDProperty::FormatLabel() {
    const QWidget* view = grdProperty->viewport();
    // Converts a position in the grid's viewport into one inside Picture1, where the titles live.
    const int left = grdProperty->x() - Picture1->x() + view->x();
    // Asks for the whole column to be in view, unlike the titles below, which make do with a part.
    const auto inView = [&](int c) {
        const int x = grdProperty->columnViewportPosition(c);
        return !grdProperty->isColumnHidden(c) && x >= 0 && x + grdProperty->columnWidth(c) <= view->width();
    };
    // A title stands centred over the part of its column in view, and shows while it fits there.
    for (int i = 0; i < 14; ++i) {
        int from = grdProperty->columnViewportPosition(i);
        int span = grdProperty->columnWidth(i);
        bool hidden = grdProperty->isColumnHidden(i);
        if (i >= 12) {
            // "Veh. Recovered " stands over both recovery columns, "Qty" and "Date" each over its own.
            from = grdProperty->columnViewportPosition(12);
            span = grdProperty->columnWidth(12) + grdProperty->columnWidth(13);
            hidden = grdProperty->isColumnHidden(12) || grdProperty->isColumnHidden(13);
        }
        // In pixels: a column from -40 with a width of 100 is visible from 0 to 60. A title 30
        // wide is placed at 15 within that part, and one 70 wide is hidden.
        const int visibleFrom = std::max(from, 0);
        const int visibleTo = std::min(from + span, view->width());
        lblGrd[i]->move(left + visibleFrom + (visibleTo - visibleFrom - lblGrd[i]->width()) / 2, lblGrd[i]->y());
        lblGrd[i]->setVisible(!hidden && visibleTo - visibleFrom >= lblGrd[i]->width());
    }
    const bool valueShown = inView(kValue);
    // Measured in the dialog's coordinates and not in Picture1's, since the total labels are
    // children of the dialog.
    const int valueRight =
        grdProperty->x() + view->x() + grdProperty->columnViewportPosition(kValue) + grdProperty->columnWidth(kValue);
    // With the Value column at the list's left edge "Total:" stays inside the list and the total
    // moves right of it.
    const int gap = Twips(60);
    // With the grid at 8, the column's right edge at 60, a total 50 wide, "Total:" 35 wide and a
    // gap of 4, the sum gives -29. "Total:" therefore goes to 8 and the amount to 8 + 35 + 4 = 47.
    const int totalLeft = std::max(grdProperty->x(), valueRight - lblTotal[1]->width() - gap - lblTotal[0]->width());
    lblTotal[0]->move(totalLeft, lblTotal[0]->y());
    lblTotal[1]->move(std::max(valueRight - lblTotal[1]->width(), totalLeft + lblTotal[0]->width() + gap),
                      lblTotal[1]->y());
    lblTotal[0]->setVisible(valueShown);
    lblTotal[1]->setVisible(valueShown);
}

void frmDProperty::KeyPress(QKeyEvent* key, bool& drop) {
    const QString text = key->text();
    const int column = grdProperty->currentIndex().column();
    // Keys without text, such as the arrows, and control characters below 32, such as Backspace
    // and Enter, pass through, so a user can still move about and delete in the recovery columns.
    if (text.isEmpty() || text.at(0).unicode() < 32 || (column != kQtyRecovered && column != kRecovered))
        return;
    // Only an item stored as recovered has a recovery; a row not yet stored is not asked.
    const int row = grdProperty->currentIndex().row();
    if (row < grdProperty->Rows() && m_items.ValueAt(row, kLossType).toInt() != kRecoveredLoss)
        drop = true;
}

void frmDProperty::refuse(const QString& message) {
    frmMsgBox box(this);
    box.Display(message, "Data Error", kPropertyHelpId, false, false, false, false);
}

// Clears the field behind the cell. On a new row in which nothing has been entered there is
// nothing to clear, and the row is left untouched.
void frmDProperty::empty(const QString& field) {
    const int row = grdProperty->currentIndex().row();
    if (row >= grdProperty->Rows() && !grdProperty->DataChanged())
        return;
    grdProperty->setValue(field, QVariant());
}

// Tells whether another stored item already has this pair of property code and loss type. The
// value being committed stands in for its own column, and the other half of the pair comes from
// the current row.
bool frmDProperty::duplicate(int column, const QVariant& committed) const {
    const DataGrid* g = grdProperty;
    const int row = g->currentIndex().row();
    // The row being added counts among the items.
    if (g->Rows() + (row >= g->Rows() ? 1 : 0) < 2)
        return false;
    QString code = Text(column == kCode ? committed : g->value("PropertyCode"));
    QVariant lossType = g->value("LossType");
    if (column == kLossText) {
        QStringList descriptions;
        for (const Loss& loss : m_losses)
            descriptions << loss.description;
        const QString chosen = GetCode(Chosen(descriptions, Text(committed)));
        // A text that matches no loss type counts as 0, as does a null, so both halves can be
        // compared as plain values.
        lossType = chosen.isEmpty() ? QVariant(0) : QVariant(chosen.toInt());
    }
    const int n = lossType.isNull() ? 0 : lossType.toInt();
    // The current row is skipped, or an unchanged item would match itself. Stored rows lacking
    // either half do not count. If a row holds code "05" with loss 7, entering "05" beside loss 7
    // elsewhere is a duplicate, while beside loss 5 it is not.
    for (int r = 0; r < g->Rows(); ++r) {
        if (r == row)
            continue;
        const QVariant storedCode = m_items.ValueAt(r, kCode);
        const QVariant storedLoss = m_items.ValueAt(r, kLossType);
        if (!storedCode.isNull() && !storedLoss.isNull() && storedLoss.toInt() == n &&
            storedCode.toString().compare(code, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void frmDProperty::BeforeColUpdate(int column, bool& cancel) {
    const DataGrid* g = grdProperty;
    const int row = g->currentIndex().row();
    // The row being added counts as one more: with kMaxItems rows stored, the first cell committed
    // in a new row is already refused.
    if (g->Rows() + (row >= g->Rows() ? 1 : 0) > kMaxItems) {
        refuse("Only 10 items are allowed.");
        cancel = true;
        return;
    }
    const QString text = Text(g->committing());
    switch (column) {
    case kCode:
    case kLossText:
        if (duplicate(column, g->committing())) {
            refuse("The Loss Type for this Property Code is already entered.");
            cancel = true;
            // Besides refusing the entry, this empties the field behind it. For the loss type that
            // is the hidden number, from which the visible words are made.
            empty(column == kCode ? "PropertyCode" : "LossType");
        }
        break;
    case kColor:
        // A colour not in the list is accepted and offered again for as long as the dialog is
        // open. It is added in memory alone; Form_Load rebuilds the list from the table.
        if (!text.isEmpty() && NotExist(m_colors, text)) {
            m_colors << text;
            grdProperty->setDropDown(kColor, m_colors);
        }
        break;
    case kValue:
        // A text that is no amount is refused; the cell keeps its value.
        if (!text.trimmed().isEmpty() && !Money::Parse(text)) {
            QApplication::beep();
            cancel = true;
        }
        break;
    case kRecovered:
        // Unlike a bad amount, a refused date also empties the column.
        if (!ICR_DateCheckLong(text.trimmed())) {
            cancel = true;
            empty("Recovered");
        }
        break;
    default:
        break;
    }
}

// A property code chosen or typed brings its description.
void frmDProperty::AfterColUpdate(int column) {
    if (column != kCode)
        return;
    // The code may be just a beginning, so it is completed against the full list, retired codes
    // included. `codes` runs parallel to m_propertyTypes, so the position of the match finds its
    // description, which replaces the one in the row. A code that matches nothing leaves the
    // description alone.
    const QString code = Text(grdProperty->value("PropertyCode"));
    QStringList codes;
    for (const QStringList& row : m_propertyTypes)
        codes << row.value(0);
    const QString chosen = Chosen(codes, code);
    if (!chosen.isEmpty())
        grdProperty->setValue("PropertyDescription", m_propertyTypes.at(codes.indexOf(chosen)).value(1));
}

// A new item belongs to the offense, and one without a value is worth 1 (value unknown).
void frmDProperty::BeforeUpdate() {
    // A null OffenseID marks a row as new. Items already stored return at once, so an emptied
    // value on one of them stays empty.
    Recordset& rs = m_items;
    if (!rs.field("OffenseID").isNull())
        return;
    rs.setField("OffenseID", m_offenseId.toLongLong());
    if (rs.field("Value").isNull())
        rs.setField("Value", Money::kPerDollar);
}

// The row still being edited is saved first, while the lists its wording relies on are still
// filled; clearing them earlier would leave loss descriptions without their numbers.
void frmDProperty::Form_Unload() {
    grdProperty->Update();
    m_losses.clear();
    m_propertyTypes.clear();
}
