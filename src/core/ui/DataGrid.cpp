/*
 * Shows a Recordset in a table view and lets the user edit, add and delete its rows in place.
 * Typed text goes from the delegate's editor through the model to editCell, which checks it and
 * puts it into the recordset's pending row; m_typed names the fields changed and m_adding marks a
 * new row. Update writes that row when the user moves to another row or leaves the grid.
 * WritePending and EndPendingWrite split the same write in two, so that several grids can share
 * one transaction. After the number of rows changes, the model's sync has to run, and m_quiet
 * makes currentChanged ignore selection moves the grid causes itself.
 */
#include "core/ui/DataGrid.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmDele.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

// The recordset's rows, then the add line while new rows may be added or one is being added.
class DataGrid::Model : public QAbstractTableModel {
public:
    explicit Model(DataGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

    // Display and edit roles get the same value, so an editor opens with the text the cell shows.
    // A column without an alignment of its own gets the view's default.
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.isValid() && role == Qt::TextAlignmentRole && m_grid->m_alignments.contains(index.column()))
            return QVariant::fromValue(m_grid->m_alignments.value(index.column()) | Qt::AlignVCenter);
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_grid->cell(index.row(), index.column());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        return m_grid->editCell(index.row(), index.column(), value);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && m_grid->editable(index.row(), index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // The star marks the line where the next new row would begin: the add line while no row is
        // being added, otherwise the line below the new row.
        if (orientation == Qt::Vertical)
            return (m_grid->isAddLine(section) && !m_grid->m_adding) || m_grid->isNextLine(section)
                       ? QStringLiteral("*")
                       : QString();
        if (m_grid->m_captions.contains(section))
            return m_grid->m_captions.value(section);
        // The row button column lies past the last field, so its heading is empty unless a caption
        // was set.
        return m_grid->m_rs ? m_grid->m_rs->FieldNames().value(section) : QString();
    }

    // Follows the recordset's size: rows appear or go at the end, and every cell is shown anew.
    void sync() {
        const Recordset* rs = m_grid->m_rs;
        const int fields = m_grid->fieldCount();
        const int columns = fields > 0 && m_grid->rowButtonColumn() >= 0 ? fields + 1 : fields;
        // No columns means no rows either, which also keeps a null recordset from being used. With
        // 5 records, a row being added and further ones allowed, the count is 7: rows 0 to 4 are
        // records, 5 is the new row and 6 the next add line.
        int rows = 0;
        if (columns > 0)
            rows = rs->RecordCount() + (m_grid->m_adding ? 1 : 0) + (m_grid->m_allowAddNew ? 1 : 0);
        // A different number of columns needs a full reset, which also brings applyDesign in
        // through modelReset. A change of rows alone goes through insert and remove, so the
        // current cell and the column layout survive it.
        if (columns != m_columns) {
            beginResetModel();
            m_columns = columns;
            m_rows = rows;
            endResetModel();
            return;
        }
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
        if (m_rows > 0 && m_columns > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
        if (m_rows > 0)
            emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    }

    void reset() {
        beginResetModel();
        // With the column count at zero, sync sees a difference whenever there are columns and
        // resets again with the real size.
        m_columns = 0;
        m_rows = 0;
        endResetModel();
        sync();
    }

private:
    DataGrid* m_grid;
    int m_rows = 0;
    int m_columns = 0;
};

// Button cells and drop-down lists.
class DataGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The current cell is filled only while the grid has the focus; without it the cell is framed,
    // so that the focus shows in one grid alone. A focused button cell shows its focus as a button does.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_grid->isButton(index.column())) {
            QStyleOptionViewItem cell(option);
            // Selected cells are the only ones framed, so the other cells of an unfocused grid are
            // painted as usual.
            const bool framed = (cell.state & QStyle::State_Selected) && !m_grid->hasFocus();
            if (framed) {
                // The view has filled the selected cell's ground already.
                cell.state &= ~QStyle::State_Selected;
                painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
            }
            QStyledItemDelegate::paint(painter, cell, index);
            if (framed) {
                painter->save();
                painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
                // The pen is two pixels wide and centred on the line, so the rectangle is drawn
                // one pixel in to stay within the cell.
                painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
                painter->restore();
            }
            return;
        }
        QStyleOptionButton button;
        button.rect = option.rect;
        button.text = index.data().toString();
        button.palette = option.palette;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        // Shown however the focus came: a style may show a button's focus only after a key moved it.
        if (option.state & QStyle::State_HasFocus)
            button.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        m_grid->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_grid);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies the part common to both options, state and palette included; the rectangle is
            // replaced next.
            focus.QStyleOption::operator=(button);
            focus.rect = option.rect.adjusted(2, 2, -2, -2);
            m_grid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_grid);
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor;
        if (m_grid->m_dropDowns.contains(index.column())) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // Completing the typed text in the cell would put a row's other columns into it.
            combo->setCompleter(nullptr);
            // The list shows all cells of a row, while the item's data holds only the first one,
            // the code that setModelData stores.
            for (const QStringList& row : m_grid->m_dropDowns.value(index.column()))
                combo->addItem(dropDownText(row), row.value(0));
            editor = combo;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        if (!editor)
            return nullptr;
        // Lets the grid's own eventFilter see keys typed in the editor, so KeyPress and KeyUp are
        // raised there too.
        editor->installEventFilter(m_grid);
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            box = combo->lineEdit();
        if (box && m_grid->m_cellRule)
            SetBoxRule(box, m_grid->m_cellRule(index.column()));
        return editor;
    }

    // A drop-down cell's box is at least as wide as its codes and its arrow need.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo)
            return;
        // Measures the codes and the cell's present text, not the longer list texts, because a
        // chosen row leaves only its code in the cell.
        int text = combo->fontMetrics().horizontalAdvance(index.data(Qt::EditRole).toString());
        for (int i = 0; i < combo->count(); ++i)
            text = std::max(text, combo->fontMetrics().horizontalAdvance(combo->itemData(i).toString()));
        // The style tells how much of the box is text field; the rest is frame and arrow. A box 60
        // wide with a field of 40 and a text of 70 needs 60 - 40 + 70 + 5 = 95. The box is only
        // widened, never narrowed.
        QStyleOptionComboBox box;
        box.initFrom(combo);
        box.editable = true;
        box.frame = combo->hasFrame();
        box.rect = QRect(0, 0, combo->width(), combo->height());
        const int field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo).width();
        // The text box inside keeps two pixels on either side of its text and one for the cursor.
        const int need = combo->width() - field + text + 2 * 2 + 1;
        if (combo->width() < need)
            combo->resize(need, combo->height());
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // No list row is chosen on opening, since the cell holds a code and the list texts
            // hold whole rows.
            combo->setCurrentIndex(-1);
            combo->setEditText(index.data(Qt::EditRole).toString());
            // What is typed replaces the cell's text, as in a plain cell.
            combo->lineEdit()->selectAll();
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Text equal to a whole list entry is stored as that entry's code. Other text goes on
            // as typed, and editCell decides whether the column takes it.
            const int chosen = combo->findText(combo->currentText(), Qt::MatchExactly);
            if (chosen >= 0)
                m_grid->m_picked = m_grid->m_dropDowns.value(index.column()).value(chosen);
            model->setData(index, chosen >= 0 ? combo->itemData(chosen) : QVariant(combo->currentText()));
            // m_picked holds the chosen row's cells only while setData runs, so handlers called
            // from editCell can use them; it is empty when the text was typed.
            m_grid->m_picked.clear();
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // Enter takes the cell's text into the row and moves on to the next cell as Tab does; Esc, and
    // a Tab that leaves the grid, take it into the row and go on to the window.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int pressed = key->key();
            if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Escape ||
                m_grid->tabOut(key)) {
                // The editor has to be committed and closed before the key is sent on, because the
                // grid's keyPressEvent handles Enter as a move only when no cell is being edited.
                // Returning true ends the first key event, so the key is not handled twice.
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                QKeyEvent again(QEvent::KeyPress, pressed, key->modifiers());
                QCoreApplication::sendEvent(m_grid, &again);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DataGrid* m_grid;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(new Model(this)) {
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (isButton(index.column()))
            emit BtnClick();
    });
    // A reset shows every field again in its own order: the design is applied anew.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::applyDesign);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &DataGrid::selectorPressed);
    // Listens to the whole application because focus may leave from a cell editor as well as from
    // the grid itself.
    connect(qApp, &QApplication::focusChanged, this, &DataGrid::followFocus);
}

DataGrid::~DataGrid() {
    // Focus can still change while the child widgets are being destroyed, and followFocus must not
    // run on a half-destroyed grid.
    disconnect(qApp, &QApplication::focusChanged, this, &DataGrid::followFocus);
}

// Drops a pending edit without writing it, so a caller that wants it kept must call Update first.
// The grid only keeps the pointer: nothing here deletes the recordset, which has to stay alive
// while it is set.
void DataGrid::setRecordset(Recordset* rs) {
    m_rs = rs;
    m_adding = false;
    m_typed.clear();
    m_quiet = true;
    m_model->reset();
    m_quiet = false;
}

// The cell the user stands on stays current: a key typed next goes where the user put it.
void DataGrid::refresh() {
    // The reset in setRecordset clears the current cell, so its row and column are remembered here
    // and looked up afresh. If the grid has become smaller than that, no cell is made current.
    const QModelIndex at = currentIndex();
    setRecordset(m_rs);
    if (!at.isValid() || at.row() >= m_model->rowCount() || at.column() >= m_model->columnCount())
        return;
    m_quiet = true;
    setCurrentIndex(m_model->index(at.row(), at.column()));
    m_quiet = false;
}

// A click on a row's record selector makes the row current in the column the user is in (the
// first shown one when none), and the grid takes the keys.
void DataGrid::selectorPressed(int row) {
    int column = currentIndex().column();
    // Walks the columns in the order shown and stops at the first that is not hidden. With all of
    // them hidden the check below gives up.
    for (int v = 0; (column < 0 || isColumnHidden(column)) && v < m_model->columnCount(); ++v)
        column = horizontalHeader()->logicalIndex(v);
    if (column < 0 || isColumnHidden(column))
        return;
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(m_model->index(row, column));
}

void DataGrid::setAnswers(int helpId, const QString& errorTag) {
    m_helpId = helpId;
    m_errorTag = errorTag;
}

void DataGrid::setAllowAddNew(bool on) {
    m_allowAddNew = on;
    m_quiet = true;
    m_model->sync();
    m_quiet = false;
}

void DataGrid::setAllowUpdate(bool on) {
    m_allowUpdate = on;
    viewport()->update();
}

void DataGrid::setDesign(const QList<DesignColumn>& columns) {
    m_design = columns;
    // The reset leads to applyDesign, and it also takes in a row button column that the new design
    // adds or drops.
    m_quiet = true;
    m_model->reset();
    m_quiet = false;
}

int DataGrid::fieldCount() const {
    return m_rs && m_rs->IsOpen() ? int(m_rs->FieldNames().size()) : 0;
}

// A design column without a field name stands for a button on each row. It takes the index after
// the last field: with fields 0 to 3 it is column 4. Without such a design column the answer is
// -1, which matches no column.
int DataGrid::rowButtonColumn() const {
    for (const DesignColumn& c : m_design)
        if (c.field.isEmpty())
            return fieldCount();
    return -1;
}

bool DataGrid::isButton(int column) const {
    return m_buttons.contains(column) || column == rowButtonColumn();
}

// Hides every column and then shows the designed ones in the design's order, so fields the design
// does not name stay hidden.
void DataGrid::applyDesign() {
    if (m_design.isEmpty() || fieldCount() == 0)
        return;
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnHidden(c, true);
    QHeaderView* header = horizontalHeader();
    // A designed column may be narrower than the style's least width.
    header->setMinimumSectionSize(0);
    int place = 0;
    for (const DesignColumn& design : m_design) {
        const int c = design.field.isEmpty() ? rowButtonColumn() : column(design.field);
        // A field the recordset lacks is skipped before place is counted up, so it leaves no gap
        // in the order.
        if (c < 0)
            continue;
        setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), place++);
        setColumnWidthTwips(c, design.width);
    }
}

int DataGrid::column(const QString& name) const {
    if (!m_rs || !m_rs->IsOpen())
        return -1;
    const QStringList fields = m_rs->FieldNames();
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void DataGrid::setColumnVisible(const QString& name, bool visible) {
    const int c = column(name);
    if (c >= 0)
        setColumnHidden(c, !visible);
}

void DataGrid::setColumnWidthTwips(int column, int twips) {
    setColumnWidth(column, Twips(twips));
}

void DataGrid::setCaption(int column, const QString& caption) {
    // Captions are kept by logical column, so they stay with their field when applyDesign moves
    // it.
    m_captions.insert(column, caption);
    m_model->headerDataChanged(Qt::Horizontal, column, column);
}

void DataGrid::setColumnLocked(int column, bool locked) {
    if (locked)
        m_locked.insert(column);
    else
        m_locked.remove(column);
}

void DataGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    m_alignments.insert(column, alignment);
    viewport()->update();
}

// show builds the cell's text from any fields of the row. On an edit store is called in place of
// setField, so it has to put the value into the row itself, and a change that bypasses setField
// and setValue is missing from m_typed.
void DataGrid::setColumnWording(int column, std::function<QVariant(const FieldReader&)> show,
                                std::function<void(const QVariant&)> store) {
    m_wordings.insert(column, {std::move(show), std::move(store)});
}

void DataGrid::setButtonColumn(int column) {
    m_buttons.insert(column);
}

// Each string is one list row with its cells parted by semicolons, the first being the code:
// "A;Active" stores "A" and is listed as "A  Active".
void DataGrid::setDropDown(int column, const QStringList& rows) {
    QList<QStringList> cells;
    for (const QString& row : rows)
        cells << row.split(';');
    m_dropDowns.insert(column, cells);
}

void DataGrid::setListOnly(int column, const QString& name) {
    m_listOnly.insert(column, name);
}

// Tries the strongest match first: the whole code, then the whole list text, then a code that
// begins with the typed text. With codes "AB" and "A", typing "a" gives "A", though "AB" comes
// first in the list. Empty text would match the first row in the last step, so editCell does not
// ask for it.
std::optional<QString> DataGrid::listCode(int column, const QString& typed) const {
    const QList<QStringList> rows = m_dropDowns.value(column);
    for (const QStringList& row : rows)
        if (row.value(0).compare(typed, Qt::CaseInsensitive) == 0)
            return row.value(0);
    for (const QStringList& row : rows)
        if (dropDownText(row).compare(typed, Qt::CaseInsensitive) == 0)
            return row.value(0);
    for (const QStringList& row : rows)
        if (row.value(0).startsWith(typed, Qt::CaseInsensitive))
            return row.value(0);
    return std::nullopt;
}

// Like listCode but without the last step, so the beginning of a code is not enough.
std::optional<QString> DataGrid::rowCode(int column, const QString& typed) const {
    for (const QStringList& row : m_dropDowns.value(column)) {
        const QString code = row.value(0);
        if (code.compare(typed, Qt::CaseInsensitive) == 0 || dropDownText(row).compare(typed, Qt::CaseInsensitive) == 0)
            return code;
    }
    return std::nullopt;
}

// The function gets the typed text. An empty answer accepts it, and a non-empty one is the message
// shown to the user.
void DataGrid::setColumnCheck(int column, std::function<QString(const QString&)> refusal) {
    m_checks.insert(column, std::move(refusal));
}

void DataGrid::setYesNo(int column, const QString& name) {
    m_yesNo.insert(column, name);
}

// Ignores case and outer spaces, so " yes " gives 1. Empty text gives no value just as unknown
// text does, and editCell tells the two apart.
std::optional<int> DataGrid::yesNoValue(const QString& typed) {
    const QString text = typed.trimmed();
    for (const char* yes : {"Y", "Yes", "1", "True", "On"})
        if (text.compare(yes, Qt::CaseInsensitive) == 0)
            return 1;
    for (const char* no : {"N", "No", "0", "False", "Off"})
        if (text.compare(no, Qt::CaseInsensitive) == 0)
            return 0;
    return std::nullopt;
}

QVariant DataGrid::yesNoText(const QVariant& stored) {
    // A field without a value shows blank, not "No", so the user can tell an open answer from a
    // negative one.
    if (stored.isNull() || stored.toString().isEmpty())
        return {};
    return stored.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Copies all values at once, so the list does not follow later changes in the recordset. A null or
// closed recordset still makes the column a drop-down, with an empty list.
void DataGrid::setDropDown(int column, Recordset* rows) {
    QList<QStringList> cells;
    if (rows && rows->IsOpen()) {
        const int columns = int(rows->FieldNames().size());
        for (int r = 0; r < rows->RecordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << rows->ValueAt(r, c).toString();
            cells << row;
        }
    }
    m_dropDowns.insert(column, cells);
}

// Used both to fill the list and to match typed text against it; the two agree only as long as
// both go through here.
QString DataGrid::dropDownText(const QStringList& cells) {
    return cells.join(QStringLiteral("  "));
}

int DataGrid::Rows() const {
    return m_rs && m_rs->IsOpen() ? m_rs->RecordCount() : 0;
}

bool DataGrid::isNextLine(int row) const {
    return m_adding && m_allowAddNew && m_rs && m_rs->IsOpen() && row == m_rs->RecordCount() + 1;
}

// Also true for the row being added, since that row stands in the same place; callers look at
// m_adding to tell the two apart.
bool DataGrid::isAddLine(int row) const {
    return m_rs && m_rs->IsOpen() && row == m_rs->RecordCount();
}

bool DataGrid::editable(int row, int column) const {
    if (!m_rs || m_rs->IsReadOnly() || m_locked.contains(column) || isButton(column) || isColumnHidden(column))
        return false;
    // The line below a new row stays shut until that row is written or dropped.
    if (isNextLine(row))
        return false;
    // A row already begun can still be edited after adding has been switched off. Existing rows
    // depend on m_allowUpdate alone.
    return isAddLine(row) ? m_allowAddNew || m_adding : m_allowUpdate;
}

QVariant DataGrid::cell(int row, int column) const {
    if (!m_rs || !m_rs->IsOpen())
        return {};
    // Comes before the field lookups, because this column has no field behind it.
    if (column == rowButtonColumn())
        return QStringLiteral("...");
    if (isNextLine(row))
        return {};
    if (const auto wording = m_wordings.constFind(column); wording != m_wordings.constEnd()) {
        const QStringList fields = m_rs->FieldNames();
        // Gives the wording a reader that finds fields of this row by name, ignoring case; an
        // unknown name reads as an empty value.
        return wording->show([&](const QString& name) {
            for (int c = 0; c < fields.size(); ++c)
                if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
                    return stored(row, c);
            return QVariant();
        });
    }
    if (m_yesNo.contains(column))
        return yesNoText(stored(row, column));
    return stored(row, column);
}

QVariant DataGrid::stored(int row, int column) const {
    try {
        // The add line shows the values of the new row while one is being added, and blanks
        // otherwise.
        if (isAddLine(row))
            return m_adding ? m_rs->field(m_rs->FieldNames().value(column)) : QVariant();
        // The row with typed fields is read through field(), so the user sees the values not yet
        // written; other rows come from ValueAt.
        if (!m_typed.isEmpty() && !m_adding && row == m_rs->AbsolutePosition())
            return m_rs->field(m_rs->FieldNames().value(column));
        return m_rs->ValueAt(row, column);
    } catch (...) {
        // A row that cannot be read now shows empty; the error surfaces when the row is used.
        return {};
    }
}

// Puts the recordset on the row about to be edited: a new row on the add line.
bool DataGrid::startRow(int row) {
    if (isAddLine(row)) {
        // Typing in a second cell of the new row must not begin another one.
        if (m_adding)
            return true;
        bool cancel = false;
        // BeforeInsert is raised before the recordset is touched, so a cancelled insert leaves
        // nothing to undo.
        emit BeforeInsert(cancel);
        if (cancel)
            return false;
        m_rs->AddNew();
        m_adding = true;
        // A fresh add line follows the new row.
        m_quiet = true;
        m_model->sync();
        m_quiet = false;
        return true;
    }
    // The move is skipped when the recordset already stands on the row, as it does from the second
    // cell edited onwards.
    if (m_rs->AbsolutePosition() != row)
        m_rs->Move(row);
    return true;
}

void DataGrid::setField(const QString& name, const QVariant& value) {
    m_rs->setField(name, value);
    // Keeps each name once in the list, with the latest at the end, however often the field is
    // changed.
    m_typed.removeAll(name);
    m_typed << name;
}

// Takes text from an editor into the pending row: the column's own check comes first, then the
// list, then yes or no. Returns true only when the value went into the row; a refused, cancelled
// or unchanged value gives false.
bool DataGrid::editCell(int row, int column, const QVariant& typed) {
    if (!m_rs || !editable(row, column))
        return false;
    // Counted even if the text is refused below, so returnToCell can tell that the user has typed
    // elsewhere since.
    ++m_edits;
    const QString name = m_rs->FieldNames().value(column);
    QVariant value = typed;
    if (const auto check = m_checks.constFind(column); check != m_checks.constEnd()) {
        const QString refusal = (*check)(typed.toString());
        if (!refusal.isEmpty()) {
            refuseTyped(refusal);
            return false;
        }
    }
    // Empty text passes, so the user can clear the cell. Otherwise the list's own spelling is
    // stored: "ab" typed for the code "AB" is kept as "AB".
    if (m_listOnly.contains(column) && !typed.toString().isEmpty()) {
        const std::optional<QString> code = listCode(column, typed.toString());
        if (!code) {
            refuseTyped(m_listOnly.value(column) + " must be chosen from the list.");
            return false;
        }
        value = *code;
    }
    if (m_yesNo.contains(column)) {
        const std::optional<int> yes = yesNoValue(typed.toString());
        if (!yes && !typed.toString().trimmed().isEmpty()) {
            refuseTyped(m_yesNo.value(column) + " must be Yes or No.");
            return false;
        }
        // Stored as 1 or 0, and as no value when the cell was cleared.
        value = yes ? QVariant(*yes) : QVariant();
    }
    bool done = false;
    Guarded(m_errorTag, [&] {
        // A yes/no column is compared by its stored value, since cell() would give "Yes" where the
        // new value is 1 and an unchanged cell would count as changed.
        const QVariant old = m_yesNo.contains(column) ? stored(row, column) : cell(row, column);
        if (old.toString() == value.toString())
            return;
        bool cancel = false;
        // Holds the new value while BeforeColUpdate runs, because the recordset still has the old
        // one at that point.
        m_committing = value;
        emit BeforeColUpdate(column, old, cancel);
        m_committing.clear();
        if (cancel) {
            returnToCell(m_model->index(row, column));
            return;
        }
        // Comes after BeforeColUpdate, so a cancelled value does not begin a new row or move the
        // recordset from here.
        if (!startRow(row))
            return;
        // Without a wording, empty text is stored as null and not as an empty string.
        if (const auto wording = m_wordings.constFind(column); wording != m_wordings.constEnd())
            wording->store(value);
        else
            setField(name, value.toString().isEmpty() ? QVariant() : value);
        done = true;
        // The whole row is shown anew, because a wording in another column may depend on the field
        // just changed.
        emit m_model->dataChanged(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
        emit AfterColUpdate(column);
    });
    return done;
}

QVariant DataGrid::value(const QString& name) const {
    if (!m_rs || !m_rs->IsOpen())
        return {};
    // Without a current cell the recordset's own position counts. On the add line there is nothing
    // to read until a row has been begun.
    const int row = currentIndex().isValid() ? currentIndex().row() : m_rs->AbsolutePosition();
    if (isAddLine(row) && !m_adding)
        return {};
    return m_rs->field(name);
}

// Skips the checks and column signals of editCell. With the current cell on the add line it begins
// a new row, and if BeforeInsert cancels that, nothing is stored.
void DataGrid::setValue(const QString& name, const QVariant& value) {
    if (!m_rs || !m_rs->IsOpen())
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : m_rs->AbsolutePosition();
    if (!startRow(row))
        return;
    setField(name, value);
    m_model->sync();
}

// A new row counts as changed even with nothing typed, so that Update gets the chance to drop it.
bool DataGrid::DataChanged() const {
    return !m_typed.isEmpty() || m_adding;
}

// The message waits for the event loop, so it does not open in the middle of closing the editor or
// moving the selection. Until it is done m_refusing makes Update fail, which keeps the user from
// leaving the row by way of the refused text.
void DataGrid::refuseTyped(const QString& message) {
    m_refusing = true;
    const QModelIndex at = currentIndex();
    QTimer::singleShot(0, this, [this, message] {
        // If a message box is already up no second one is opened, but the refusal still ends.
        if (!gMsgBoxShown) {
            frmMsgBox box(this);
            box.Display(message, "Data Error", m_helpId, false, false, false, false);
        }
        m_refusing = false;
    });
    returnToCell(at);
}

// Whatever moved the user on from a refused cell (Enter, Tab, a click), the user stands on it
// again once the refusal is done, so that the correction goes there; unless a cell was typed
// into meanwhile.
void DataGrid::returnToCell(const QModelIndex& cell) {
    // The persistent index follows rows that are added or removed and turns invalid after a reset.
    // The copied count differs from m_edits once another cell has been typed into, and then the
    // user is left where they are.
    QTimer::singleShot(0, this, [this, at = QPersistentModelIndex(cell), edits = m_edits] {
        if (!at.isValid() || !isVisible() || m_edits != edits)
            return;
        // An editor open on another cell is committed first, so that its text is not lost by the
        // move.
        if (state() == EditingState && currentIndex() != at)
            commitEdit();
        setCurrentIndex(at);
        setFocus(Qt::OtherFocusReason);
    });
}

void DataGrid::commitEdit() {
    if (state() != EditingState)
        return;
    // Committing runs setModelData and so editCell, which may refuse the text; this is why Update
    // looks at m_refusing straight afterwards.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Returns true when no row is left pending. It returns false after a refused cell, a cancel in
// BeforeUpdate or a write that did not go through, and also when called again while a write is
// running.
bool DataGrid::Update() {
    if (!m_writing)
        commitEdit();
    if (m_refusing)
        return false;
    if (!m_rs || !DataChanged() || m_writing)
        return !m_writing;
    // Reached only with m_adding set, since DataChanged needs either a typed field or a new row.
    if (m_typed.isEmpty()) {
        // A new row begun without a value typed: nothing to write.
        m_rs->CancelUpdate();
        m_adding = false;
        m_model->sync();
        return true;
    }
    bool cancel = false;
    emit BeforeUpdate(cancel);
    if (cancel)
        return false;

    // The values are read before the write, because a failed write takes the pending row with it
    // and they have to be put back below.
    QVariantList typed;
    for (const QString& name : m_typed)
        typed << m_rs->field(name);
    const bool adding = m_adding;
    // Stops a call that comes in during the write, such as one from a focus change, from writing
    // the same row twice.
    m_writing = true;
    RecordConflict conflict(*m_rs, m_helpId, m_errorTag);
    const RecordConflict::Outcome outcome = conflict.Write([this] { m_rs->Update(); });
    m_writing = false;

    const bool kept = outcome == RecordConflict::Outcome::Locked || outcome == RecordConflict::Outcome::Failed ||
                      outcome == RecordConflict::Outcome::Refused;
    if (kept) {
        // The write was undone: the row stays pending with the values as typed.
        Guarded(m_errorTag, [&] {
            // A new row has to be begun again before it can take its values. m_typed was left as
            // it was, so the row still counts as changed.
            if (adding)
                m_rs->AddNew();
            for (int i = 0; i < m_typed.size(); ++i)
                m_rs->setField(m_typed[i], typed[i]);
        });
        m_quiet = true;
        m_model->sync();
        m_quiet = false;
        return false;
    }
    // Also reached when the conflict ended in some way other than a write: the pending state is
    // dropped all the same, but no signal tells of an insert or update.
    m_typed.clear();
    m_adding = false;
    m_quiet = true;
    m_model->sync();
    m_quiet = false;
    if (outcome == RecordConflict::Outcome::Written) {
        if (adding)
            emit AfterInsert();
        else
            emit AfterUpdate();
    }
    return true;
}

// Does what Update does up to the write but lets errors out to the caller, whose transaction has
// to fail with them. m_typed and m_adding stay set until EndPendingWrite learns how the
// transaction ended. After a cancel in BeforeUpdate nothing is written here and the row stays
// pending.
void DataGrid::WritePending() {
    if (!m_writing)
        commitEdit();
    if (!m_rs || !DataChanged() || m_writing)
        return;
    if (m_typed.isEmpty()) {
        m_rs->CancelUpdate();
        m_adding = false;
        m_model->sync();
        return;
    }
    bool cancel = false;
    emit BeforeUpdate(cancel);
    if (cancel)
        return;
    // What the row holds now is what a retry must write again: the typed fields, and for a new
    // row also those that BeforeUpdate filled in.
    Typed typed{m_adding, m_adding ? 0 : m_rs->Bookmark(), m_typed, {}};
    if (m_adding) {
        for (const QString& name : m_rs->FieldNames())
            if (!typed.fields.contains(name) && !m_rs->field(name).isNull())
                typed.fields << name;
    }
    for (const QString& name : typed.fields)
        typed.values << m_rs->field(name);
    // Set before the write, so that EndPendingWrite can put the row back even if Update throws.
    m_written = typed;
    m_rs->Update();
}

void DataGrid::EndPendingWrite(bool committed) {
    // A grid that wrote nothing is left alone, so the call may be made on every grid of the list.
    if (!m_written)
        return;
    // Emptied as it is read, so a second call has no effect.
    const Typed typed = *std::exchange(m_written, std::nullopt);
    if (committed) {
        m_typed.clear();
        m_adding = false;
    } else {
        Guarded(m_errorTag, [&] {
            // After a failure the rows are read again, and the edit is then rebuilt on a new row
            // or on the row with the saved bookmark.
            m_rs->Requery();
            if (typed.adding) {
                m_rs->AddNew();
            } else if (!m_rs->SetBookmark(typed.key)) {
                // The row is gone meanwhile: nothing is left to edit.
                m_typed.clear();
                return;
            }
            for (int i = 0; i < typed.fields.size(); ++i)
                m_rs->setField(typed.fields[i], typed.values[i]);
        });
    }
    m_quiet = true;
    m_model->sync();
    m_quiet = false;
    // Raised after the pending state is cleared and the rows are in step, so a handler that calls
    // Update finds nothing left to write.
    if (committed && typed.adding)
        emit AfterInsert();
    else if (committed)
        emit AfterUpdate();
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // While m_quiet is set the selection is being moved by the grid, and neither a write nor a
    // move of the recordset must follow.
    if (m_quiet || !m_rs || !m_rs->IsOpen() || !current.isValid())
        return;
    // Moving within the row keeps it pending; only a change of row writes it.
    if (previous.isValid() && previous.row() != current.row() && DataChanged()) {
        if (!Update()) {
            // Back to the row that keeps the user's values.
            m_quiet = true;
            // A new row stands at RecordCount(), so its index is worked out again; an existing row
            // is still the previous one.
            setCurrentIndex(m_adding ? m_model->index(m_rs->RecordCount(), previous.column()) : previous);
            m_quiet = false;
            return;
        }
    }
    // The write may have taken the row moved to away (an empty new row) or made it the add line.
    if (current.row() < m_rs->RecordCount() && current.row() != m_rs->AbsolutePosition())
        Guarded(m_errorTag, [&] { m_rs->Move(current.row()); });
}

bool DataGrid::inside(const QWidget* widget) const {
    // Cell editors count as inside, and so does a dialog opened with the grid as its parent, since
    // the walk goes up through windows too.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

// Leaving the grid for another control of its window writes the pending row; a dialog opened
// meanwhile (the delete question, a message) is no leaving.
void DataGrid::followFocus(QWidget* old, QWidget* now) {
    // Nothing is written either when the focus goes to no widget at all, as when another program
    // comes to the front, or to a control listed in m_keepPendingFor.
    if (!old || !now || !inside(old) || inside(now) || now->window() != window() || !DataChanged() ||
        m_keepPendingFor.contains(now))
        return;
    Update();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as the arrows, pass unasked, and so does Esc. For the others a
        // user without rights or a handler that sets drop keeps the key from the editor.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Escape) {
            bool drop = noRights();
            if (!drop)
                emit KeyPress(key, drop);
            if (drop)
                return true;
        }
    }
    if (event->type() == QEvent::KeyRelease)
        emit KeyUp(static_cast<QKeyEvent*>(event));
    return QTableView::eventFilter(watched, event);
}

// A key typed on the add line begins the new row at once, and a fresh add line follows it.
bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // startRow comes last in the condition, so a row is begun only when all the rest holds; if
    // BeforeInsert cancels it, no editor opens. A double click on the add line begins no row here:
    // that waits until a value is committed.
    if (trigger == AnyKeyPressed && m_rs && index.isValid() && isAddLine(index.row()) && !m_adding &&
        editable(index.row(), index.column()) && !startRow(index.row()))
        return false;
    return QTableView::edit(index, trigger, event);
}

// Tab and Shift+Tab go from cell to cell and leave the grid past its last cell (the add line's,
// where it has one) or before its first; Ctrl+Tab and Ctrl+Shift+Tab leave it from any cell.
std::optional<bool> DataGrid::tabOut(const QKeyEvent* key) {
    // Gives no value when the key is not Tab or when it stays within the grid, otherwise the
    // direction in which to leave.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return {};
    const bool forwards = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const QModelIndex at = currentIndex();
    // moveCursor only works out the next cell and leaves the selection where it is.
    const QModelIndex next = moveCursor(forwards ? MoveNext : MovePrevious, Qt::NoModifier);
    if ((key->modifiers() & Qt::ControlModifier) || !at.isValid() || !next.isValid())
        return forwards;
    // Compares cells by row and then by the column's shown position, since columns may have been
    // moved. From the last cell, say (6, 3), the next one wraps to (0, 0), which does not come
    // after it, so Tab leaves the grid.
    const auto place = [this](const QModelIndex& index) {
        return std::pair(index.row(), horizontalHeader()->visualIndex(index.column()));
    };
    // Past the last cell the grid's own Tab would go round to its first.
    if (forwards ? place(next) <= place(at) : place(next) >= place(at))
        return forwards;
    return {};
}

// Tabbed into, the grid starts at its first cell; tabbed into backwards, at its last.
void DataGrid::focusInEvent(QFocusEvent* event) {
    const bool forwards = event->reason() == Qt::TabFocusReason;
    // Focus that comes in another way, such as by a click or from code, keeps the current cell.
    if ((forwards || event->reason() == Qt::BacktabFocusReason) && m_model->rowCount() > 0) {
        const QHeaderView* header = horizontalHeader();
        for (int i = 0; i < header->count(); ++i) {
            // Goes through the columns as shown, from the right end when coming backwards, and
            // takes the first that is not hidden.
            const int column = header->logicalIndex(forwards ? i : header->count() - 1 - i);
            if (!isColumnHidden(column)) {
                setCurrentIndex(m_model->index(forwards ? 0 : m_model->rowCount() - 1, column));
                break;
            }
        }
    }
    QTableView::focusInEvent(event);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<bool> forwards = tabOut(event)) {
        event->accept();
        // The base class version is called on purpose: the view's own would turn the call back
        // into a Tab key within the grid.
        QWidget::focusNextPrevChild(*forwards);
        return;
    }
    const int key = event->key();
    // Space presses a button cell as a click does, whatever the grid lets the user change.
    if (key == Qt::Key_Space && event->modifiers() == Qt::NoModifier && state() != EditingState &&
        currentIndex().isValid() && isButton(currentIndex().column())) {
        event->accept();
        emit BtnClick();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Left unaccepted so that the key goes on to the window.
        event->ignore();
        return;
    }
    // Covers the keys that could open or change a cell, Delete, Backspace and F2 being named
    // because they must be caught whatever text they carry.
    const bool changes = (!event->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab) ||
                         key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_F2;
    if (changes && noRights()) {
        event->accept();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state() != EditingState) {
        event->accept();
        // This is the view's own version, which acts as a Tab key, so Enter moves on to the next
        // cell.
        focusNextPrevChild(true);
        return;
    }
    if (key == Qt::Key_Delete && state() != EditingState) {
        event->accept();
        // With deleting switched off the key is still used up here.
        if (m_allowDelete)
            deleteCurrentRow();
        return;
    }
    // Raises KeyPress for the key that is about to open an editor; the keys after it reach the
    // handler through eventFilter.
    if (!event->text().isEmpty() && key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter &&
        key != Qt::Key_Tab) {
        bool drop = false;
        emit KeyPress(event, drop);
        if (drop) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::deleteCurrentRow() {
    const int row = currentIndex().row();
    // The last test leaves out the add line and a row still being added, which are not records
    // yet.
    if (!m_rs || m_rs->IsReadOnly() || row < 0 || row >= m_rs->RecordCount())
        return;
    frmDele dele(this);
    dele.Display(m_helpId);
    if (!dele.ReturnDelete())
        return;
    // A pending edit is dropped, not written, once the user has agreed to the deletion.
    if (DataChanged()) {
        m_rs->CancelUpdate();
        m_typed.clear();
        m_adding = false;
    }
    RecordConflict conflict(*m_rs, m_helpId, m_errorTag);
    const RecordConflict::Outcome outcome = conflict.Write([&] {
        // The position is checked inside the write, so the deletion acts on the row the user chose
        // wherever the recordset stands by then.
        if (m_rs->AbsolutePosition() != row)
            m_rs->Move(row);
        // A deleter set for the grid takes the place of the plain delete and has to remove the row
        // itself.
        if (m_deleter)
            m_deleter(*m_rs);
        else
            m_rs->Delete();
    });
    m_quiet = true;
    m_model->sync();
    m_quiet = false;
    if (outcome != RecordConflict::Outcome::Written)
        return;
    // The following row has moved up into the gap: after row 2 of 5 is deleted, the recordset goes
    // to the former row 3. After the last row there is nothing to move to.
    if (row < m_rs->RecordCount())
        Guarded(m_errorTag, [&] { m_rs->Move(row); });
    emit AfterDelete();
}

// Writes the pending rows of all the grids and then the caller's own data in one transaction, so
// that they are kept or lost together. An error is passed on after every grid has its typed values
// back.
void WriteWithPendingRows(const QList<DataGrid*>& grids, const std::function<void()>& write) {
    try {
        Transaction transaction;
        for (DataGrid* g : grids) {
            try {
                g->WritePending();
            } catch (const AppError& e) {
                // A conflict on a grid row is passed on under the general database number with its
                // text kept, so the caller does not take it for a conflict raised by its own
                // write.
                if (e.number() == kErrChanged || e.number() == kErrDeleted)
                    throw AppError(kErrDatabase, e.description());
                throw;
            }
        }
        write();
        transaction.Commit();
    } catch (...) {
        // The transaction object is already gone when this block runs, so the grids read their
        // rows again outside it.
        for (DataGrid* g : grids)
            g->EndPendingWrite(false);
        throw;
    }
    // Runs only after the commit, so AfterInsert and AfterUpdate are not raised for rows that
    // could still be undone.
    for (DataGrid* g : grids)
        g->EndPendingWrite(true);
}
