#pragma once
#include "core/data/recordset.h"
#include "icr/details/ICRDetailDialog.h"

class DataGrid;

// The reviewers' comments on one report: its tblReview rows in a grid, each written when the user
// leaves it and stamped then with the report, the moment and the reviewer.
class frmDetailReview : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDetailReview(QWidget* parent = nullptr);

    // rs is the editor's report row (kept, not used); nID the report's IncidID.
    void Display(Recordset& rs, const QString& sNo, qint64 nID) { Run(rs, sNo, 0, nID); }

protected:
    void Form_Load() override;
    // The grid reads and writes its rows itself.
    void ReadDataToControls(Recordset&) override {}
    void WriteBackData(Recordset&) override {}
    void Form_Unload() override;

private:
    void BeforeUpdate();

    DataGrid* dbgdComm;
    Recordset m_comments;
};
