#pragma once
#include "core/ui/ProgramDialog.h"
#include "icr/list/searchrows.h"
#include "print/TextReport.h"

#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;
class QTableView;

// A shown column of a result grid: its name and width in twips, its cells aligned right or left.
struct ResultColumn {
    QString name;
    int width = 0;
    bool alignRight = false;
};

// What one search result window is: everything in which the three windows differ.
struct SearchResultDesign {
    QString formName; // "frmPeopSearch": the window's object name; its error tags start with "PeopSearch - "
    QString caption;
    QString gridName;
    QSize size; // in twips, as are the button places
    QRect print;
    QRect cancel;
    QList<ResultColumn> columns; // the shown columns; the button column and the hidden report column follow
    QString buttonColumn;
    QString idColumn;
    QString captionLine; // the column titles above the rows
    TextReportDesign report;
};

// The design of the windows that list the rows found by a people, property or enclosure search:
// a read-only grid of the rows under a caption line of column titles, on a yellow window, with
// Print (the whole list as a text report through the preview) and Cancel (Esc) below. The button
// cell of a row shows that row's incident report in the preview after the report's password
// check; a row whose report is not known or no longer there does nothing. F1 opens help 4394.
class SearchResultWindow : public ProgramDialog {
    Q_OBJECT
public:
    SearchResultWindow(SearchResultDesign design, QWidget* parent);

    QTableView* grid() const { return m_grid; }
    // The list of the rows, as it prints.
    const TextReport& report() const { return m_report; }
    // One grid row and one line of the list for each row.
    void Fill(const QList<ResultRow>& rows);
    // Fills the grid and the list from the rows, under the hourglass, and shows the window
    // modally; returns when it has closed.
    void Display(const QList<ResultRow>& rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdPrint_Click();
    void OpenReport(int row);
    QString tag(const QString& handler) const;

    class RowsModel;

    SearchResultDesign m_design;
    TextReport m_report;
    QLabel* m_caption;
    RowsModel* m_rows;
    QTableView* m_grid;
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;
};
