#pragma once
#include "print/PrintSystem.h"

// The print system of the machine, CUPS, through libcups and its default server (the local
// scheduler, or the one that the CUPS client settings name).
class CupsPrintSystem : public PrintSystem {
public:
    QStringList Printers() override;
    QString DefaultPrinter() override;
    PrinterState StateOf(const QString& printer) override;
    int Submit(const QString& printer, const QString& pdfFile, const QString& title) override;
    JobState StateOfJob(const QString& printer, int job) override;
};
