#pragma once
#include "core/ui/ProgramDialog.h"

class QFrame;
class QLabel;

// The About box of the Help menu: program name and version.
class frmAbout : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreLabels();
    QFrame* Frame1 = nullptr;
    QList<QLabel*> label1;
};
