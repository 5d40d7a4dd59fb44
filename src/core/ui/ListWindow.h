#pragma once
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/ListButtons.h"
#include "core/ui/listquery.h"

#include <QList>
#include <QMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class EditDialog;
class ListGridModel;
class QFrame;
class QModelIndex;
class QPushButton;
class QTableView;

// A column of a list window's grid: the field it shows, its heading and its width in twips. A
// column that the window fills itself, row by row, has no field and a text or a check box; a
// field's column with a text shows that text in place of the field's value. The rows are given by
// their position in the window's recordset.
struct ListColumn {
    QString field;
    QString heading;
    int width = 0;
    std::function<QString(int row)> text = {};
    // A check box column: whether the row's box is ticked, and what a click on the box does. A
    // click counts only while the grid is not scrolled sideways.
    std::function<bool(int row)> checked = {};
    std::function<void(int row)> toggle = {};
};

// The prompt of Find or Search: what it asks for and which column it looks in. Search always looks
// for the text anywhere in its column, as a literal text unless its kind is Pattern.
struct ListPrompt {
    QString prompt;
    int helpId = 0;
    QString column;
    FindKind kind = FindKind::Equal; // Search: Contains, or Pattern to keep the typed wildcards
    QString foundTitle;              // the title of the found notice ("Find Alart", "Search Alart" when empty)
    int foundHelpId = 0;             // the help id of the found notice; 0 for the window's
    QString orColumn = {};           // a second column that Search also looks in
    // Find: of the rows equal to the value only the one with the lowest value of this column (the
    // table's key); empty for every equal row.
    QString firstOf = {};
};

// What one list window is: everything in which the list windows differ.
struct ListWindowDesign {
    QString formName;    // "frmLocation": the window's object name; its error tags start with "Location - "
    QString errorObject; // the first word of its error tags where it is not the name without "frm"
    QString caption;
    int helpId = 1000;
    QList<ListButton> buttons;
    RightsArea rights = RightsArea::Command;
    QString table;
    // The condition on the table's rows that the window lists ("TYPE = 1"), kept by the heading
    // sort and by Find; empty for every row.
    QString condition;
    QString recordSource; // the SELECT that the window loads
    QList<ListColumn> columns;
    QStringList sortMap; // by grid column: the ORDER BY of a heading click; "" sorts nothing
    QString initialSort; // the order of Find and Search results until a heading click
    int deleteHelpId = 1000;
    std::optional<ListPrompt> find;
    std::optional<ListPrompt> search;
    // The record dialog of Add and Edit.
    std::function<std::unique_ptr<EditDialog>(QWidget* parent)> editor;
    // A record editor of the window's own in place of the record dialog, opened on Data1's current
    // row with the add flag (1 after Add, 2 for Edit); it returns when the editor has closed.
    std::function<void(int addflag)> openRecord;
    // Add stores the new row through Data1 this way before the editor opens; false ends Add.
    std::function<bool()> addRow;
    // Run by Edit once the current row is read afresh: true keeps the dialog closed (the test has
    // told the user why).
    std::function<bool()> editRefused;
    // Run by Delete before its confirmation: true keeps the row (the test has told the user why).
    std::function<bool()> deleteRefused;
    // Removes the current row after the confirmation in place of Data1's Delete, and reads the
    // window's rows again.
    std::function<void()> deleteRow;
    // The listing (Print, called only while the window has rows) and the spell check (Spell).
    std::function<void()> print;
    std::function<void()> spell;
    // Commands of the window's own in place of the design's Add, Delete, Edit, Find or Search.
    QMap<ListButton, std::function<void()>> commands;
    // The key letters of the window in place of the standard ones (see ListWindow).
    QList<std::pair<int, ListButton>> letters;
    // The first show makes the last row current; otherwise the first row stays current.
    bool startAtLastRow = true;
    // Every cell of the grid shown in upper case; the stored values keep their case.
    bool upperCase = false;
    // Each cell of a date column shows its time of day as "hhmm" when its text holds one (a ":"),
    // else its date in gDateFormat.
    bool dateCells = false;
    // Run at each activation among the main window's children, after a raised m_bRefresh is consumed.
    std::function<void()> activated;
    // A refused read of the table on load is told as "You have no permission to access this form."
    // rather than reported as an error.
    bool noPermissionNotice = false;
};

// The design of every window that browses one table: a grid over the window's recordset (Data1)
// beside a column of buttons that act on its current row, each also reached by a key letter
// without Alt (A Add, D or Delete Delete, E Edit, K Spell, F Find, S Search, P Print, H Help,
// C Close, unless the design gives its own letters; F1 help and Esc close). A letter acts only while its button is
// there, enabled and visible. The rights string of the window's area disables Add, Delete and
// Edit; an empty table disables the buttons that need a row until a row is added. Each window
// keeps its own note of that, so one window's empty table never holds back another's buttons.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ListWindow(ListWindowDesign design, QWidget* parent = nullptr);
    ~ListWindow() override;

    // The window's one recordset: the grid shows it, its record dialog reads and writes its current row.
    Recordset& Data1() { return m_data1; }
    const RecordSource& recordSource() const { return m_source; }
    // Opens Data1 on another record source and shows it; on an error the grid shows what is left.
    void setRecordSource(const RecordSource& source);
    // The ORDER BY of the last heading click (the design's initial sort until one).
    const QString& sortKey() const { return m_sort; }
    // False while the window's buttons that need rows are disabled for an empty table.
    bool ButtonsEnabled() const { return m_buttonsEnabled; }
    QTableView* grid() const { return grdMain; }
    // Shows the recordset again, its current row selected.
    // Rows that a record dialog moved to while it was open stay selected beside the current row
    // until the window next reads or changes its rows.
    void RefreshGrid();
    // After the window's own command added or deleted rows: the buttons that need a row are enabled
    // again (and the rights applied) when there are rows, disabled when there are none.
    void FollowRowCount();
    // Reads the rows of the current record source again, then follows their count.
    void ReadAgain();

    // Set from outside (a record editor that saved a row this window shows): the rows are read
    // again at the window's next activation, which clears it.
    bool m_bRefresh = false;

protected:
    // Add: the design's record dialog over Data1 in mode 1, then the list on its last row.
    void cmdAdd_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildButtons();
    void buildGrid();
    void showColumns();
    void grdMain_Click(const QModelIndex& index);
    void Form_Load();
    void FormResize();
    void FirstResize();
    void Form_Activate();
    bool Form_KeyDown(const QKeyEvent* event);
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void ListFind(bool search);
    void grdMain_HeadClick(int column);
    void ButtonUnable();
    void ButtonEnable();
    void SetRowButtons(bool enabled);
    void DeleteRecord();
    void showNotice(const QString& message, const QString& title, int helpId);
    void closeWindow();
    void openEditor(int addflag);
    int designColumn(int modelColumn) const;
    int modelColumn(int designColumn) const;
    QPushButton* button(ListButton which) const { return m_buttons.value(which); }
    QString tag(const QString& handler) const;

    ListWindowDesign m_design;
    Recordset m_data1;
    ListGridModel* m_model;
    QFrame* picButton;
    QFrame* picGrid;
    QTableView* grdMain;
    QMap<ListButton, QPushButton*> m_buttons;

    bool m_firstResize = true;
    bool m_buttonsEnabled = true;
    bool m_findFlag = false;
    bool m_searchFlag = false;
    RecordSource m_source;
    std::optional<RecordSource> m_saved;
    QString m_sort;
    QList<int> m_reached; // positions of the rows a record dialog moved to
};

// The open list window of that form name (compared without regard to case); nullptr when none is.
ListWindow* OpenListWindow(const QString& formName);
// Raises m_bRefresh of the open list window of that form name; nothing when none is open.
void RequestListRefresh(const QString& formName);
// Reads the rows of the open list window of that form name again; nothing when none is open.
void ReadListAgain(const QString& formName);
