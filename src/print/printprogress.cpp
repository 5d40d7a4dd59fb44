#include "print/printprogress.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The printout's time before the box shows, and between two looks at the window events.
constexpr qint64 kShowAfterMs = 1000;
constexpr qint64 kEventsEveryMs = 50;

} // namespace

// The progress box: the page being printed and Cancel (Esc and the close box cancel too).
class PrintProgressBox : public ProgramDialog {
public:
    PrintProgressBox(QWidget* parent, bool& cancelled) : ProgramDialog(parent), m_cancelled(cancelled) {
        setObjectName("frmPrintProgress");
        setWindowTitle("Print");
        setWindowModality(Qt::ApplicationModal);
        lblProgress = new QLabel(this);
        lblProgress->setObjectName("lblProgress");
        lblProgress->setMinimumWidth(Twips(3600));
        auto* cmdCancel = new QPushButton("Cancel", this);
        cmdCancel->setObjectName("cmdCancel");
        cmdCancel->setAutoDefault(false);
        cmdCancel->setFixedSize(Twips(1095), Twips(375));
        setCancelButton(cmdCancel);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cmdCancel);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(Twips(240), Twips(240), Twips(240), Twips(180));
        layout->setSpacing(Twips(240));
        layout->addWidget(lblProgress);
        layout->addLayout(buttons);
        connect(cmdCancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    }

    ~PrintProgressBox() override {
        if (m_arrow)
            QApplication::restoreOverrideCursor();
    }

    void Show(const QString& text) {
        lblProgress->setText(text);
        if (!isVisible()) {
            adjustSize();
            setFixedSize(size());
            // The pointer that presses Cancel is the arrow, over the hourglass of the printout.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            m_arrow = true;
            show();
        }
    }

protected:
    bool closeBox() override {
        m_cancelled = true;
        return false;
    }
    void reject() override { m_cancelled = true; }

private:
    QLabel* lblProgress;
    bool& m_cancelled;
    bool m_arrow = false;
};

// Keeps the clicks, keys and close boxes of a printout's time from the windows that were open when
// it began, whether the window system or a direct send delivers them; Esc among them cancels the
// printout. The progress box and the windows that open meanwhile (a message) take theirs.
class PrintInputGuard : public QObject {
public:
    explicit PrintInputGuard(bool& cancelled) : m_cancelled(cancelled) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                m_blocked.append(window);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        if (!Blocked(watched))
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_cancelled = true;
        return true;
    }

private:
    bool Blocked(QObject* watched) const {
        for (const QPointer<QWidget>& window : m_blocked) {
            if (!window)
                continue;
            if (watched == window->windowHandle())
                return true;
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == window)
                return true;
        }
        return false;
    }

    bool& m_cancelled;
    QList<QPointer<QWidget>> m_blocked;
};

PrintProgress::PrintProgress(QWidget* parent, int pages)
    : m_parent(parent), m_pages(pages), m_guard(std::make_unique<PrintInputGuard>(m_cancelled)) {
    m_clock.start();
}

PrintProgress::~PrintProgress() {
    delete m_box.data();
}

bool PrintProgress::Finished() {
    QApplication::processEvents();
    // The pages are done: what the print system answers shows without the box.
    delete m_box.data();
    return !m_cancelled;
}

bool PrintProgress::Page(int k) {
    const qint64 now = m_clock.elapsed();
    if (now - m_lastEvents < kEventsEveryMs)
        return !m_cancelled;
    m_lastEvents = now;
    if (now >= kShowAfterMs) {
        if (!m_box)
            m_box = new PrintProgressBox(m_parent, m_cancelled);
        m_box->Show("Printing page " + QString::number(k) + (m_pages > 0 ? " of " + QString::number(m_pages) : ""));
    }
    QApplication::processEvents();
    return !m_cancelled;
}
