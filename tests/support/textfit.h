#pragma once
#include <QStringList>

class QComboBox;
class QTableView;
class QWidget;

// What a person meets in a window as shown: texts cut off by their controls and controls laid over
// one another. Each finding is a line "window.control: what".

// Every visible label, button, check box, option, frame caption, column heading, text box and
// drop-down box whose text at the control's own font is wider or higher than the room the control
// gives it (a text box's or drop-down box's text shown from its start and whole at the box's
// width), and every visible control that sticks out of its parent.
QStringList TextMisfits(QWidget* window);

// Every pair of visible controls of the window whose outlines cross while neither holds the other.
// The inner parts of compound controls (grids, combos, spin boxes, text boxes) are not controls
// of their own.
QStringList ControlOverlaps(QWidget* window);

// The rows of a drop-down box's open list that the list's width cuts.
QStringList DropDownMisfits(QComboBox* combo);

// Both of the above.
QStringList LayoutFaults(QWidget* window);

// The texts of a grid's cells, line by line, that their columns cut ("grid: text"); a grid's cells
// hold data, so a test looks at them where it knows the data fits (dates, amounts, short codes).
QStringList CutCells(const QTableView* grid);
