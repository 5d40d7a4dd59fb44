#pragma once
#include <QHash>
#include <QStringList>

class QComboBox;
class QTableView;
class QWidget;

// What a person meets in a window as shown: texts cut off by their controls and controls laid over
// one another. Each finding is a line "window.control: what".

// Every visible label, button, check box, option, frame caption, column heading, text box and
// drop-down box whose text at the control's own font is wider or higher than the room the control
// gives it (a text box's or drop-down box's text shown from its start and whole at the box's
// width), and every visible control that reaches past its parent's edge or frame lines.
QStringList TextMisfits(QWidget* window);

// Every pair of visible controls of the window whose outlines cross while neither holds the other.
// The inner parts of compound controls (grids, combos, spin boxes, text boxes) are not controls
// of their own.
QStringList ControlOverlaps(QWidget* window);

// Every label whose text runs into a control to its right on its line (closer than two pixels),
// and every label's text and input control that touches the edge of its window (or of the pane
// that scrolls it).
QStringList CrowdedTexts(QWidget* window);

// The rows of a drop-down box's open list that the list's width cuts.
QStringList DropDownMisfits(QComboBox* combo);

// Text misfits, overlaps and crowded texts together.
QStringList LayoutFaults(QWidget* window);

// The labels that stand as the column headings of a grid that hides its own header, looked at as
// the grid is scrolled: every heading shown stands over the grid, and every column wholly in view
// has a heading shown over it; a column partly in view has its heading shown over that part once
// the part is as wide as the heading that stood over the column wholly in view (at this look or an
// earlier one). A row button's column goes without.
class GridHeadings {
public:
    explicit GridHeadings(QTableView* grid) : m_grid(grid) {}
    // What is wrong at the grid's present scroll position.
    QStringList misfits();

private:
    QTableView* m_grid;
    QHash<int, int> m_headingWidths; // column -> width of the widest heading label over it
};

// The texts of a grid's cells, line by line, that their columns cut ("grid: text"); a grid's cells
// hold data, so a test looks at them where it knows the data fits (dates, amounts, short codes).
QStringList CutCells(const QTableView* grid);
