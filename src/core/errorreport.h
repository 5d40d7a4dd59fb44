#pragma once
#include <QString>

// Shows the error being handled (call it inside a catch block) in the standard message box titled
// "Error": its description, "Error number: ", "Error funtion: " and the caller's tag.
void ReportError(const QString& errorTag);

// The message that ReportError shows for an error of that number and description.
QString ErrorReportText(const QString& description, int number, const QString& errorTag);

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
