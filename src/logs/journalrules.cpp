/*
 * Works out journal texts from plain strings: a short incident number, the next BCN and a bound
 * status condition. The functions share no state.
 */
#include "logs/journalrules.h"

namespace {

constexpr int kBCNDigits = 7;
constexpr qint64 kLastBCN = 9999999;

} // namespace

QString ShortIncidentNumber(const QString& sqn) {
    if (sqn.size() == 12)
        return sqn.right(5);
    if (sqn.size() == 17)
        return sqn.mid(9, 4);
    return {};
}

QString ProposedBCN(const QString& lastBCN) {
    qint64 number = 0;
    if (lastBCN.size() > 1) {
        // The leading digits of the last seven characters, blanks passed over; 0 when none.
        for (const QChar c : lastBCN.right(kBCNDigits)) {
            // With " 12A" the blank is skipped, 1 and 2 make 12 and the letter ends the number, so
            // " 0000013" is proposed.
            if (c == ' ')
                continue;
            if (!c.isDigit())
                break;
            number = number * 10 + c.digitValue();
        }
    }
    const qint64 next = number >= kLastBCN ? 1 : number + 1;
    return ' ' + QString::number(next).rightJustified(kBCNDigits, '0');
}

SqlCondition StatusCondition(const QString& codes) {
    if (codes.isEmpty())
        return {};
    return {"instr(upper(?), upper(substr(BCN, 1, 1))) > 0", {codes}};
}
