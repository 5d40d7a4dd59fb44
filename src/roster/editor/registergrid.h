#pragma once
#include "core/data/recordset.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class DataGrid;
class QKeyEvent;

// What the person editor's four register grids share: the owner's PID, the flag of a new row begun
// in any of them (cleared by a row button), and the row button at work.
struct RegisterGridsState {
    QString sPID;
    bool m_bAddNew = false;
    bool m_bBtnClick = false;
};

// One register grid of the person editor over the owner's rows of its table: its columns with their
// typing rules, the date and time cells of the weapon, citation and interview grids (unbound: shown
// from the stored DATE and TIME, which a checked entry sets), the make and colour lists of the
// vehicle grid, the owner's PID in every new row, and the row button that opens the register's row
// dialog on the row whose button was pressed.
class RegisterGrid : public QObject {
public:
    enum Kind { Vehicles, Weapons, Traffic, Interview };

    RegisterGrid(Kind kind, DataGrid* grid, RegisterGridsState& state, QWidget* editor);
    ~RegisterGrid() override;

    // Opens the grid's data on the owner's rows: newest first, or in stored order.
    void LoadRS(bool sorted);
    Recordset& data() { return m_data; }

    // The vehicle grid's lists: the makes of tblTypeMake and the colour codes; the makes typed in
    // this window join them.
    void SetLists(const QStringList& makes, const QStringList& colors);
    void ClearNewMakes();
    QStringList newMakes() const { return m_newMakes; }

    // A printable key was typed into the grid since the window loaded.
    bool typed() const { return m_typed; }
    void ClearTyped() { m_typed = false; }

    // Runs after the rows changed by a new row, a deletion or the row dialog (the citation points).
    std::function<void()> rowsChanged;

private:
    QString tag(const QString& event) const;
    void ShowColumns();
    void Reload();
    void KeyPress(QKeyEvent* key, bool& drop);
    void KeyUp(QKeyEvent* key);
    void BeforeColUpdate(int column, bool& cancel);
    void BtnClick();
    void ShowMakes();

    Kind m_kind;
    QPointer<DataGrid> m_grid;
    RegisterGridsState& m_state;
    QWidget* m_editor;
    Recordset m_data;
    bool m_sorted = true;
    bool m_typed = false;
    // A new row is being typed: it takes the owner's PID when stored.
    bool m_newRow = false;
    // The time of day last checked in a TIME cell, as hhmm.
    QString m_time;
    QStringList m_makes;
    QStringList m_newMakes;
};

// The points of the citations: the sum of POINTS (Null and empty count 0), written with one
// leading blank when not negative; "" without rows.
QString PointsTotal(const Recordset& citations);
