#pragma once
#include <QString>

// The rights strings of the signed-on user, one per area, set at sign-on and read-only afterwards:
// four letters "t" (granted) or "f" in the order add, delete, edit, view. "ffff" closes the area;
// the empty string stands for an account the workgroup does not know and closes nothing.
inline QString gPermICR = QStringLiteral("tttt");
inline QString gPermCommlog = QStringLiteral("tttt");
inline QString gPermJournal = QStringLiteral("tttt");
inline QString gPermEnclosure = QStringLiteral("tttt");
inline QString gPermCommand = QStringLiteral("tttt");
inline QString gPermQTCL = QStringLiteral("tttt");
inline QString gPermIntervw = QStringLiteral("tttt");
inline QString gPermLeave = QStringLiteral("tttt");
inline QString gPermDefaults = QStringLiteral("tttt");
// The string read by the last permission check.
inline QString gPermResult;

// The areas in the order in which their strings are read at sign-on.
enum class RightsArea { ICR, Commlog, Journal, Enclosure, Command, QTCL, Intervw, Leave, Defaults };
inline constexpr RightsArea kRightsAreas[] = {RightsArea::ICR,       RightsArea::Commlog, RightsArea::Journal,
                                              RightsArea::Enclosure, RightsArea::Command, RightsArea::QTCL,
                                              RightsArea::Intervw,   RightsArea::Leave,   RightsArea::Defaults};

inline QString& PermString(RightsArea area) {
    switch (area) {
    case RightsArea::ICR:
        return gPermICR;
    case RightsArea::Commlog:
        return gPermCommlog;
    case RightsArea::Journal:
        return gPermJournal;
    case RightsArea::Enclosure:
        return gPermEnclosure;
    case RightsArea::Command:
        return gPermCommand;
    case RightsArea::QTCL:
        return gPermQTCL;
    case RightsArea::Intervw:
        return gPermIntervw;
    case RightsArea::Leave:
        return gPermLeave;
    case RightsArea::Defaults:
        break;
    }
    return gPermDefaults;
}

inline bool AreaClosed(const QString& perm) {
    return perm == QLatin1String("ffff");
}
// True when letter n (1 add, 2 delete, 3 edit, 4 view) of a rights string is "t".
inline bool PermLetter(const QString& perm, int letter) {
    return perm.mid(letter - 1, 1) == QLatin1String("t");
}
