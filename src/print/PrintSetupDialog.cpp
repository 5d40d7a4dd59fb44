/*
 * Fills a list with the current print system's printers plus a PDF entry and selects the one that
 * the shared Printer() now reports. Nothing is stored until cmdOk_Click turns the selected entry
 * into a printer name, an empty name standing for a PDF file.
 */
#include "print/PrintSetupDialog.h"
#include "core/data/general.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"
#include "print/PrintSystem.h"
#include "print/PrinterTarget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// Both the text in the list and the mark that cmdOk_Click compares with, so the two uses must stay
// the same string.
const QString kPdfFile = QStringLiteral("PDF file");
} // namespace

PrintSetupDialog::PrintSetupDialog(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPrintSetup");
    setWindowTitle("Print Setup");
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel("Printer:", this);
    label->setObjectName("lblPrinter");
    cboPrinter = new QComboBox(this);
    cboPrinter->setObjectName("cboPrinter");
    label->setBuddy(cboPrinter);
    const QStringList printers = CurrentPrintSystem().Printers();
    cboPrinter->addItems(printers);
    cboPrinter->addItem(kPdfFile);
    const QString printer = Printer().PrinterName();
    // An empty name, or a printer no longer listed, selects the PDF entry; otherwise the combo box
    // would stay on its first entry, which may be a real printer.
    cboPrinter->setCurrentText(printers.contains(printer) ? printer : kPdfFile);
    layout->addWidget(label, 0, 0);
    layout->addWidget(cboPrinter, 0, 1);
    if (printers.isEmpty()) {
        auto* note = new QLabel("No printer is installed: printouts are written to PDF files.", this);
        note->setObjectName("lblNoPrinter");
        layout->addWidget(note, 1, 0, 1, 2);
    }
    auto* cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    auto* cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 0, 1, 2);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &PrintSetupDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    cboPrinter->setFocus();
    adjustSize();
    CenterForm(this);
}

void PrintSetupDialog::cmdOk_Click() {
    // An empty name still counts as a choice: PrinterName() returns it instead of the default
    // printer.
    Printer().SetPrinterName(cboPrinter->currentText() == kPdfFile ? QString() : cboPrinter->currentText());
    accept();
}
