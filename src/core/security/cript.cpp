/*
 * Scrambles a text character by character from position, character code and a reduced day number;
 * the date form converts its key with DayNumber and calls the other.
 */
#include "core/security/cript.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr int kFirstOf1901 = 367;
constexpr int kMaxLength = 3276; // positions are counted in 16 bits: 10 x 3,277 overflows

// The character code of the 8-bit code page; characters outside it are taken as "?".
int Code(QChar ch) {
    return ch.unicode() <= 0xFF ? ch.unicode() : '?';
}

} // namespace

int DayNumber(const QDate& date) {
    return static_cast<int>(kDayZero.daysTo(date));
}

QString CRIPT(const QString& text, double key, int /*direction*/) {
    try {
        if (text.size() > kMaxLength)
            throw AppError(6, "Overflow");
        const int k = static_cast<int>(static_cast<long long>(std::nearbyint(key - kFirstOf1901)) % 97);
        QString out(text.size(), Qt::Uninitialized);
        for (int i = 1; i <= text.size(); ++i) {
            // With day 467, k is 100 % 97 = 3. "A" (65) at position 1 gives 10 - 65 - 3 = -58,
            // raised to 166 and stored as 198; 198 gives -191, raised to 33 and stored as 65
            // again. The remainder keeps its sign in C++, hence the correction below.
            int v = (10 * i - Code(text.at(i - 1)) - k) % 224;
            if (v < 0)
                v += 224;
            out[i - 1] = QChar(v + 32);
        }
        return out;
    } catch (...) {
        ReportError("GerFun - CRIPT");
        return QString();
    }
}

QString CRIPT(const QString& text, const QDate& key, int direction) {
    return CRIPT(text, DayNumber(key), direction);
}
