/*
 * Stands in for a print server in memory: the answers follow the public fields that a test sets,
 * and accepted jobs are kept for it to read.
 */
#include "support/testprintsystem.h"

#include <QFile>

void TestPrintSystem::clear() {
    printers.clear();
    defaultPrinter.clear();
    jobsBecome = JobState::Taken;
    unreachable = false;
    jobs.clear();
}

QStringList TestPrintSystem::Printers() {
    return unreachable ? QStringList() : printers.keys();
}

QString TestPrintSystem::DefaultPrinter() {
    return unreachable ? QString() : defaultPrinter;
}

PrintSystem::PrinterState TestPrintSystem::StateOf(const QString& printer) {
    if (unreachable)
        return PrinterState::Unreachable;
    // A printer that the test did not install is reported as missing.
    return printers.value(printer, PrinterState::Missing);
}

int TestPrintSystem::Submit(const QString& printer, const QString& pdfFile, const QString& title) {
    const PrinterState state = StateOf(printer);
    // A paused printer still takes jobs; in other states the answer is 0.
    if (state != PrinterState::Ready && state != PrinterState::Paused)
        return 0;
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The PDF is copied now, so the record outlasts the file. Job numbers start at 1, which keeps
    // 0 for a refusal.
    jobs.push_back({printer, title, file.readAll()});
    return int(jobs.size());
}

PrintSystem::JobState TestPrintSystem::StateOfJob(const QString&, int) {
    return jobsBecome;
}

TestPrintSystem& TestPrinters() {
    static TestPrintSystem system;
    return system;
}
