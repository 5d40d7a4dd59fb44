// Assigning a group's rights in a workgroup where the group has 1,000 members: the 26 writes of the
// group's rights, then every member's own rights made anew from its two groups (Users and the
// group) on the 40 tables of the definition, in one transaction.
#include "core/data/definedtables.h"
#include "core/data/tabledefs.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 1000;

// The members go straight into the file: hashing 1,000 passwords would only slow the set-up, and
// the members never sign on here.
void AddMembers(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "members");
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot open the workgroup file");
        QSqlQuery q(db);
        q.exec("BEGIN");
        QSqlQuery account(db), member(db);
        account.prepare("INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, 0, NULL)");
        member.prepare("INSERT INTO Members (UserName, GroupName) VALUES (?, ?)");
        for (int i = 0; i < kMembers; ++i) {
            const QString name = QString("u%1").arg(i, 4, 10, QChar('0'));
            account.addBindValue(name);
            account.exec();
            for (const char* group : {"Users", "Night"}) {
                member.addBindValue(name);
                member.addBindValue(group);
                member.exec();
            }
        }
        q.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("members");
}

// The writes of Assign for rows that give every area some rights.
QList<Workgroup::RightsWrite> Writes() {
    const QStringList areas[] = {{"COMMLOG"},
                                 {"JOURNAL"},
                                 {"tblOffense", "tblEnclosure", "tblPeople", "tblPeopleArrest", "tblPeopleDescription",
                                  "tblPeopleOffense", "tblProperty", "tblPERSONNEL"},
                                 {"tblICR", "tblReview", "tblPERSONNEL"},
                                 {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"},
                                 {"QTCL", "QUICKTXT"},
                                 {"LEAVE"},
                                 {"COMMAND", "LOCATION", "OFFICER", "STATUS", "tblTypeCrime"}};
    QList<Workgroup::RightsWrite> writes;
    for (const QStringList& tables : areas) {
        for (const QString& table : tables)
            writes.append({"Night", table, Rights::Read | Rights::Update});
    }
    return writes;
}

void BM_AssignThousandMembers(benchmark::State& state, Workgroup* admin) {
    const QList<Workgroup::RightsWrite> writes = Writes();
    const QStringList tables = DefinedTables();
    int reported = 0;
    for (auto _ : state)
        admin->AssignGroupRights("Night", writes, tables, [&](int, int) { ++reported; });
    if (reported != kMembers * int(state.iterations()))
        state.SkipWithError("not every member was brought up to date");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ReadStructureData();
    QTemporaryDir dir;
    const QString path = dir.filePath("trelkano.mdw");
    Workgroup::Create(path);
    Workgroup admin(path);
    admin.SignOn("admin", "");
    admin.NewGroup("Night");
    admin.SetPermissions("Users", DefinedTables(), Rights::Read);
    AddMembers(path);
    benchmark::RegisterBenchmark("BM_AssignThousandMembers", BM_AssignThousandMembers, &admin)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
