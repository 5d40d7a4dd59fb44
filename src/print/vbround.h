#pragma once
#include <cmath>

// Rounds to the nearest whole number with halves to the even neighbour, as the page arithmetic does.
inline int VbRound(double value) {
    return int(std::nearbyint(value));
}
