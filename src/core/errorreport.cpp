/*
 * Turns the exception being handled into a description and number and shows them in a modal box,
 * so ReportError belongs inside a catch block.
 */
#include "core/errorreport.h"
#include "core/apperror.h"
#include "core/general.h"
#include "core/state.h"

#include <QMessageBox>

QString ErrorReportText(const QString& description, int number, const QString& errorTag) {
    return description + gCrLf + "Error number: " + QString::number(number) + gCrLf + "Error funtion: " + errorTag +
           gCrLf;
}

void ReportError(const QString& errorTag) {
    HourglassOff();
    // These values stay when no exception is active or its type is none of those caught by name
    // below.
    QString description = "Unknown error";
    int number = 0;
    try {
        if (auto e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const AppError& e) {
        description = e.description();
        // bad_alloc derives from std::exception, so its handler has to stand before the general
        // one to get number 7, not 5.
        number = e.number();
    } catch (const std::bad_alloc&) {
        description = "Out of memory";
        number = 7;
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
        number = 5;
    } catch (...) {
    }
    QMessageBox box(QMessageBox::NoIcon, "Error", ErrorReportText(description, number, errorTag), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("ErrorBox");
    box.exec();
}
