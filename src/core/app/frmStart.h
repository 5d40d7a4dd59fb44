#pragma once
#include <QWidget>

class QLabel;

// The borderless start-up window: a message panel and a percentage bar at its foot.
class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* parent = nullptr);
    static frmStart* instance(); // the open start-up window, or null
    void setMessage(const QString& text);
    QWidget* picStatus() const { return m_status; }

private:
    QLabel* spStart;
    QWidget* m_status;
};

// Draws a fraction (0 to 1) as a filled bar with its percentage, rounded half up, on a picture box.
void DrawProgress(QWidget* picture, double fraction, bool exact);
// The percentage text that DrawProgress shows for a fraction.
QString ProgressText(double fraction);
// Shows the fraction on the open start-up window's bar.
void ShowProgress(double fraction);
