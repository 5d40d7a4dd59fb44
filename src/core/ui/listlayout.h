#pragma once
#include <QRect>
#include <QSize>

// The places of a list window's panels, in twips: the button panel and the grid panel within the
// window, the grid within the grid panel.
struct ListLayout {
    QSize window; // at least 5000 x 5000
    QRect picButton;
    QRect picGrid;
    QRect grdMain;
};

// The layout of a list window of that size (in twips); a smaller window is first made 5000 x 5000.
// The button panel is 1050 wide, or wider for buttons wider than their designed 885.
ListLayout FormLayout(QSize windowTwips, int buttonWidth = 885);
