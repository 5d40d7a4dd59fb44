#pragma once
#include "print/PrintSystem.h"

#include <QByteArray>
#include <QMap>
#include <vector>

// The print system of the tests, in the place of CUPS from the start of every test program: the
// printers that a test installs, each in the state the test gives it, and a record of every job
// handed over with its PDF. Without printers the program prints to PDF files, whatever the
// machine's own print system holds.
class TestPrintSystem : public PrintSystem {
public:
    struct Job {
        QString printer;
        QString title;
        QByteArray pdf;
    };

    QMap<QString, PrinterState> printers;
    QString defaultPrinter;
    // What the print system does with the jobs it takes.
    JobState jobsBecome = JobState::Taken;
    // The print server does not answer: no printers are listed and none takes a job.
    bool unreachable = false;
    std::vector<Job> jobs;

    // No printers, no jobs.
    void clear();

    QStringList Printers() override;
    QString DefaultPrinter() override;
    PrinterState StateOf(const QString& printer) override;
    int Submit(const QString& printer, const QString& pdfFile, const QString& title) override;
    JobState StateOfJob(const QString& printer, int job) override;
};

TestPrintSystem& TestPrinters();
