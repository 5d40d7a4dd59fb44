#include "roster/editor/registergrid.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/valuelimits.h"
#include "roster/rowdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kRegisterGridHelpId = 4412;

struct Column {
    const char* name;
    const char* select; // the term of the grid's SELECT
    int width;          // twips; 0 for a hidden column
    BoxRule keys = {};
    Qt::Alignment alignment = Qt::AlignLeft;
};

BoxRule Upper(int limit) {
    return {limit, false, true, {}};
}
BoxRule Digits(int limit) {
    return {limit, true, false, {}};
}

struct Design {
    const char* grid;
    const char* table;
    const char* newestFirst; // the column of the load's descending order
    const char* rowDialog;
    QList<Column> columns;
};

const Column kMore{"more", "'' AS more", 476};
const Column kPID{"PID", "PID", 0};
const Column kDate1{"DATE1", "DATE AS DATE1", 0};
const Column kTime1{"TIME1", "TIME AS TIME1", 0};
const Column kDate{"DATE", "'' AS [DATE]", 2117, Upper(10), Qt::AlignHCenter};
const Column kTime{"TIME", "'' AS [TIME]", 1296, Digits(4), Qt::AlignHCenter};

const Design& DesignOf(RegisterGrid::Kind kind) {
    static const Design kDesigns[] = {
        {"dbgdVehicles",
         "tblVEHICLE",
         "VID",
         "frmAddVehicle",
         {{"VehPlate", "VehPlate", 1773, Upper(12)},
          {"VehState", "VehState", 1058, Upper(2)},
          {"VehMake", "VehMake", 2223, {15, false, false, {}}},
          {"VehModel", "VehModel", 2223, Upper(15)},
          {"VehYear", "VehYear", 1296, Digits(4)},
          {"VehColor", "VehColor", 1244, Upper(10)},
          {"DECAL", "DECAL", 1614, Upper(8), Qt::AlignHCenter},
          {"EXPIRE", "EXPIRE", 1296, Digits(4)},
          kMore,
          kPID}},
        {"dbgdWeapons",
         "WEAPONS",
         "DATE",
         "frmAddWeapon",
         {{"REG_NO", "REG_NO", 3413, Upper(15)},
          {"DATE", "'' AS [DATE]", 2117, {}, Qt::AlignHCenter},
          {"DESCRIP", "DESCRIP", 4604, Upper(15)},
          {"SERIAL_NO", "SERIAL_NO", 2593, Upper(20)},
          kMore,
          kPID,
          kDate1}},
        {"dbgdTraffic",
         "TRAFFIC",
         "DATE",
         "frmAddTraffic",
         {kDate,
          kTime,
          {"CIT_NO", "CIT_NO", 2064, Upper(20)},
          {"OFFENSE", "OFFENSE", 3307, Upper(25)},
          {"LOCATION", "LOCATION", 3228, Upper(25)},
          {"POINTS", "POINTS", 714, Digits(5), Qt::AlignRight},
          kMore,
          kPID,
          kTime1,
          kDate1}},
        {"dbgdInterview",
         "INTERVW",
         "DATE",
         "frmAddInterview",
         {kDate,
          kTime,
          {"SITUATION", "SITUATION", 5953, Upper(40)},
          {"INTERVWAT", "INTERVWAT", 3360, Upper(20)},
          kMore,
          kPID,
          kTime1,
          kDate1}},
    };
    return kDesigns[kind];
}

int IndexOf(const Design& design, const QString& name) {
    for (int c = 0; c < design.columns.size(); ++c)
        if (name == design.columns[c].name)
            return c;
    return -1;
}

QString Text(const QVariant& v) {
    return NullToEmpty(v);
}

// The hhmm of a time typed as h, hh, hmm or hhmm, as ICR_IsTime completes it; "" for no time of day.
QString TypedTime(const QString& t) {
    const QString hhmm = t.size() == 1 ? "0" + t + "00" : t.size() == 2 ? t + "00" : t.size() == 3 ? "0" + t : t;
    return t.size() <= 4 && QTime::fromString(hhmm, "HHmm").isValid() ? hhmm : QString();
}

// The drop-down of the cell being typed into.
QComboBox* EditedList() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo;
    return nullptr;
}

} // namespace

RegisterGrid::RegisterGrid(Kind kind, DataGrid* grid, RegisterGridsState& state, QWidget* editor)
    : QObject(editor), m_kind(kind), m_grid(grid), m_state(state), m_editor(editor) {
    const Design& design = DesignOf(kind);
    grid->setObjectName(design.grid);
    grid->setAnswers(kRegisterGridHelpId, "PersonnelAdd - " + QString(design.grid));
    grid->horizontalHeader()->hide();
    for (int c = 0; c < design.columns.size(); ++c)
        grid->setColumnAlignment(c, design.columns[c].alignment);
    const int more = IndexOf(design, "more");
    grid->setButtonColumn(more);
    grid->setColumnWording(
        more, [](const DataGrid::FieldReader&) { return QStringLiteral("..."); }, [](const QVariant&) {});
    // The visible date and time show the stored ones, and a checked entry goes there.
    if (const int date = IndexOf(design, "DATE"); date >= 0) {
        grid->setColumnWording(
            date, [](const DataGrid::FieldReader& f) { return FormatNew(Text(f("DATE1")), gDateFormat); },
            [this](const QVariant& typed) {
                const QString text = Text(typed).trimmed();
                m_grid->setValue("DATE1", text.isEmpty() ? QVariant() : QVariant(DateToStored(DateValue(text))));
            });
    }
    // The points are typed as text, digits only, and refused past what their Integer column holds.
    if (const int points = IndexOf(design, "POINTS"); points >= 0) {
        grid->setColumnWording(
            points, [](const DataGrid::FieldReader& f) { return Text(f("POINTS")); },
            [this](const QVariant& typed) {
                const QString text = Text(typed).trimmed();
                m_grid->setValue("POINTS", text.isEmpty() ? QVariant() : QVariant(text.toInt()));
            });
        grid->setColumnCheck(points, [](const QString& typed) { return NumberRefusal("Points", typed, kMaxInteger); });
    }
    // A decal's expiry is a year and month.
    if (const int expire = IndexOf(design, "EXPIRE"); expire >= 0)
        grid->setColumnCheck(expire, [](const QString& typed) { return YearMonthRefusal("Expires", typed); });
    if (const int time = IndexOf(design, "TIME"); time >= 0) {
        grid->setColumnWording(
            time,
            [](const DataGrid::FieldReader& f) {
                const QTime t = StoredToTime(f("TIME1"));
                return t.isValid() ? t.toString("HHmm") : QString();
            },
            [this](const QVariant& typed) {
                const QTime t = QTime::fromString(m_time, "HHmm");
                m_grid->setValue("TIME1", Text(typed).trimmed().isEmpty() ? QVariant() : TimeToStored(t));
            });
    }

    grid->setCellRule([this](int column) {
        const QList<Column>& columns = DesignOf(m_kind).columns;
        return column >= 0 && column < columns.size() ? columns[column].keys : BoxRule{};
    });
    connect(grid, &DataGrid::KeyPress, this,
            [this](QKeyEvent* key, bool& drop) { Guarded(tag("KeyPress"), [&] { KeyPress(key, drop); }); });
    connect(grid, &DataGrid::KeyUp, this, [this](QKeyEvent* key) { Guarded(tag("KeyUp"), [&] { KeyUp(key); }); });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool& cancel) {
        Guarded(tag("BeforeColUpdate"), [&] { BeforeColUpdate(column, cancel); });
    });
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) {
        m_state.m_bAddNew = true;
        m_newRow = true;
    });
    // The grid may already stand on the row the user moved to: the PID goes to the row being written.
    connect(grid, &DataGrid::BeforeUpdate, this, [this](bool&) {
        Guarded(tag("BeforeUpdate"), [&] {
            if (m_newRow)
                m_data.setField("PID", m_state.sPID.toLongLong());
        });
    });
    connect(grid, &DataGrid::AfterUpdate, this, [this] { m_newRow = false; });
    connect(grid, &DataGrid::AfterInsert, this, [this] {
        m_newRow = false;
        if (m_kind == Vehicles || m_state.m_bBtnClick)
            return;
        Guarded(tag("AfterInsert"), [&] { Reload(); });
    });
    connect(grid, &DataGrid::AfterDelete, this, [this] { Guarded(tag("AfterDelete"), [&] { Reload(); }); });
    connect(grid, &DataGrid::BtnClick, this, [this] { BtnClick(); });
}

RegisterGrid::~RegisterGrid() {
    if (m_grid)
        m_grid->setRecordset(nullptr);
}

QString RegisterGrid::tag(const QString& event) const {
    return "PersonnelAdd - " + QString(DesignOf(m_kind).grid) + "_" + event;
}

void RegisterGrid::LoadRS(bool sorted) {
    const Design& design = DesignOf(m_kind);
    QStringList terms;
    for (const Column& c : design.columns)
        terms << c.select;
    QString sql = "SELECT " + terms.join(", ") + " FROM " + design.table + " WHERE PID = ?";
    if (sorted)
        sql += QString(" ORDER BY %1.%2 DESC").arg(design.table, design.newestFirst);
    m_sorted = sorted;
    m_data.Open(sql, {m_state.sPID.toLongLong()});
    if (m_grid->recordset() == &m_data)
        m_grid->refresh();
    else
        m_grid->setRecordset(&m_data);
    ShowColumns();
}

// The grid forgets its column sizes whenever it shows its rows anew. It is at least as wide as its
// shown columns, so that the page makes room for them.
void RegisterGrid::ShowColumns() {
    const Design& design = DesignOf(m_kind);
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    if (!m_grid->verticalHeader()->isHidden())
        width += m_grid->verticalHeader()->sizeHint().width();
    for (int c = 0; c < design.columns.size(); ++c) {
        m_grid->setColumnHidden(c, design.columns[c].width == 0);
        if (design.columns[c].width > 0) {
            m_grid->setColumnWidthTwips(c, design.columns[c].width);
            width += m_grid->columnWidth(c);
        }
    }
    m_grid->setMinimumWidth(width);
}

// The rows read again in the order they were loaded in, after a new row or a deletion.
void RegisterGrid::Reload() {
    m_data.Requery();
    m_grid->refresh();
    ShowColumns();
    if (rowsChanged)
        rowsChanged();
}

void RegisterGrid::SetLists(const QStringList& makes, const QStringList& colors) {
    if (m_kind != Vehicles)
        return;
    m_makes = makes;
    m_grid->setDropDown(IndexOf(DesignOf(m_kind), "VehColor"), colors);
    ShowMakes();
}

void RegisterGrid::ClearNewMakes() {
    m_newMakes.clear();
    if (m_kind == Vehicles)
        ShowMakes();
}

void RegisterGrid::ShowMakes() {
    m_grid->setDropDown(IndexOf(DesignOf(m_kind), "VehMake"), m_makes + m_newMakes);
}

void RegisterGrid::KeyPress(QKeyEvent* key, bool&) {
    const QString text = key->text();
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return;
    m_typed = true;
    // The lists' type-ahead is the grid's own, not the list's completion.
    if (QComboBox* list = EditedList())
        list->setCompleter(nullptr);
}

// Type-ahead in the vehicle grid's lists: the make cell keeps what was typed, the colour cell
// takes the code of the row found, or of the first row when none begins with the text.
void RegisterGrid::KeyUp(QKeyEvent* key) {
    if (m_kind != Vehicles || key->key() < 47 || key->key() > 0xff ||
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    QComboBox* list = EditedList();
    if (!list)
        return;
    const QString name = DesignOf(m_kind).columns.value(m_grid->currentIndex().column()).name;
    const QString typed = list->currentText();
    if (name == QLatin1String("VehMake")) {
        QuickText1(list, typed);
        list->setEditText(typed);
    } else if (name == QLatin1String("VehColor")) {
        QuickText1(list, typed);
        if (list->currentIndex() < 0 && list->count() > 0)
            list->setCurrentIndex(0);
        if (list->currentIndex() >= 0)
            list->setEditText(list->itemData(list->currentIndex()).toString());
    }
}

void RegisterGrid::BeforeColUpdate(int column, bool& cancel) {
    const QString name = DesignOf(m_kind).columns.value(column).name;
    const QString text = Text(m_grid->committing()).trimmed();
    if (m_kind == Vehicles) {
        // A make that the lists lack joins the make list for this window, once whatever its case.
        if (name == QLatin1String("VehMake") && !text.isEmpty() && NotExist(m_makes, text) &&
            NotExist(m_newMakes, text)) {
            m_newMakes << text;
            ShowMakes();
        }
        return;
    }
    if (name != QLatin1String("DATE") && name != QLatin1String("TIME"))
        return;
    // The cell takes only a checked entry: typed, and not while a message of a check shows. An
    // emptied cell needs no check and clears the stored value.
    if (gMsgBoxShown || (!m_typed && !text.isEmpty())) {
        cancel = true;
        return;
    }
    // The message of a refused entry shows once the cell has closed: a message box opening while
    // the cell's editor is still at work would take the editor away under it.
    if (name == QLatin1String("DATE")) {
        cancel = !text.isEmpty() && !IsDate(text);
        if (cancel)
            QTimer::singleShot(0, m_editor, [text] { ICR_DateCheckLong(text); });
        return;
    }
    if (text.isEmpty())
        return;
    m_time = TypedTime(text);
    cancel = m_time.isEmpty();
    if (cancel)
        QTimer::singleShot(0, m_editor, [text] { ICR_IsTime(text); });
}

// The pending row is stored first; after a new row in any grid this grid is read again in stored
// order. The dialog opens on the row whose button was pressed, found again by its key, and the
// grid shows what the dialog stored.
void RegisterGrid::BtnClick() {
    m_state.m_bBtnClick = true;
    const auto done = qScopeGuard([this] { m_state.m_bBtnClick = false; });
    Guarded(tag("BtnClick"), [this] {
        const int row = m_grid->currentIndex().row();
        if (!m_grid->Update())
            return;
        std::optional<Recordset::Key> key;
        if (row >= 0 && row < m_grid->Rows()) {
            if (m_data.AbsolutePosition() != row)
                m_data.Move(row);
            key = m_data.Bookmark();
        }
        if (m_state.m_bAddNew)
            LoadRS(false);
        m_state.m_bAddNew = false;
        if (!key || !m_data.SetBookmark(*key))
            return;
        m_grid->setCurrentIndex(m_grid->model()->index(m_data.AbsolutePosition(), 0));
        bool filled = false;
        for (const QString& field : m_data.FieldNames())
            filled = filled || !Text(m_data.field(field)).isEmpty();
        if (!filled)
            return;
        if (!ShowRowDialog(DesignOf(m_kind).rowDialog, m_data, m_state.sPID))
            return;
        // The dialog stored the row itself: the grid reads its rows again and stays on that row.
        m_data.Requery();
        m_data.SetBookmark(*key);
        const int position = m_data.AbsolutePosition();
        m_grid->refresh();
        ShowColumns();
        if (position >= 0 && position < m_grid->Rows())
            m_grid->setCurrentIndex(m_grid->model()->index(position, 0));
        if (rowsChanged)
            rowsChanged();
    });
}

QString PointsTotal(const Recordset& citations) {
    const int points = int(citations.FieldNames().indexOf("POINTS"));
    const int rows = citations.RecordCount();
    if (rows == 0 || points < 0)
        return {};
    int total = 0;
    for (int r = 0; r < rows; ++r)
        total = int(std::nearbyint(total + Text(citations.ValueAt(r, points)).toDouble()));
    return (total >= 0 ? " " : "") + QString::number(total);
}
