#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QLabel;
class QWidget;
class PrintProgressBox;
class PrintInputGuard;

// The progress of a printout on its way to the printer or a file, shared by every printout of
// more than one page. Before each page the windows repaint; once the printout has taken a second
// the box "Printing page k of N" (or "Printing page k" while the pages are not counted) shows with
// Cancel. From the start the windows open before the printout take no clicks or keys, and Esc
// pressed in any of them cancels it, as Cancel, Esc and the close box of the box do. After a
// cancel the printout stops at the next page and the caller abandons its document, so that no
// part of it reaches the printer or the file.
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
    // Called after the last page, before the document is ended: false when the user has cancelled,
    // also by a click or key still waiting. The box closes.
    bool Finished();

private:
    QWidget* m_parent;
    int m_pages;
    QElapsedTimer m_clock;
    qint64 m_lastEvents = 0;
    QPointer<PrintProgressBox> m_box;
    bool m_cancelled = false;
    std::unique_ptr<PrintInputGuard> m_guard;
};
