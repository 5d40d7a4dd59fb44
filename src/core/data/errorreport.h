#pragma once
#include <QString>

// Reports the error being handled (call it inside a catch block) under the caller's tag: its
// description, "Error number: " and "Error funtion: ", through the error presenter.
void ReportError(const QString& errorTag);

// The message that ReportError shows for an error of that number and description.
QString ErrorReportText(const QString& description, int number, const QString& errorTag);

// Where ReportError's message goes. The program shows it in the standard error box (the ui layer
// installs that at start-up); without a presenter it is written to the warning log.
using ErrorPresenter = void (*)(const QString& message);
void SetErrorPresenter(ErrorPresenter presenter);

// Runs an event handler and reports whatever it throws under its tag; false when it threw.
template <class F> bool Guarded(const QString& errorTag, F&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        ReportError(errorTag);
        return false;
    }
}
