/*
 * Creates the shared printer on the first call and never deletes it, so the reference stays valid
 * until the program ends.
 */
#include "core/ui/printer.h"

#include <QPrinter>

QPrinter& ProgramPrinter() {
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}
