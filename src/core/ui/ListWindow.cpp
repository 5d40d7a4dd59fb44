/*
 * Runs a list window from its ListWindowDesign: a column of buttons beside a grid over the
 * recordset m_data1. The grid's model, the edit dialogs, deletion and Find all work on that one
 * recordset, so its current row is the row the buttons act on. Another query reaches the grid
 * through setRecordSource, and RefreshGrid brings the grid back to the recordset's row after a
 * change or a move. m_source holds the query shown, m_saved the one to return to after Find or
 * Search, and m_buttonsEnabled whether the row buttons were last set for a list with rows. The
 * functions at the end reach an open window by its form name.
 */
#include "core/ui/ListWindow.h"
#include "core/ui/textcelldelegate.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/textindex.h"
#include "core/ui/EditDialog.h"
#include "core/ui/ListGridModel.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmDele.h"
#include "core/ui/frmInput.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/listbutton.h"
#include "core/ui/listkeys.h"
#include "core/ui/listlayout.h"
#include "core/ui/setbutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

namespace {

// The buttons that act on a row: disabled while the table is empty.
constexpr ListButton kRowButtons[] = {ListButton::Delete, ListButton::Edit,   ListButton::Print,
                                      ListButton::Find,   ListButton::Search, ListButton::Spell};

// The key letters of a list window unless its design gives its own.
const QList<std::pair<int, ListButton>> kStandardLetters = {
    {Qt::Key_A, ListButton::Add},    {Qt::Key_D, ListButton::Delete}, {Qt::Key_Delete, ListButton::Delete},
    {Qt::Key_E, ListButton::Edit},   {Qt::Key_K, ListButton::Spell},  {Qt::Key_F, ListButton::Find},
    {Qt::Key_S, ListButton::Search}, {Qt::Key_P, ListButton::Print},  {Qt::Key_H, ListButton::Help},
    {Qt::Key_C, ListButton::Exit}};

// Twips, not pixels: the buttons' tops lie at 120, 600, 1080 and so on.
constexpr int kButtonLeft = 90;
constexpr int kButtonTop = 120;
constexpr int kButtonStep = 480;

} // namespace

// The sort is read from m_design because design has been moved from by then; this needs m_design
// declared before m_sort.
ListWindow::ListWindow(ListWindowDesign design, QWidget* parent)
    : QWidget(parent), m_design(std::move(design)), m_sort(m_design.initialSort) {
    setObjectName(m_design.formName);
    setWindowTitle(m_design.caption);
    setMinimumSize(Twips(5000), Twips(5000));
    buildButtons();
    buildGrid();
    // Loading fills the grid and sets its columns, so the buttons and the grid must exist before
    // it.
    Form_Load();
    // Comes last so that the grid's inner widgets and the buttons are all covered; a child made
    // later would not pass its keys through eventFilter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The grid and its model go first: they read Data1 until they are gone.
ListWindow::~ListWindow() {
    // As children both would otherwise be deleted by QWidget's destructor, which runs after the
    // members, Data1 among them, are destroyed.
    delete picGrid;
    delete m_model;
}

void ListWindow::buildButtons() {
    picButton = new QFrame(this);
    picButton->setObjectName("picButton");
    picButton->setFrameShape(QFrame::Panel);
    picButton->setFrameShadow(QFrame::Raised);
    int top = kButtonTop;
    for (ListButton which : std::as_const(m_design.buttons)) {
        QPushButton* b = MakeListButton(picButton, which);
        b->move(Twips(kButtonLeft), Twips(top));
        top += kButtonStep;
        m_buttons.insert(which, b);
    }
    // Connects a handler only when the design has the button. A command of the design replaces the
    // window's own handler, and it is looked up at each click.
    const auto on = [this](ListButton which, const QString& handler, auto run) {
        if (QPushButton* b = button(which))
            connect(b, &QPushButton::clicked, this, [this, which, handler, run] {
                Guarded(tag(handler), [&] {
                    const auto own = m_design.commands.constFind(which);
                    own != m_design.commands.cend() ? own.value()() : run();
                });
            });
    };
    on(ListButton::Add, "cmdAdd_Click", [this] { cmdAdd_Click(); });
    on(ListButton::Delete, "cmdDelete_Click", [this] { cmdDelete_Click(); });
    on(ListButton::Edit, "cmdEdit_Click", [this] { cmdEdit_Click(); });
    // A design with a Spell button must give spell or a command of its own for it, since an empty
    // function throws when called. The same holds for print.
    on(ListButton::Spell, "cmdSpell_Click", [this] { m_design.spell(); });
    on(ListButton::Find, "cmdFind_Click", [this] { ListFind(false); });
    on(ListButton::Search, "cmdSearch_Click", [this] { ListFind(true); });
    on(ListButton::Print, "cmdprint_Click", [this] { cmdPrint_Click(); });
    on(ListButton::Help, "cmdHelp_Click", [this] { cmdHelp_Click(); });
    on(ListButton::Exit, "cmdExit_Click", [this] { closeWindow(); });
}

void ListWindow::buildGrid() {
    picGrid = new QFrame(this);
    picGrid->setObjectName("picGrid");
    picGrid->setFrameShape(QFrame::Panel);
    picGrid->setFrameShadow(QFrame::Raised);
    picGrid->hide();
    grdMain = new QTableView(picGrid);
    grdMain->setObjectName("grdMain");
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setItemDelegate(new TextCellDelegate(grdMain));
    grdMain->horizontalHeader()->setSectionsClickable(true);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    m_model = new ListGridModel(&m_data1, this);
    m_model->setUpperCase(m_design.upperCase);
    m_model->setDateCells(m_design.dateCells);
    for (const ListColumn& column : std::as_const(m_design.columns)) {
        // A column without a field is the window's own. These must be added in the design's order,
        // because designColumn finds them again by counting.
        if (column.field.isEmpty()) {
            m_model->addOwnColumn(column.heading, column.text, column.checked);
            continue;
        }
        m_model->setHeading(column.field, column.heading);
        if (column.text)
            m_model->setFieldText(column.field, column.text);
    }
    grdMain->setModel(m_model);
    // setModel creates the selection model, so this cannot come before it.
    m_model->followCurrentRow(grdMain->selectionModel());
    connect(grdMain, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Guarded(tag("grdMain_Click"), [&] { grdMain_Click(index); }); });
    connect(grdMain, &QTableView::doubleClicked, this, [this] {
        Guarded(tag("grdMain_DblClick"), [this] {
            // Goes through the button, so that a double click obeys its disabled state and runs
            // the design's own Edit command if there is one.
            if (button(ListButton::Edit) && button(ListButton::Edit)->isEnabled())
                button(ListButton::Edit)->click();
        });
    });
    connect(grdMain->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The header reports the grid's column number, which moved sections keep; the sort map is
        // keyed by the design's column instead.
        Guarded(tag("grdMain_HeadClick"), [this, section] { grdMain_HeadClick(designColumn(section)); });
    });
}

QString ListWindow::tag(const QString& handler) const {
    // Without an errorObject the first three letters of the form name are dropped: "frmNotes"
    // gives "Notes - cmdAdd_Click".
    return (m_design.errorObject.isEmpty() ? m_design.formName.mid(3) : m_design.errorObject) + " - " + handler;
}

// ---- load, layout, unload ----------------------------------------------------------------------

void ListWindow::Form_Load() {
    // Called from the constructor, so a failed load is told here and the window still comes into
    // being. A missing read permission gets a plain notice where the design asks for one; any
    // other error is reported.
    try {
        ShowStatus("");
        setRecordSource({m_design.recordSource, {}});
        showColumns();
    } catch (const AppError& e) {
        if (e.number() == kErrNoReadPermission && m_design.noPermissionNotice)
            showNotice("You have no permission to access this form.", "Data Alert", m_design.helpId);
        else
            ReportError(tag("Form_Load"));
    } catch (...) {
        ReportError(tag("Form_Load"));
    }
}

// The design's columns in the design's order, each as wide as it says; every other field hidden.
void ListWindow::showColumns() {
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int shown = designColumn(c);
        grdMain->setColumnHidden(c, shown < 0);
        if (shown >= 0)
            grdMain->setColumnWidth(c, Twips(m_design.columns[shown].width));
    }
    // Only the header's sections move; the model's column numbers stay. Going from left to right
    // leaves the places already filled alone: for fields A, B, C and the design C, A, moving C to
    // place 0 gives C, A, B, and A is then already at place 1.
    QHeaderView* header = grdMain->horizontalHeader();
    for (int i = 0; i < m_design.columns.size(); ++i) {
        const int c = modelColumn(i);
        if (c >= 0)
            header->moveSection(header->visualIndex(c), i);
    }
}

// The design column of a grid column (-1 for a hidden field): a field's column by its name, the
// window's own columns after the fields in the design's order.
int ListWindow::designColumn(int modelColumn) const {
    const int fields = m_model->fieldCount();
    if (modelColumn >= fields) {
        // Counts down over the design's columns without a field. With 4 fields, grid column 5
        // starts at own = 1, passes the first such column and returns the second.
        int own = modelColumn - fields;
        for (int i = 0; i < m_design.columns.size(); ++i) {
            if (m_design.columns[i].field.isEmpty() && own-- == 0)
                return i;
        }
        return -1;
    }
    const QString field = m_data1.FieldNames().value(modelColumn);
    for (int i = 0; i < m_design.columns.size(); ++i) {
        // An empty name must not be compared, as it would match the window's own columns. Where a
        // field stands twice in the design, the first one wins.
        if (!field.isEmpty() && m_design.columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int ListWindow::modelColumn(int designColumn) const {
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // The parameter hides the method of the same kind of name only in designColumn's case,
        // hence this->. The search runs the mapping backwards, so the two directions cannot
        // disagree.
        if (this->designColumn(c) == designColumn)
            return c;
    }
    return -1;
}

void ListWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded("GerFun - FormResize", [this] { FormResize(); });
}

void ListWindow::FormResize() {
    // A minimized window has no useful size, so the last layout is kept.
    if (window()->isMinimized() || (parentWidget() && parentWidget()->isMinimized()))
        return;
    int buttonWidth = 0;
    for (const QPushButton* b : std::as_const(m_buttons))
        buttonWidth = std::max(buttonWidth, ToTwips(b->width()));
    // The layout is worked out in twips, so pixel sizes are converted on the way in and the
    // rectangles on the way out.
    const ListLayout layout = FormLayout(QSize(ToTwips(width()), ToTwips(height())), buttonWidth);
    const auto pixels = [](const QRect& twips) {
        return QRect(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
    };
    picButton->setGeometry(pixels(layout.picButton));
    picGrid->setGeometry(pixels(layout.picGrid));
    // grdMain is a child of picGrid, so this rectangle counts from picGrid's corner, not the
    // window's.
    grdMain->setGeometry(pixels(layout.grdMain));
}

void ListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event comes each time the window appears; the flag keeps the start position and focus
    // from being set again.
    if (m_firstResize)
        Guarded(tag("Form_Resize"), [this] { FirstResize(); });
}

void ListWindow::FirstResize() {
    if (m_data1.RecordCount() > 0) {
        if (m_design.startAtLastRow)
            m_data1.MoveLast();
    } else {
        // Must match what ButtonUnable does, or FollowRowCount would later see no change when the
        // first row arrives and leave the buttons disabled.
        m_buttonsEnabled = false;
        ButtonUnable();
    }
    setButton(this, PermString(m_design.rights));
    picGrid->show();
    // Lowered only after the steps above succeeded, so a failed first show is tried again at the
    // next one.
    m_firstResize = false;
    RefreshGrid();
    grdMain->setFocus();
}

void ListWindow::closeEvent(QCloseEvent* event) {
    Guarded(tag("Form_Unload"), [] { SetHelpID(1000); });
    QWidget::closeEvent(event);
}

// The window's activation among the main window's children: the moment a raised m_bRefresh is
// consumed.
bool ListWindow::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // The main window wraps the list in a QMdiSubWindow after it is built, so the parent is
        // only known at this event. The unique connection keeps a second change to the same parent
        // from running Form_Activate twice for each activation.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &ListWindow::Form_Activate, Qt::UniqueConnection);
    }
    return QWidget::event(event);
}

void ListWindow::Form_Activate() {
    Guarded(tag("Form_Activate"), [this] {
        if (m_bRefresh) {
            // Reads the query now shown, so a find or a sort survives the refresh. If the read
            // throws, m_bRefresh stays raised and the next activation tries again.
            setRecordSource(m_source);
            m_buttonsEnabled = m_data1.RecordCount() > 0;
            if (m_buttonsEnabled) {
                ButtonEnable();
                setButton(this, PermString(m_design.rights));
            } else {
                ButtonUnable();
            }
            m_bRefresh = false;
        }
        if (m_design.activated)
            m_design.activated();
    });
}

void ListWindow::closeWindow() {
    // Inside the main window the frame around the list has to close, not just the widget in it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void ListWindow::RefreshGrid() {
    m_model->refresh();
    const int row = m_data1.AbsolutePosition();
    // Without a current row there is nothing to select.
    if (row < 0 || row >= m_data1.RecordCount())
        return;
    const QHeaderView* header = grdMain->horizontalHeader();
    int visual = 0;
    // The current cell must be in a visible column, since the view does not scroll to a hidden
    // one. The walk goes by place on screen, because showColumns moves the sections.
    while (visual < header->count() && header->isSectionHidden(header->logicalIndex(visual)))
        ++visual;
    const QModelIndex current = m_model->index(row, header->logicalIndex(visual));
    grdMain->setCurrentIndex(current);
    grdMain->scrollTo(current);
    // Comes after setCurrentIndex, which would clear these rows again. The single selection mode
    // limits the user's clicks, not calls on the selection model, so several rows can stay marked.
    for (const int reached : std::as_const(m_reached)) {
        if (reached >= 0 && reached < m_data1.RecordCount())
            grdMain->selectionModel()->select(m_model->index(reached, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ListWindow::setRecordSource(const RecordSource& source) {
    // These are row numbers of the old query and mean nothing in the new one.
    m_reached.clear();
    try {
        // source may be m_source itself, as in ReadAgain, so m_source must stay untouched until
        // Open is done.
        m_data1.Open(source.sql, source.binds);
    } catch (...) {
        // The grid is brought in line with whatever the failed Open left, and the caller still
        // gets the error.
        RefreshGrid();
        throw;
    }
    // Set only after success, so that m_source names a query that could be opened.
    m_source = source;
    RefreshGrid();
}

// ---- keys ---------------------------------------------------------------------------------------

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        // Sees a child's key before the child does; otherwise the grid would take plain letters
        // for its own search.
        Guarded(tag("Form_KeyDown"), [&] { handled = Form_KeyDown(static_cast<QKeyEvent*>(event)); });
        if (handled)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListWindow::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    // For keys pressed while the window itself has the focus. A key that a child ignored also
    // arrives here and is looked at a second time.
    Guarded(tag("Form_KeyDown"), [&] { handled = Form_KeyDown(event); });
    if (!handled)
        QWidget::keyPressEvent(event);
}

bool ListWindow::Form_KeyDown(const QKeyEvent* event) {
    QList<std::pair<int, QPushButton*>> letters;
    // Letters in the design replace the standard set as a whole. A letter whose button the window
    // does not have goes along with a null button.
    for (const auto& [letter, which] : m_design.letters.isEmpty() ? kStandardLetters : m_design.letters)
        letters.append({letter, button(which)});
    return ListWindowKey(
        event, [this] { cmdHelp_Click(); }, [this] { closeWindow(); }, letters);
}

// ---- buttons ------------------------------------------------------------------------------------

void ListWindow::openEditor(int addflag) {
    // addflag is 1 to add and 2 to edit, as EditDialog::Display takes it. A design with openRecord
    // opens its own editor and gets none of the connections below.
    m_reached.clear();
    if (m_design.openRecord) {
        m_design.openRecord(addflag);
        return;
    }
    const std::unique_ptr<EditDialog> dialog = m_design.editor(this);
    connect(dialog.get(), &EditDialog::listRequeried, this, [this] {
        // A requery may have changed the row numbers, so the rows reached so far are dropped.
        m_reached.clear();
        RefreshGrid();
    });
    connect(dialog.get(), &EditDialog::rowReached, this, [this] {
        // Starting on row 3, Next twice leaves 4 and 5 here: 5 becomes the current row and 4 stays
        // selected beside it. The list outlives the dialog, so the rows are still marked after it
        // closes.
        m_reached.append(m_data1.AbsolutePosition());
        RefreshGrid();
    });
    dialog->Display(&m_data1, addflag);
}

void ListWindow::cmdAdd_Click() {
    // A window that stores the new row itself holds off the grid's repainting until Add ends.
    const bool ownRow = bool(m_design.addRow);
    if (ownRow) {
        HourglassOn();
        grdMain->setUpdatesEnabled(false);
    }
    // Runs on each way out, by exception too, so the grid cannot stay frozen or the hourglass on.
    const auto release = qScopeGuard([this, ownRow] {
        if (ownRow) {
            grdMain->setUpdatesEnabled(true);
            HourglassOff();
        }
    });
    // When the window's own addRow declines, no editor opens, but the grid is still brought up to
    // date.
    if (ownRow && !m_design.addRow()) {
        RefreshGrid();
        return;
    }
    openEditor(1);
    // Goes to the last row whether the dialog stored a row or was cancelled.
    if (m_data1.RecordCount() > 0)
        m_data1.MoveLast();
    RefreshGrid();
    FollowRowCount();
}

void ListWindow::FollowRowCount() {
    const bool rows = m_data1.RecordCount() > 0;
    // Acts only when the list turns from empty to filled or back: going from 5 rows to 4 does
    // nothing, from 1 to 0 disables the row buttons.
    if (rows == m_buttonsEnabled)
        return;
    m_buttonsEnabled = rows;
    if (rows) {
        ButtonEnable();
        // ButtonEnable turns on the row buttons without regard to rights, so the rights must be
        // applied after it.
        setButton(this, PermString(m_design.rights));
    } else {
        ButtonUnable();
    }
}

void ListWindow::ReadAgain() {
    setRecordSource(m_source);
    FollowRowCount();
}

void ListWindow::cmdDelete_Click() {
    if (m_data1.RecordCount() == 0)
        return;
    // Asked before the confirmation, so that the user is not made to confirm a deletion that is
    // then refused.
    if (m_design.deleteRefused && m_design.deleteRefused())
        return;
    bool confirmed = false;
    {
        frmDele dele(this);
        dele.Display(m_design.deleteHelpId);
        confirmed = dele.ReturnDelete();
    }
    if (!confirmed)
        return;
    // The rows after the deleted one move up, so the numbers kept here would point to other rows.
    m_reached.clear();
    if (m_design.deleteRow)
        m_design.deleteRow();
    else
        DeleteRecord();
    // DeleteRecord deals with its own errors, so these two calls also follow a deletion that
    // failed.
    FollowRowCount();
    RefreshGrid();
}

void ListWindow::DeleteRecord() {
    try {
        m_data1.Delete();
        // The row after the deleted one becomes current. When the last row was deleted, MoveNext
        // runs past the end and MovePrevious steps back to the new last row. An empty list has no
        // row to move to.
        if (m_data1.RecordCount() > 0) {
            if (!m_data1.IsEOF())
                m_data1.MoveNext();
            if (m_data1.IsEOF())
                m_data1.MovePrevious();
        }
        grdMain->setFocus();
    } catch (const AppError& e) {
        // A locked row is an ordinary case with several users: it gets a notice, while other
        // errors are reported.
        if (e.number() != kErrLocked)
            ReportError("DBU - DeleteRecord");
        else
            showNotice(RecordConflict::LockedMessage(e.description()), "Data Alert", 1000);
    } catch (...) {
        ReportError("DBU - DeleteRecord");
    }
}

void ListWindow::cmdEdit_Click() {
    if (m_data1.RecordCount() == 0)
        return;
    // The row is read afresh: one deleted meanwhile is told and the list read again.
    RecordConflict conflict(m_data1, m_design.helpId, tag("cmdEdit_Click"));
    conflict.refreshList = [this] { RefreshGrid(); };
    if (!conflict.Read([this] { m_data1.Resync(); }))
        return;
    // Asked after Resync, so the decision rests on the row as it now stands in the database.
    if (m_design.editRefused && m_design.editRefused())
        return;
    openEditor(2);
    RefreshGrid();
}

void ListWindow::cmdPrint_Click() {
    if (m_data1.RecordCount() == 0)
        return;
    m_design.print();
    grdMain->setFocus();
}

void ListWindow::cmdHelp_Click() {
    SetHelpID(m_design.helpId);
    grdMain->setFocus();
    ShowHelpTopic(m_design.helpId);
}

void ListWindow::ListFind(bool search) {
    // The design must supply the prompt for each of the two buttons it shows.
    const ListPrompt& prompt = search ? *m_design.search : *m_design.find;
    // Only the first find of a series saves the list. After Find "A" and then Find "B", m_saved is
    // still the list from before "A", and cancelling a third prompt brings that list back.
    if (!m_findFlag && !m_searchFlag)
        m_saved = m_source;
    m_findFlag = !search;
    m_searchFlag = search;
    const QString caption = search ? "Search" : "Find";
    // Search always looks for text anywhere in the column unless its prompt is a pattern; Find
    // uses the kind its prompt names. A date prompt can therefore only come from Find.
    const FindKind kind = search && prompt.kind != FindKind::Pattern ? FindKind::Contains : prompt.kind;
    bool confirmed = false;
    QString typed;
    {
        frmInput input(this);
        input.Display(prompt.helpId, caption, prompt.prompt, kind == FindKind::Date);
        confirmed = input.DoIt();
        typed = input.InputResult();
    }
    if (!confirmed) {
        m_findFlag = m_searchFlag = false;
        if (m_saved) {
            HourglassOn();
            setRecordSource(*m_saved);
            HourglassOff();
        }
    } else {
        HourglassOn();
        if (!search && !prompt.firstOf.isEmpty()) {
            // The key of the first row found, read on its own; no key shows no row.
            const RecordSource first = FirstKeySource(m_design.table, prompt.column, prompt.firstOf, typed);
            QSqlQuery q = Query(first.sql, first.binds);
            const QVariant key = q.next() ? q.value(0) : QVariant();
            // Ends this read before Data1 opens its own query.
            q.finish();
            setRecordSource(KeySource(m_design.table, prompt.firstOf, key, m_sort));
        } else {
            const auto read = [&] {
                setRecordSource(FindSource(m_design.table, prompt.column, kind, typed, m_sort, m_design.condition,
                                           search ? prompt.orColumn : QString()));
            };
            try {
                read();
            } catch (const AppError& e) {
                // A text index damaged since it was made: set aside, and every row read instead.
                if (!SetAsideDamagedTextIndex(Db(), m_design.table, e))
                    throw;
                // Outside the try block, so a second failure goes to the caller and there is no
                // further attempt.
                read();
            }
        }
        HourglassOff();
        const int found = m_data1.RecordCount();
        if (found > 0) {
            const QString title = prompt.foundTitle.isEmpty() ? caption + " Alart" : prompt.foundTitle;
            showNotice(QString::number(found) + (search ? " records have been searced." : " records have been found."),
                       title, prompt.foundHelpId ? prompt.foundHelpId : m_design.helpId);
        } else {
            showNotice("No record found.", caption + " Error", m_design.helpId);
            // An empty result does not stay on screen: the list from before the first find
            // returns. m_saved is set by then, because the first find fills it.
            setRecordSource(*m_saved);
        }
    }
    grdMain->setFocus();
}

void ListWindow::grdMain_Click(const QModelIndex& index) {
    const int column = designColumn(index.column());
    // Hidden columns and columns without a toggle ignore the click, apart from the grid's own
    // selection.
    if (column < 0 || !m_design.columns[column].toggle)
        return;
    // A box counts only while the grid shows its first column (not scrolled sideways).
    const QHeaderView* header = grdMain->horizontalHeader();
    // visualIndexAt(0) is the section at the left edge of the visible part, so the clicked column
    // must be the one standing there.
    if (header->visualIndex(index.column()) != header->visualIndexAt(0))
        return;
    m_design.columns[column].toggle(index.row());
    // The toggle changes data of the window that the model knows nothing about; the signal makes
    // the grid ask for this cell's check state again.
    emit m_model->dataChanged(index, index, {Qt::CheckStateRole});
}

void ListWindow::grdMain_HeadClick(int column) {
    HourglassOn();
    // A column that cannot be sorted, or column -1, has no entry and gives an empty name.
    const QString name = m_design.sortMap.value(column);
    if (!name.isEmpty()) {
        // Built from the table and the design's condition only, so sorting after a find shows the
        // whole list again.
        setRecordSource(SortedSource(m_design.table, name, m_design.condition));
        // Kept for later finds, and set only after the sorted list could be opened.
        m_sort = name;
    }
    HourglassOff();
}

// ---- button states ------------------------------------------------------------------------------

void ListWindow::ButtonUnable() {
    Guarded("DBU - ButtonUnable", [this] { SetRowButtons(false); });
}

void ListWindow::ButtonEnable() {
    Guarded("DBU - ButtonEnable", [this] { SetRowButtons(true); });
}

void ListWindow::SetRowButtons(bool enabled) {
    // Leaves m_buttonsEnabled alone; the callers of ButtonEnable and ButtonUnable must set it to
    // match.
    for (ListButton which : kRowButtons) {
        if (QPushButton* b = button(which))
            SetListButtonEnabled(b, enabled);
    }
}

void ListWindow::showNotice(const QString& message, const QString& title, int helpId) {
    frmMsgBox box(this);
    box.Display(message, title, helpId, false, false, false, false);
}

ListWindow* OpenListWindow(const QString& formName) {
    // The constructor stores the form name as the object name. The search covers hidden windows
    // too, and with two windows of one name it is not fixed which is found.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* list = qobject_cast<ListWindow*>(w);
            list && list->objectName().compare(formName, Qt::CaseInsensitive) == 0)
            return list;
    }
    return nullptr;
}

void RequestListRefresh(const QString& formName) {
    // Only raises the flag: the query runs when the user next activates the window. A window that
    // is not open needs no flag, as it reads its rows when it is created.
    if (ListWindow* list = OpenListWindow(formName))
        list->m_bRefresh = true;
}

void ReadListAgain(const QString& formName) {
    // Reads at once, without waiting for activation, and an error from the query goes to the
    // caller.
    if (ListWindow* list = OpenListWindow(formName))
        list->ReadAgain();
}
