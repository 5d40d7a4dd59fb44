/*
 * Looks up the printed caption of a stored numeric code in a fixed list per kind of code.
 */
#include "print/codecaptions.h"

#include <QStringList>

namespace {

// Codes count from 1 and the list from 0, so branch 2 reads entry 1, "Navy". The order of a list
// is therefore its meaning: add new captions at the end.
QString Caption(const QStringList& captions, int code) {
    return code >= 1 && code <= captions.size() ? captions.at(code - 1) : QString();
}

} // namespace

QString GetBranch(int code) {
    return Caption({"Army", "Navy", "Air Force", "Marine Corps", "C.G."}, code);
}

QString GetStyle(int code) {
    return Caption({"2-Door", "4-Door", "Pickup", "Motorcycle", "RV/Camper", "Trackor", "Van", "Boat"}, code);
}

QString getStatus(int code) {
    return Caption({"Active", "Res", "Ret", "Nat.Gua.", "Family", "Civ.Emp.", "Civ."}, code);
}
