/*
 * Asks CUPS for printers and for printer and job states, and hands it PDF files to print. StateOf
 * and StateOfJob each send one IPP request through Ask, hold the response in an Answer that frees
 * it on return, and reduce its attributes to the states of PrintSystem. Nothing is kept between
 * calls.
 */
#include "print/CupsPrintSystem.h"

#include <cups/cups.h>

namespace {

// The attributes of an IPP object (a printer or a job), asked of the default server; null when
// the server did not answer. The response is freed with it.
struct Answer {
    explicit Answer(ipp_t* response) : ipp(response) {}
    ~Answer() { ippDelete(ipp); }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    ipp_t* ipp;
};

ipp_t* Ask(ipp_op_t operation, const char* uriName, const QString& uri, std::initializer_list<const char*> names) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.toUtf8().constData());
    const std::vector<const char*> wanted(names);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()), nullptr,
                  wanted.data());
    // cupsDoRequest frees the request, so only the response is left to the caller, which must put
    // it in an Answer.
    return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

QString PrinterUri(const QString& printer) {
    return "ipp://localhost/printers/" + printer;
}

} // namespace

QStringList CupsPrintSystem::Printers() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    // A destination with an instance is a saved set of options for a printer, not a printer of its
    // own, so it is skipped.
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance)
            names.append(QString::fromUtf8(dests[i].name));
    cupsFreeDests(count, dests);
    return names;
}

QString CupsPrintSystem::DefaultPrinter() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const cups_dest_t* found = cupsGetDest(nullptr, nullptr, count, dests);
    // The name is copied before the list that found points into is freed.
    const QString name = found ? QString::fromUtf8(found->name) : QString();
    cupsFreeDests(count, dests);
    return name;
}

PrintSystem::PrinterState CupsPrintSystem::StateOf(const QString& printer) {
    const Answer answer(Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", PrinterUri(printer),
                            {"printer-state", "printer-is-accepting-jobs"}));
    if (!answer.ipp)
        return PrinterState::Unreachable;
    // Not found is an error status too, so it is tested before the general check below, which
    // would report it as Unreachable.
    if (ippGetStatusCode(answer.ipp) == IPP_STATUS_ERROR_NOT_FOUND)
        return PrinterState::Missing;
    if (ippGetStatusCode(answer.ipp) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return PrinterState::Unreachable;
    // A printer that both refuses jobs and is stopped counts as Refusing. An attribute absent from
    // the answer does not keep the printer from being Ready.
    ipp_attribute_t* accepting = ippFindAttribute(answer.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !ippGetBoolean(accepting, 0))
        return PrinterState::Refusing;
    ipp_attribute_t* state = ippFindAttribute(answer.ipp, "printer-state", IPP_TAG_ENUM);
    if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        return PrinterState::Paused;
    return PrinterState::Ready;
}

int CupsPrintSystem::Submit(const QString& printer, const QString& pdfFile, const QString& title) {
    // The result is the job number, or 0 when the job could not be created.
    return cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), pdfFile.toLocal8Bit().constData(),
                          title.toUtf8().constData(), 0, nullptr);
}

PrintSystem::JobState CupsPrintSystem::StateOfJob(const QString&, int job) {
    const Answer answer(
        Ask(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", "ipp://localhost/jobs/" + QString::number(job), {"job-state"}));
    ipp_attribute_t* state = answer.ipp ? ippFindAttribute(answer.ipp, "job-state", IPP_TAG_ENUM) : nullptr;
    // Without an answer or a job-state the job counts as pending and so as Taken; a completed job
    // is Taken as well.
    switch (state ? ippGetInteger(state, 0) : IPP_JSTATE_PENDING) {
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_STOPPED:
        return JobState::Held;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return JobState::Ended;
    default:
        return JobState::Taken;
    }
}
