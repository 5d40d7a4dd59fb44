#pragma once
#include "core/ui/boxrule.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <optional>

class Recordset;
class QKeyEvent;

// A grid bound to a recordset that its window owns (the window's data control): one column per
// field of the recordset, addressed by index or by field name. The user edits cells in place; the
// row being edited is written when the user leaves it or leaves the grid for another control of
// the window, and a write that meets another user's work is answered by RecordConflict, the row
// then staying as typed so that nothing the user typed is lost. With AllowAddNew a last, empty line
// takes a new row, and while one is typed a fresh empty line follows it; Delete removes the current row after the
// delete question, and a click on a row's record selector (the strip left of the row) makes that row current.
// With all three rights off the grid drops every key that would change something.
//
// Enter moves on to the next cell as Tab does. Tab leaves the grid for the next control from the
// last cell, Shift+Tab for the one before from the first; with Ctrl they leave it from any cell.
// Tabbed into, the grid starts at its first cell, and at its last when tabbed into backwards.
// A cell still being typed into is taken into the row by every way out: leaving it, Update (which
// the window's close calls), and Esc, which then goes on to the window.
//
// A window may give the grid its design: the columns it shows, in their order and widths; the
// recordset's other fields (its keys among them) are then hidden and out of the user's reach.
//
// A column may be a button column (a click on its cell, or Space on it, raises BtnClick) or carry a drop-down list
// (";"-separated rows, or the rows of a recordset), whose chosen row puts its first cell into the
// grid's cell. The events of a row's life are signals; those with a cancel flag let the window
// refuse the step.
class DataGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool AllowAddNew READ AllowAddNew WRITE setAllowAddNew)
    Q_PROPERTY(bool AllowDelete READ AllowDelete WRITE setAllowDelete)
    Q_PROPERTY(bool AllowUpdate READ AllowUpdate WRITE setAllowUpdate)
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binds the grid to the recordset (nullptr unbinds); the recordset outlives the binding.
    void setRecordset(Recordset* rs);
    Recordset* recordset() const { return m_rs; }
    // Shows the recordset again after it was reopened or requeried; the pending row is dropped.
    void refresh();
    // The help topic of the delete question and the conflict messages, and the tag of reported errors.
    void setAnswers(int helpId, const QString& errorTag);
    // How Delete removes the current row, in place of the recordset's Delete: a row that takes
    // other rows with it removes them in the same write.
    void setRowDeleter(std::function<void(Recordset&)> deleter) { m_deleter = std::move(deleter); }

    bool AllowAddNew() const { return m_allowAddNew; }
    bool AllowDelete() const { return m_allowDelete; }
    bool AllowUpdate() const { return m_allowUpdate; }
    void setAllowAddNew(bool on);
    void setAllowDelete(bool on) { m_allowDelete = on; }
    void setAllowUpdate(bool on);

    // A column of a design: the field it shows, or none for the row button, and its width in twips.
    struct DesignColumn {
        QString field;
        int width;
    };
    // Shows these columns alone, left to right, through every refresh. The row button belongs to no
    // field: it follows the recordset's fields, shows a button on every line, and its click raises
    // BtnClick.
    void setDesign(const QList<DesignColumn>& columns);
    // The column of the row button; -1 without one.
    int rowButtonColumn() const;
    // True for a button column and the row button's column.
    bool isButton(int column) const;

    // Columns: the index of a field (-1 when there is none); visibility, width in twips, caption.
    int column(const QString& name) const;
    void setColumnVisible(const QString& name, bool visible);
    void setColumnWidthTwips(int column, int twips);
    void setCaption(int column, const QString& caption);
    // A column the user cannot type into.
    void setColumnLocked(int column, bool locked);
    // How the cells of a column place their text (left by default).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setButtonColumn(int column);
    void setDropDown(int column, const QStringList& rows);
    void setDropDown(int column, Recordset* rows);
    // A coded column: it takes only the code (first cell) of a row of its drop-down. A typed text
    // takes the first row whose code equals it, else whose shown text equals it, else whose code
    // begins with it, letter case aside; a text that matches no row is refused with "<name> must be
    // chosen from the list." and the cell keeps what it held.
    void setListOnly(int column, const QString& name);
    // A Yes/No column: it shows Yes or No and takes Y, N, Yes, No, 1, 0, True, False, On or Off,
    // letter case aside, stored as 1 or 0; an emptied cell holds none. Any other text is refused
    // with "<name> must be Yes or No." and the cell keeps what it held.
    void setYesNo(int column, const QString& name);
    // A column whose typed text is checked before it is taken: refusal gives the message that
    // refuses it ("" when the text fits); a refused text is not stored and the cell keeps what it held.
    void setColumnCheck(int column, std::function<QString(const QString& typed)> refusal);
    // What the editor of a cell of each column takes (an empty rule: anything up to the box's own
    // limit), held by the editor's text box however the text arrives.
    void setCellRule(std::function<BoxRule(int column)> rule) { m_cellRule = std::move(rule); }
    using QTableView::edit;
    // A column whose cell the window words: show gives the cell's text from the row's fields (read
    // by name, as typed in the pending row), and a committed text goes to store, which puts what it
    // means into the row's fields with setValue. For a column that the SELECT computes (for
    // example '' AS Owner) this is the only way it takes typing.
    using FieldReader = std::function<QVariant(const QString& name)>;
    void setColumnWording(int column, std::function<QVariant(const FieldReader&)> show,
                          std::function<void(const QVariant&)> store);

    // The number of rows, the add line not counted.
    int Rows() const;
    // The value of a field in the current row (the row being added on the add line).
    QVariant value(const QString& name) const;
    // Sets a field of the current row as if typed, starting a new row on the add line.
    void setValue(const QString& name, const QVariant& value);
    // True while the current row holds changes not yet written.
    bool DataChanged() const;
    // Writes the pending row; false when it stays pending (refused or not written).
    bool Update();
    // The pending row's write inside the window's own transaction, where no message may show:
    // WritePending writes it and raises the data layer's error as it is. Once the transaction has
    // ended, EndPendingWrite(true) settles the row as written; EndPendingWrite(false), after a
    // rollback, reads the rows again and makes the row pending again as it was typed.
    void WritePending();
    void EndPendingWrite(bool committed);
    // A control that closes the window: leaving the grid for it leaves the row pending, for the
    // window's close to write.
    void KeepPendingFor(QWidget* control) { m_keepPendingFor << control; }
    // While BeforeColUpdate runs: the value about to be put into the cell.
    QVariant committing() const { return m_committing; }
    // Refuses what was typed into a cell: the message shows once the cell's editor has closed (a box
    // opening under the editor would take the focus from it while it commits). Until it has shown,
    // Update leaves the row pending, so that a move to another row stays on the row to be mended.
    // The cell becomes current again, as after a change that BeforeColUpdate cancels.
    void refuseTyped(const QString& message);

    // The text of a drop-down row as the list shows it.
    static QString dropDownText(const QStringList& cells);
    // The code of the drop-down row that a typed text names whole, its code or its shown text,
    // letter case aside; none for a text that only begins a row.
    std::optional<QString> rowCode(int column, const QString& typed) const;
    // While a drop-down cell commits: the row picked from its list, empty for a typed text.
    const QStringList& pickedRow() const { return m_picked; }

signals:
    void BtnClick();
    // A typed key, in the grid or in a cell being edited; drop discards it.
    void KeyPress(QKeyEvent* event, bool& drop);
    // A key let go in a cell being edited, after the key has reached the cell.
    void KeyUp(QKeyEvent* event);
    void BeforeColUpdate(int column, const QVariant& oldValue, bool& cancel);
    void AfterColUpdate(int column);
    void BeforeInsert(bool& cancel);
    void BeforeUpdate(bool& cancel);
    void AfterInsert();
    void AfterUpdate();
    void AfterDelete();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Model;
    class Delegate;
    friend class Model;
    friend class Delegate;

    bool editable(int row, int column) const;
    int fieldCount() const;
    void applyDesign();
    bool isAddLine(int row) const;
    // The line below a new row being typed: moving to it writes that row, and it becomes the add line.
    bool isNextLine(int row) const;
    QVariant cell(int row, int column) const;
    QVariant stored(int row, int column) const;
    bool editCell(int row, int column, const QVariant& typed);
    // The code a coded column takes for a typed text; none when no row of its list matches.
    std::optional<QString> listCode(int column, const QString& typed) const;
    // The stored 1 or 0 of a text typed into a Yes/No column; none for a text that is neither.
    static std::optional<int> yesNoValue(const QString& typed);
    static QVariant yesNoText(const QVariant& stored);
    // Takes the text of the cell being typed into into the row.
    void commitEdit();
    // Makes the refused cell current again, after the events of the refusal.
    void returnToCell(const QModelIndex& cell);
    void selectorPressed(int row);
    bool startRow(int row);
    void setField(const QString& name, const QVariant& value);
    void deleteCurrentRow();
    void followFocus(QWidget* old, QWidget* now);
    bool inside(const QWidget* widget) const;
    // The way a Tab key leaves the grid (true: on to the next control), none when it stays inside.
    std::optional<bool> tabOut(const QKeyEvent* key);
    bool noRights() const { return !m_allowAddNew && !m_allowDelete && !m_allowUpdate; }

    Recordset* m_rs = nullptr;
    Model* m_model;
    bool m_allowAddNew = true;
    bool m_allowDelete = true;
    bool m_allowUpdate = true;
    bool m_adding = false;
    bool m_writing = false;
    bool m_refusing = false;
    bool m_quiet = false;
    // The number of cells typed into, for returnToCell.
    int m_edits = 0;
    int m_helpId = 1000;
    QString m_errorTag = QStringLiteral("DataGrid");
    // The fields typed into the pending row, in the order typed.
    QStringList m_typed;
    // The pending row as it was when WritePending wrote it.
    struct Typed {
        bool adding;
        qint64 key;
        QStringList fields;
        QVariantList values;
    };
    std::optional<Typed> m_written;
    QList<QPointer<QWidget>> m_keepPendingFor;
    QVariant m_committing;
    QStringList m_picked;
    std::function<void(Recordset&)> m_deleter;
    QHash<int, QString> m_captions;
    QSet<int> m_locked;
    QHash<int, Qt::Alignment> m_alignments;
    QSet<int> m_buttons;
    QList<DesignColumn> m_design;
    QHash<int, QList<QStringList>> m_dropDowns;
    QHash<int, QString> m_listOnly;
    QHash<int, QString> m_yesNo;
    QHash<int, std::function<QString(const QString&)>> m_checks;
    std::function<BoxRule(int column)> m_cellRule;
    struct Wording {
        std::function<QVariant(const FieldReader&)> show;
        std::function<void(const QVariant&)> store;
    };
    QHash<int, Wording> m_wordings;
};

// Writes the grids' pending rows and then the window's own record (write) in one transaction, for
// a record dialog's save. Another user's work on a grid's row is no conflict of the window's
// record: it is raised as a plain database error. However the transaction ends, every grid is
// told.
void WriteWithPendingRows(const QList<DataGrid*>& grids, const std::function<void()>& write);
