/*
 * Works out a list window's geometry from the outside in: the window size is raised to its
 * minimum, the button panel takes its width and the grid gets the rest.
 */
#include "core/ui/listlayout.h"

#include <algorithm>

namespace {
constexpr int kMinimumSide = 5000;
constexpr int kPanelLeft = 50;
constexpr int kPanelMinimumWidth = 1050;
} // namespace

ListLayout FormLayout(QSize windowTwips, int buttonWidth) {
    const int width = std::max(windowTwips.width(), kMinimumSide);
    const int height = std::max(windowTwips.height(), kMinimumSide);
    // The panel keeps its margins around buttons that their words make wider than designed.
    const int panelWidth = std::max(kPanelMinimumWidth, buttonWidth + 165);
    // At 9000 wide with 885 buttons, the panel takes 1050 and the grid panel 7750, from 1170 to
    // 8920.
    const int gridWidth = width - 200 - panelWidth;
    const int gridHeight = height - 400;
    // This comes to 0, as gridHeight is height less 400.
    const int gridTop = (height - gridHeight) / 2 - 200;
    ListLayout layout;
    layout.window = QSize(width, height);
    layout.picGrid = QRect(kPanelLeft + panelWidth + 70, gridTop, gridWidth, gridHeight);
    layout.picButton = QRect(kPanelLeft, gridTop, panelWidth, gridHeight);
    layout.grdMain = QRect(100, 50, gridWidth - 200, gridHeight - 50 - 100);
    return layout;
}
