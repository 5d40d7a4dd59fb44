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
    // Sets the clock to 2024-05-01 09:15:30; the set clock runs on, so a test sets it again right
    // before each dialog that proposes the time.
    static void setClock();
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
