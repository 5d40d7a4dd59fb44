#pragma once
#include "exchange/DateRangeDialog.h"

// The deletion of a log's entries of a date range: after "Are you sure?" every entry of the range is
// deleted, a part at a time within one transaction, whatever the lock date of the log windows. The
// message line counts the entries deleted while it runs and is emptied when it fails.
class DateRangeDelete : public DateRangeDialog {
    Q_OBJECT
public:
    explicit DateRangeDelete(const LogUtility& utility, QWidget* parent = nullptr);

private:
    void run() override;
};
