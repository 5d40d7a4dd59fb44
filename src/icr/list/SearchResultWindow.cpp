/*
 * Shows the rows of a finished search in a read-only grid and keeps the same rows as text for
 * printing. The design passed to the constructor decides names, places and columns; Display then
 * fills the grid and the report text together and runs the window modally. A click in the button
 * column leads to OpenReport, which finds the report through the hidden identifier column's row
 * and previews it after the password check. Column positions are counted from the shown columns:
 * the button cell comes right after them, the identifier after that.
 */
#include "icr/list/SearchResultWindow.h"
#include "core/data/errorreport.h"
#include "core/ui/ListButtons.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/list/frmICRPass.h"
#include "icr/list/icrstate.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrprintreport.h"
#include "print/frmPrintPreview.h"
#include "print/printstate.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

constexpr int kHelpId = 4394;
constexpr int kListHelpId = 5600;
// In twips, like the widths in the design, and converted where the column is sized.
constexpr int kButtonWidth = 270;

// The button cell of a row: drawn as a small raised button.
class ButtonCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the same empty button for each row and handles no input; the click arrives through
    // the grid's clicked signal. The rectangle shrinks by one pixel on each side, so a cell of 20
    // by 16 gets a button of 18 by 14.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }
};

} // namespace

// The rows of the grid as the search read them: the shown cells, the button cell and the hidden
// report identifier; each cell is drawn from its row when it comes into view.
class SearchResultWindow::RowsModel : public QAbstractTableModel {
public:
    RowsModel(const SearchResultDesign& design, QObject* parent)
        : QAbstractTableModel(parent), m_columns(design.columns) {
        for (const ResultColumn& c : design.columns)
            m_names << c.name;
        // The two extra names keep m_names as long as columnCount, in the same order as the
        // columns.
        m_names << design.buttonColumn << design.idColumn;
    }

    void setRows(const QList<ResultRow>& rows) {
        // The reset makes the view drop its indexes and selection, which would otherwise still
        // refer to the old rows.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    const ResultRow& row(int r) const { return m_rows[r]; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        // Two more than the shown columns: with two shown, column 2 is the button and column 3 the
        // identifier. The table is flat, so an index with a parent has no columns.
        return parent.isValid() ? 0 : int(m_columns.size()) + 2;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const int shown = int(m_columns.size());
        if (role == Qt::DisplayRole) {
            const ResultRow& r = m_rows[index.row()];
            // value() gives an empty text when a row has fewer cells than there are columns, so a
            // short row shows blanks instead of failing.
            if (index.column() < shown)
                return r.cells.value(index.column());
            // Only the identifier column has text here; the button column stays empty because
            // ButtonCell draws it.
            return index.column() == shown + 1 ? QVariant(r.incidId) : QVariant();
        }
        if (role == Qt::TextAlignmentRole && index.column() < shown && m_columns[index.column()].alignRight)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_names.value(section);
        return {};
    }

private:
    QList<ResultColumn> m_columns;
    QStringList m_names;
    QList<ResultRow> m_rows;
};

// The parameter is moved into m_design, so m_report is built from the member. That needs m_design
// to be declared ahead of m_report in the class.
SearchResultWindow::SearchResultWindow(SearchResultDesign design, QWidget* parent)
    : ProgramDialog(parent), m_design(std::move(design)), m_report(m_design.report) {
    setObjectName(m_design.formName);
    setWindowTitle(m_design.caption);
    setHelpId(kHelpId);
    setResetsHelpOnClose(true);
    resize(Twips(m_design.size.width()), Twips(m_design.size.height()));
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
    setAutoFillBackground(true);

    m_caption = new QLabel(m_design.captionLine, this);
    m_caption->setObjectName("lblCaption");
    m_caption->setAutoFillBackground(true);
    // The label would inherit the yellow of the window; the application's palette gives it back
    // the usual background.
    m_caption->setPalette(QApplication::palette());
    m_rows = new RowsModel(m_design, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(m_design.gridName);
    // The model must be set before the widths and the hidden column below, since a header without
    // sections ignores both.
    m_grid->setModel(m_rows);
    const int captionHeight = m_caption->sizeHint().height();
    m_caption->setGeometry(0, 0, Twips(9435), captionHeight);
    // The grid takes what the caption leaves of 3915 twips, so the two together keep one height
    // whatever the font.
    m_grid->setGeometry(0, captionHeight, Twips(9435), Twips(3915) - captionHeight);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < m_design.columns.size(); ++c)
        m_grid->setColumnWidth(c, Twips(m_design.columns[c].width));
    const int buttonColumn = int(m_design.columns.size());
    m_grid->setColumnWidth(buttonColumn, Twips(kButtonWidth));
    m_grid->setItemDelegateForColumn(buttonColumn, new ButtonCell(m_grid));
    m_grid->setColumnHidden(buttonColumn + 1, true);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::clicked, this, [this, buttonColumn](const QModelIndex& cell) {
        // Clicks on the other cells only select the row.
        if (cell.column() == buttonColumn)
            Guarded(tag(m_design.gridName + "_BtnClick"), [&] { OpenReport(cell.row()); });
    });

    cmdPrint = MakeListButton(this, ListButton::Print);
    cmdPrint->setGeometry(Twips(m_design.print.x()), Twips(m_design.print.y()), Twips(m_design.print.width()),
                          Twips(m_design.print.height()));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(m_design.cancel.x()), Twips(m_design.cancel.y()), Twips(m_design.cancel.width()),
                           Twips(m_design.cancel.height()));
    setCancelButton(cmdCancel);
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { Guarded(tag("cmdPrint_Click"), [this] { cmdPrint_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString SearchResultWindow::tag(const QString& handler) const {
    // Drops the first three characters of the form name: "frmEnclSearch" with "cmdPrint_Click"
    // gives "EnclSearch - cmdPrint_Click". The form name therefore has to start with a prefix of
    // that length.
    return m_design.formName.mid(3) + " - " + handler;
}

void SearchResultWindow::Display(const QList<ResultRow>& rows) {
    CenterForm(this);
    HourglassOn();
    {
        // The guard ends with this block, before exec, so the hourglass is gone while the user
        // works in the window, also when filling fails.
        const auto hourglass = qScopeGuard([] { HourglassOff(); });
        Guarded(tag(m_design.gridName + "_InitColumnProps"), [&] { Fill(rows); });
    }
    exec();
}

// Replaces the grid rows and the printed text from one list, so the two always agree. The lines
// are joined with nothing between them, so any line break has to be part of row.line.
void SearchResultWindow::Fill(const QList<ResultRow>& rows) {
    m_rows->setRows(rows);
    QString text;
    for (const ResultRow& row : rows)
        text += row.line;
    m_report.SetText(text);
}

// Typed characters change nothing in the grid.
bool SearchResultWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A printable key would otherwise start the view's keyboard search and move the selection.
        // Arrow keys have no text and Enter's is not printable, so both pass on to the grid.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

void SearchResultWindow::cmdPrint_Click() {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    // The print state is shared through globals, so it is set before the preview window is
    // constructed.
    gPrintHelpID = kListHelpId;
    gReportNo = m_design.report.reportNo;
    gTotalPages = 0;
    frmPrintPreview preview(this);
    HourglassOff();
    preview.exec();
}

void SearchResultWindow::OpenReport(int row) {
    const QString id = m_rows->row(row).incidId.trimmed();
    bool ok = false;
    const qint64 incidId = id.toLongLong(&ok);
    // An identifier that is empty or not a whole number ends here without a message; " 512 " is
    // trimmed and read as 512.
    if (!ok)
        return;
    const QString sql = "select * from tblICR where IncidID = ?";
    {
        // The row is read afresh, because the report may have been deleted since the search. The
        // block closes the recordset before the preview starts.
        Recordset report(sql, {incidId});
        if (report.RecordCount() == 0 || !ICR_CheckPass(report))
            return;
    }
    ProgramIcrPrint().PreviewICR(incidId);
}
