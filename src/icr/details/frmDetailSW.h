#pragma once
#include "core/ui/ProgramDialog.h"

#include <memory>

class DataGrid;
class QPushButton;
class Recordset;

// The statements and waivers of a report: every person of the report, ordered by the sort order
// of the person types and the sequence number, with a button that opens the person's voluntary
// statement (column 5) and one that opens the waiver of rights (column 7), and an "x" beside each
// where the person has one. The grid only shows: no cell takes a key. The documents are written
// by their own dialogs over the person's tblPeople row; the grid reads the people again when one
// closes.
class frmDetailSW : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmDetailSW(QWidget* parent = nullptr);
    ~frmDetailSW() override;

    // Shows the people of report incidId modally; returns when the window is closed.
    void Display(const QString& sNo, qint64 incidId);

private:
    void Form_Load();
    void dbgdSW_BtnClick();

    DataGrid* dbgdSW;
    QPushButton* cmdOK;
    std::unique_ptr<Recordset> m_people;
    QString m_sNo;
    qint64 m_incidId = 0;
};
