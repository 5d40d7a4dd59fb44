#pragma once
#include <QString>
#include <QStringList>

// The print system that takes the printouts meant for a printer (CUPS): its printers, the state of
// one, and the jobs handed to it. The program uses CUPS through libcups; a test puts a stand-in in
// its place (UsePrintSystem).
class PrintSystem {
public:
    enum class PrinterState {
        Ready,       // takes jobs and prints them
        Paused,      // takes jobs and holds them until it is resumed
        Refusing,    // takes no jobs
        Missing,     // no printer of that name
        Unreachable, // the print server does not answer
    };
    enum class JobState {
        Taken, // waiting for the printer, printing or printed
        Held,  // kept back until a person releases it
        Ended, // cancelled or aborted by the print system
    };

    virtual ~PrintSystem() = default;
    // The printers that printouts can be sent to, and the default one ("" for none).
    virtual QStringList Printers() = 0;
    virtual QString DefaultPrinter() = 0;
    virtual PrinterState StateOf(const QString& printer) = 0;
    // Hands the PDF file to the printer as one job under that title; the job's number, or 0 when
    // the print system did not take it.
    virtual int Submit(const QString& printer, const QString& pdfFile, const QString& title) = 0;
    virtual JobState StateOfJob(const QString& printer, int job) = 0;
};

// The print system in use: CUPS, or the one a test put in its place.
PrintSystem& CurrentPrintSystem();
// Puts `system` in the place of CUPS (nullptr puts CUPS back); the caller keeps it alive meanwhile.
void UsePrintSystem(PrintSystem* system);
