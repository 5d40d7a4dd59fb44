#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

// Answers every prompt with the text in its visible boxes (the text box of a prompt, or its date
// box) and presses OK on every dialog and notice, as soon as it shows.
class Answerer {
public:
    explicit Answerer(const QString& text) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [text] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            for (auto* box : dialog->findChildren<QLineEdit*>())
                if (box->isVisible())
                    box->setText(text);
            if (auto* ok = dialog->findChild<QAbstractButton*>("cmdOK"))
                ok->click();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Answers every file dialog with the path, as soon as it shows.
class FileAnswerer {
public:
    explicit FileAnswerer(const QString& path) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};
