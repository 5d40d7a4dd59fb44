#pragma once
#include "reportsfixture.h"

#include <QStringList>

class QLabel;
class QLineEdit;

// The weekly and monthly summaries over a few seeded ICRs.
class SummaryTest : public ReportsTest {
public:
    // An ICR received at `received`: "YYYY-MM-DD" or with a time "YYYY-MM-DD HH:MM".
    static void Icr(qint64 id, const QString& incidNo, const QString& received, int reportType = 1,
                    const QVariant& narrative = {}, const QVariant& location = {});
    static void Offense(qint64 id, int offenseNo, const QVariant& code, const QString& description = {});
    static void Person(qint64 id, const QString& type, const QVariant& firstName);

protected:
    void SetUp() override;

    static QLineEdit* dateBox(QWidget* w, int i);
    static QString label(QWidget* w, int i);
    // Clears the routing boxes 0 to 4 and sets Prepared by.
    static void clearRouting(QWidget* w, const QString& preparedBy = "SMITH");
    static QLineEdit* routing(QWidget* w, int i);
    // Types into a date box and tabs out of it.
    static void typeAndLeave(QWidget* w, int i, const QString& text);
    // Answers the next message box with OK, noting its title, text and help id.
    void answer();
    QStringList messages;
};

// The lines of a text that end in gCrLf.
QStringList Lines(const QString& text);
