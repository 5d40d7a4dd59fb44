#pragma once
#include "icr/details/DescriptionGroup.h"
#include "icr/details/ICRDetailDialog.h"

#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

// The physical description of a suspect or arrestee in twelve groups of check boxes, with their
// Other texts and a description of identifying marks, kept in the person's one
// tblPeopleDescription row. On a screen too narrow for the whole panel, the panel scrolls inside
// a smaller viewport.
class frmDOLooks : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDOLooks(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo, qint64 nPID) { Run(rs, sNo, nPID); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    void fitColumns();
    void showInView(QWidget* control);
    void sizeForScreen(int screenTwips);

    QLineEdit* txtLooks_10;
    QLineEdit* txtLooks_11;
    QFrame* Picture1;
    QFrame* fraMain;
    QLabel* lblDesc;
    QLineEdit* txtDesc;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    std::vector<std::unique_ptr<DescriptionGroup>> m_groups;
    int m_panelWidth; // in twips
};
