/*
 * Shows start-up messages and a progress bar in a small frameless window. The constructor
 * registers the window in gStartWindow and its destruction clears that again, so ShowProgress can
 * be called at any time and does nothing without a window.
 */
#include "core/app/frmStart.h"
#include "core/data/general.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {

class ProgressBox : public QWidget {
public:
    using QWidget::QWidget;
    double fraction = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRect(0, 0, int(width() * fraction), height()), QColor(0, 0, 128));
        p.setPen(Qt::black);
        // Exclusive-or with white inverts what lies beneath, so the text reads on both parts of
        // the bar: black over white, pale yellow over the dark blue.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, ProgressText(fraction));
    }
};

frmStart* gStartWindow = nullptr;

} // namespace

frmStart::frmStart(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName("frmStart");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    spStart = new QLabel(this);
    spStart->setObjectName("spStart");
    spStart->setAlignment(Qt::AlignCenter);
    spStart->setFrameShape(QFrame::Panel);
    spStart->setFrameShadow(QFrame::Raised);
    QFont bold = spStart->font();
    bold.setBold(true);
    bold.setPointSize(11);
    spStart->setFont(bold);
    layout->addWidget(spStart, 1);
    m_status = new ProgressBox(this);
    m_status->setObjectName("picStatus");
    m_status->setFixedHeight(22);
    layout->addWidget(m_status);
    resize(420, 200);
    CenterForm(this);
    gStartWindow = this;
    connect(this, &QObject::destroyed, [] { gStartWindow = nullptr; });
}

frmStart* frmStart::instance() {
    return gStartWindow;
}

void frmStart::setMessage(const QString& text) {
    spStart->setText(text);
}

QString ProgressText(double fraction) {
    // Work under way never reads 0% or 100%: 0.004 rounds to 0 and shows 1%, 0.996 rounds to 100
    // and shows 99%.
    int percent = int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100 + 0.5));
    if (fraction > 0 && fraction < 1)
        percent = std::clamp(percent, 1, 99);
    return QString::number(percent) + "%";
}

// repaint() draws at once, without waiting for the event loop; a widget that is not a ProgressBox
// is left alone. With exact set, waiting events other than user input are handled too.
void DrawProgress(QWidget* picture, double fraction, bool exact) {
    if (auto* box = dynamic_cast<ProgressBox*>(picture)) {
        box->fraction = std::clamp(fraction, 0.0, 1.0);
        box->repaint();
    }
    if (exact)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ShowProgress(double fraction) {
    if (frmStart* start = frmStart::instance())
        DrawProgress(start->picStatus(), fraction, fraction == 0.0 || fraction == 1.0);
}
