#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"
#include "quicktext/quicktextdesigns.h"

// The list window of one QuickText library: its entries by code, edited in its QuickTextEditor and
// printed as its listing. The window lists only its library's rows, also after a heading click or
// a Find.
class QuickTextWindow : public ListWindow {
    Q_OBJECT
public:
    explicit QuickTextWindow(const QuickTextDesign& design, QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
