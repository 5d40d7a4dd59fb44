#pragma once
#include "logfixture.h"

// A JOURNAL row to seed: date "yyyy-mm-dd" and time "hh:mm:ss" as stored, "" for Null.
struct JournalRow {
    QString date, time, bcn, sqn, incident, action;
};

// The communications log's fixture with the desk journal: no BCNs or status codes until a test
// turns them on, a fixed clock.
class DeskJournalTest : public CommLogTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens (or brings forward) the desk journal from its menu item.
    ListWindow* openDesk();
    static void seedJournal(const QList<JournalRow>& rows);
    static void seedDeskQuickText(const QList<std::pair<QString, QString>>& codes);
    // Every JOURNAL row by key: date|time|BCN|SQN|INCIDENT|ACTION as stored ("<null>" for Null).
    static QStringList journal();
    // Every tblICR row by key: IncidNo|ReportType|ORI|ReceivedDate|ReceivedTime|StartDate.
    static QStringList reports();
};
