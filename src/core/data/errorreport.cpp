/*
 * Turns the exception being handled into one message of description, number and tag, and hands it
 * to the presenter, or to the warning log when none is set.
 */
#include "core/data/errorreport.h"
#include "core/data/apperror.h"
#include "core/data/state.h"

#include <QDebug>

namespace {

ErrorPresenter gErrorPresenter = nullptr;

} // namespace

QString ErrorReportText(const QString& description, int number, const QString& errorTag) {
    return description + gCrLf + "Error number: " + QString::number(number) + gCrLf + "Error funtion: " + errorTag +
           gCrLf;
}

void SetErrorPresenter(ErrorPresenter presenter) {
    gErrorPresenter = presenter;
}

void ReportError(const QString& errorTag) {
    QString description = "Unknown error";
    int number = 0;
    try {
        // Rethrowing lets the catch clauses sort the error by type; the std::exception clause must
        // come last of the named ones, as it would take the others too. Outside a catch block the
        // defaults stand.
        if (auto e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const AppError& e) {
        description = e.description();
        number = e.number();
    } catch (const std::bad_alloc&) {
        description = "Out of memory";
        number = 7;
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
        number = 5;
    } catch (...) {
    }
    const QString message = ErrorReportText(description, number, errorTag);
    if (gErrorPresenter)
        gErrorPresenter(message);
    else
        qWarning().noquote() << message;
}
