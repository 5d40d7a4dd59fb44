// A word typed into the Search box of the logs finds the entries that hold it, whatever the box
// shows of it: the box shows capitals, and ß and ı have capitals (SS, I) that fold otherwise.
#include "support/runningprogram.h"

#include <QTableView>

namespace {

struct SearchCase {
    const char* typed;
    const char* shown;
    QStringList found;
};

const QList<SearchCase> kSearches = {
    {"straße", "STRASSE", {"Straße gesperrt", "STRASSE frei"}},
    {"ışık", "IŞIK", {"ışık yok", "IŞIK VAR"}},
};

class SearchInTheProgram : public RunningProgram {
protected:
    void beforeStart() override {
        for (const char* text : {"Straße gesperrt", "STRASSE frei", "strase", "ışık yok", "IŞIK VAR", "isik"}) {
            store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, MESSAGE) VALUES ('2024-01-10', '1899-12-30 08:00:00', ?)",
                  {text});
            store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, ENTRY, INCIDENT) VALUES ('2024-01-10', "
                  "'1899-12-30 08:00:00', 1, ?)",
                  {text});
        }
    }

    // Types the word into the window's Search box; what the box showed, the notice, and the texts of
    // the column of the rows found.
    void search(QWidget* window, const SearchCase& c, int column) {
        QString shown;
        QString notice;
        User::nextDialog([&](QWidget* d) {
            User::type(User::find(d, "txtInput"), c.typed);
            shown = User::text(d, "txtInput");
            User::press(d, "cmdOK");
        });
        User::nextDialog([&](QWidget* d) {
            notice = User::text(d, "lblmsg");
            User::press(d, "cmdOK");
        });
        User::press(window, "cmdSearch");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(notice, QString("%1 records have been searced.").arg(c.found.size()));
        const QAbstractItemModel* grid = User::find<QTableView>(window, "grdMain")->model();
        QStringList found;
        for (int row = 0; row < grid->rowCount(); ++row)
            found << grid->index(row, column).data().toString();
        found.sort();
        QStringList wanted = c.found;
        wanted.sort();
        EXPECT_EQ(found, wanted) << c.typed;
    }

    int columnOf(QWidget* window, const QString& field) {
        const QAbstractItemModel* grid = User::find<QTableView>(window, "grdMain")->model();
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->headerData(c, Qt::Horizontal).toString().contains(field, Qt::CaseInsensitive))
                return c;
        ADD_FAILURE() << "no column " << field.toStdString();
        return 0;
    }
};

// The communications log looks its messages up in its text index, the desk journal reads every entry.
TEST_F(SearchInTheProgram, SharpSAndDotlessIAreFoundAsTyped) {
    for (const auto& [icon, heading] : {std::pair{"CL", "Message"}, {"DJ", "Incident"}}) {
        User::icon(icon);
        QWidget* window = User::activeWindow();
        ASSERT_NE(window, nullptr);
        for (const SearchCase& c : kSearches) {
            SCOPED_TRACE(icon);
            search(window, c, columnOf(window, heading));
        }
    }
}

} // namespace
