// A word typed into the Search box of the logs finds the entries that hold it, whatever the box
// shows of it: the box shows capitals, and ß and ı have capitals (SS, I) that fold otherwise. Enter
// in the box searches as OK does.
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
        noteNotice(notice);
        User::press(window, "cmdSearch");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, c.shown);
        expectFound(window, c, column, notice);
    }

    void noteNotice(QString& notice) {
        User::nextDialog([&](QWidget* d) {
            notice = User::text(d, "lblmsg");
            User::press(d, "cmdOK");
        });
    }

    void expectFound(QWidget* window, const SearchCase& c, int column, const QString& notice) {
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

// Enter on an empty box is refused as OK is, and the box keeps the focus; Enter after the word searches.
TEST_F(SearchInTheProgram, EnterInThePromptSearchesAsOkDoes) {
    for (const auto& [icon, heading] : {std::pair{"CL", "Message"}, {"DJ", "Incident"}}) {
        SCOPED_TRACE(icon);
        User::icon(icon);
        QWidget* window = User::activeWindow();
        ASSERT_NE(window, nullptr);
        QString refusal;
        QString notice;
        bool openAfterRefusal = false;
        User::nextDialog([&](QWidget* d) {
            QWidget* box = User::find(d, "txtInput");
            noteNotice(refusal);
            User::key(box, Qt::Key_Return);
            openAfterRefusal = d->isVisible();
            User::keys(box, kSearches[0].typed);
            noteNotice(notice);
            User::key(box, Qt::Key_Return);
            if (d->isVisible()) {
                ADD_FAILURE() << "Enter left the prompt open";
                User::press(d, "cmdCancel");
            }
        });
        User::press(window, "cmdSearch");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(refusal, "Please input condition.");
        EXPECT_TRUE(openAfterRefusal);
        expectFound(window, kSearches[0], columnOf(window, heading), notice);
    }
}

} // namespace
