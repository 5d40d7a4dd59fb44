#pragma once
#include "core/ui/ProgramDialog.h"

class QComboBox;

// Print Setup: the device that printouts go to, one of the installed printers or a PDF file whose
// name is asked for at each print (the only choice where no printer is installed). OK makes the
// choice the program printer's; Cancel, Esc and the close box change nothing.
class PrintSetupDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit PrintSetupDialog(QWidget* parent = nullptr);

private:
    void cmdOk_Click();

    QComboBox* cboPrinter;
};
