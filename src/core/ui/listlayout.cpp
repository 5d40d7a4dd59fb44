#include "core/ui/listlayout.h"

#include <algorithm>

namespace {
constexpr int kMinimumSide = 5000;
constexpr int kButtonLeft = 50;
constexpr int kButtonWidth = 1050;
} // namespace

ListLayout FormLayout(QSize windowTwips) {
    const int width = std::max(windowTwips.width(), kMinimumSide);
    const int height = std::max(windowTwips.height(), kMinimumSide);
    const int gridWidth = width - 200 - kButtonWidth;
    const int gridHeight = height - 400;
    const int gridTop = (height - gridHeight) / 2 - 200;
    ListLayout layout;
    layout.window = QSize(width, height);
    layout.picGrid = QRect(kButtonLeft + kButtonWidth + 70, gridTop, gridWidth, gridHeight);
    layout.picButton = QRect(kButtonLeft, gridTop, kButtonWidth, gridHeight);
    layout.grdMain = QRect(100, 50, gridWidth - 200, gridHeight - 50 - 100);
    return layout;
}
