#pragma once
#include "reports/crosstabtally.h"

#include <QString>

// What the table's text needs besides its counts.
struct CrosstabLabels {
    QString siteName;
    QString tallyTitle;
    QString rowLabel;
    QString columnLabel;
    QString userName;
    QString today; // the date under "Prepared by", as the workstation writes it
};

// The table as the text the window shows and the direct printing prints: the report header and
// the table title, each ended by the marker of seven blanks and CR LF, then the rows, the totals
// and the preparer. Every row is written, and a count wider than its column is written whole.
QString CrosstabResultText(const CrosstabChoice& choice, const TallyMatrix& tally, const CrosstabLabels& labels);
