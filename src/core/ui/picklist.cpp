#include "core/ui/picklist.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

namespace {

int SearchColumn(const QComboBox* combo) {
    const auto* table = qobject_cast<const QTableView*>(combo->view());
    return table && table->isColumnHidden(0) ? 1 : 0;
}

// Every row of the model, fetching the rest of a lazily filled model first.
int RowCount(QAbstractItemModel* model) {
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    return model->rowCount();
}

QString Cell(const QComboBox* combo, int row, int column) {
    return combo->model()->index(row, column, combo->rootModelIndex()).data().toString();
}

// True for an empty text and for the text of a row.
bool IsRowText(QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.isEmpty())
        return true;
    const int column = SearchColumn(combo);
    const int rows = RowCount(combo->model());
    for (int row = 0; row < rows; ++row) {
        if (Cell(combo, row, column).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Calls QuickText for each typed character key released without Shift, Ctrl or Alt, and keeps the
// text the box held before the user changed it: the text it held when the focus came into it
// while the user had changed nothing since the last check.
class TypeAhead : public QObject {
public:
    TypeAhead(QComboBox* combo, PickText kind) : QObject(combo), m_combo(combo), m_kind(kind) {
        setObjectName(kName);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_edited = true; });
    }
    static constexpr const char* kName = "pickListTypeAhead";

    QString entered() const { return m_entered; }
    bool edited() const { return m_edited; }
    // The box's text has been checked: it is what the box holds from now on.
    void settle() {
        m_entered = m_combo->currentText();
        m_edited = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched == m_combo && !m_edited)
            m_entered = m_combo->currentText();
        // Leaving the box with one of its rows ends the change; any other text stays to be checked.
        if (event->type() == QEvent::FocusOut && watched == m_combo &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && IsRowText(m_combo))
            m_edited = false;
        if (event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool printable = typed.size() == 1 && typed.at(0).isPrint() && typed.at(0) != ' ';
        if (printable && !key->isAutoRepeat() &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            QuickText(m_combo, m_kind);
        return false;
    }

private:
    QComboBox* m_combo;
    PickText m_kind;
    QString m_entered;
    bool m_edited = false;
};

// The caption of the box: the label that ends left of it on its line, else the nearest label
// above it, else the title of the frame it stands in.
QString BoxName(const QComboBox* combo) {
    const QWidget* window = combo->window();
    const QRect box(combo->mapTo(window, QPoint()), combo->size());
    const QLabel* left = nullptr;
    const QLabel* above = nullptr;
    QRect leftAt, aboveAt;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const QRect at(label->mapTo(window, QPoint()), label->size());
        const int middle = at.center().y();
        if (middle >= box.top() && middle <= box.bottom() && at.left() < box.left()) {
            if (!left || at.left() > leftAt.left())
                left = label, leftAt = at;
        } else if (at.bottom() <= box.top() && at.right() >= box.left() && at.left() <= box.right()) {
            if (!above || at.bottom() > aboveAt.bottom())
                above = label, aboveAt = at;
        }
    }
    QString name;
    if (const QLabel* label = left ? left : above)
        name = label->text();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(combo->parentWidget()))
        name = frame->title();
    name.remove('&');
    name = name.simplified();
    while (name.endsWith(':'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("The entry") : name;
}

} // namespace

void SetUpPickList(QComboBox* combo, PickText kind) {
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The keyboard's keys reach the combo, which holds the focus and hands them to its line edit
    // without passing them through the line edit's filters; keys sent to the line edit itself stay
    // there. The filter watches both, so each key is seen once.
    auto* typeAhead = new TypeAhead(combo, kind);
    combo->installEventFilter(typeAhead);
    combo->lineEdit()->installEventFilter(typeAhead);
    QObject::connect(combo, &QComboBox::activated, combo, [] { gQuickTextLen = 0; });
}

void SetPickRows(QComboBox* combo, const QStringList& rows) {
    QList<QStringList> cells;
    for (const QString& row : rows)
        cells.append(row.split(';'));
    SetPickColumns(combo, cells);
}

void SetPickColumns(QComboBox* combo, const QList<QStringList>& rows) {
    int columns = 1;
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    auto* model = new QStandardItemModel(0, columns, combo);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> cells;
        for (const QString& cell : row)
            cells.append(new QStandardItem(cell));
        model->appendRow(cells);
    }
    const QString text = combo->currentText();
    combo->setModel(model);
    if (columns > 1) {
        auto* table = new QTableView(combo);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setShowGrid(false);
        combo->setView(table);
        table->resizeColumnsToContents();
        // The drop-down shows every column whole, however narrow the box.
        table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                               table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void QuickText(QComboBox* combo, PickText kind) {
    QLineEdit* edit = combo->lineEdit();
    const QString text = combo->currentText();
    if (text.size() == 1)
        gQuickTextLen = 0;
    if (text.isEmpty())
        return;
    const int column = SearchColumn(combo);
    const int rows = RowCount(combo->model());
    for (int row = 0; row < rows; ++row) {
        const QString cell = Cell(combo, row, column);
        if (cell.startsWith(text, Qt::CaseInsensitive)) {
            ++gQuickTextLen;
            combo->setCurrentIndex(row);
            combo->setEditText(cell);
            const int typed = qMin(gQuickTextLen, int(cell.size()));
            edit->setSelection(typed, cell.size() - typed);
            return;
        }
    }
    gQuickTextLen = 0;
    if (kind == PickText::Rows)
        edit->selectAll();
}

void QuickText1(QComboBox* combo, const QString& text) {
    if (text.isEmpty())
        return;
    const int rows = RowCount(combo->model());
    for (int row = 0; row < rows; ++row) {
        if (Cell(combo, row, 0).startsWith(text, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(row);
            return;
        }
    }
}

bool NotInList(QComboBox* combo) {
    auto* typeAhead = static_cast<TypeAhead*>(combo->findChild<QObject*>(TypeAhead::kName, Qt::FindDirectChildrenOnly));
    const QString text = combo->currentText();
    // A text the box held before, as stored, is no typing to refuse.
    const QString entered = typeAhead ? typeAhead->entered() : QString();
    if (IsRowText(combo) || text == entered || (typeAhead && !typeAhead->edited())) {
        if (typeAhead)
            typeAhead->settle();
        return true;
    }
    gQuickTextLen = 0;
    combo->setEditText(entered);
    if (typeAhead)
        typeAhead->settle();
    if (!gMsgBoxShown) {
        frmMsgBox box(combo->window());
        box.Display(BoxName(combo) + " must be chosen from the list.", "Data Error", 0, false, false, false, false);
    }
    combo->lineEdit()->selectAll();
    return false;
}
