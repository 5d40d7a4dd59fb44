#pragma once
#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QWidget;
class PrintProgressBox;

// The progress of a printout on its way to the printer or a file, shared by every printout of
// more than one page. Before each page the windows repaint; once the printout has taken a second
// the box "Printing page k of N" (or "Printing page k" while the pages are not counted) shows with
// Cancel. After Cancel the printout stops at the next page and the caller abandons its document,
// so that no part of it reaches the printer or the file.
class PrintProgress {
public:
    // pages: the pages the printout prints in all, 0 when they are not known beforehand.
    PrintProgress(QWidget* parent, int pages);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // Called before the printout's page k (counted from 1 over every copy); false once the user
    // has cancelled.
    bool Page(int k);

private:
    QWidget* m_parent;
    int m_pages;
    QElapsedTimer m_clock;
    qint64 m_lastEvents = 0;
    QPointer<PrintProgressBox> m_box;
    bool m_cancelled = false;
};
