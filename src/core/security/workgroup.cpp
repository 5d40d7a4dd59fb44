/*
 * Keeps accounts, memberships and table rights in a SQLite file and decides what the signed-on
 * account may do. The constructor checks the file and opens a connection; SignOn then sets the
 * account that the permission checks and Allows rely on. Statements go through Run, which turns
 * SQLite's failures into AppErrors. Changes guarded by requireAdministrator are open to members of
 * Admins, while those guarded by requireAdminAccount are for admin alone and make their checks
 * inside the write transaction. A user's own rights can be rebuilt from its groups by mergeRights,
 * which has to run after the membership or group rights have been written.
 */
#include "core/security/workgroup.h"
#include "core/data/apperror.h"
#include "core/data/maintenance.h"
#include "core/security/accountnames.h"
#include "core/security/passwordhash.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <optional>

namespace {

// SQLite's result codes of a damaged file.
constexpr int kSqliteCorrupt = 11, kSqliteNotADb = 26;

// Users and groups share the Accounts table, so its primary key keeps a user and a group from
// having the same name. NOCASE makes keys and comparisons ignore the case of ASCII letters:
// "Admin" collides with "admin". No foreign keys link the tables, so code that deletes an account
// must also delete its rows in Members and Permissions.
const char* const kSchema[] = {
    "CREATE TABLE Accounts (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, IsGroup INTEGER NOT NULL, "
    "PasswordHash TEXT)",
    "CREATE TABLE Members (UserName TEXT NOT NULL COLLATE NOCASE, GroupName TEXT NOT NULL COLLATE NOCASE, "
    "PRIMARY KEY (UserName, GroupName))",
    "CREATE TABLE Permissions (Account TEXT NOT NULL COLLATE NOCASE, TableName TEXT NOT NULL COLLATE NOCASE, "
    "Rights INTEGER NOT NULL, PRIMARY KEY (Account, TableName))",
};

QSqlDatabase Database(const QString& connection) {
    // The false keeps Qt from opening the connection if it is closed.
    return QSqlDatabase::database(connection, false);
}

AppError Unusable(const QString& path) {
    return AppError(3028, "Cannot start your application.  The workgroup information file " + path +
                              " is missing or opened exclusively by another user.");
}

AppError Damaged(const QString& path) {
    // The constructor recognises this number and lets the error through; other errors there become
    // 3028.
    return AppError(kErrWorkgroupDamaged, "The workgroup information file " + QDir::toNativeSeparators(path) +
                                              " is damaged: V*O*R*N*A cannot check any user name or password in it.");
}

// The failure of a statement on the workgroup file: the damage of the file, or else unusable.
AppError Failure(const QString& connection, const QSqlError& error) {
    // SQLite's extended codes carry the primary code in the low byte: 267 & 0xff is 11, a damaged
    // file. Text that is no number gives 0 and ends as 3028.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == kSqliteCorrupt || code == kSqliteNotADb)
        return Damaged(Database(connection).databaseName());
    return AppError(3028, error.text());
}

AppError NoPermission() {
    return AppError(3033, "You do not have the necessary permissions to use this object.");
}

// Runs a statement with bound values; throws the workgroup's error on failure.
QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& values = {}) {
    // The values are bound to the ? marks in order. The query comes back executed and placed
    // before its first row, so callers call next() before reading a value.
    QSqlQuery query(Database(connection));
    // Rows are not kept for going back, so a result can be read through only once.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw Failure(connection, query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Failure(connection, query.lastError());
    return query;
}

// The query must have the name in its first column; no rows give an empty list.
QStringList Names(QSqlQuery query) {
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// Several writes that stand or fall together.
class WorkgroupTransaction {
public:
    // IMMEDIATE takes the write lock at once, so no other connection can change what the
    // transaction reads before it writes. SQLite does not nest BEGIN, so helpers called inside a
    // transaction, such as mergeRights and writeRights, must not start their own.
    explicit WorkgroupTransaction(const QString& connection) : m_connection(connection) { Run(connection, "BEGIN IMMEDIATE"); }
    // Runs the rollback when an exception leaves the scope before commit() is done. The result of
    // the ROLLBACK is not looked at, so nothing is thrown during unwinding.
    ~WorkgroupTransaction() {
        if (!m_done)
            QSqlQuery("ROLLBACK", Database(m_connection));
    }
    void commit() {
        Run(m_connection, "COMMIT");
        // Set only after COMMIT succeeded, so a failed COMMIT is still rolled back by the
        // destructor.
        m_done = true;
    }

private:
    QString m_connection;
    bool m_done = false;
};

} // namespace

// Qt registers connections by name for the whole process, so each object needs a name of its own;
// a second one under the same name would replace the first.
Workgroup::Workgroup(const QString& path) : m_connection("workgroup-" + QUuid::createUuid().toString()) {
    // SQLite would create a missing file on opening it, so its presence is checked first.
    if (!QFileInfo(path).isFile())
        throw Unusable(path);
    // An empty, cut-short or foreign file is damaged, as is one whose pages do not hold together.
    try {
        CheckDatabaseFileHeader(path);
    } catch (const AppError& e) {
        if (e.number() == kErrNoProgramDatabase)
            throw Damaged(path);
        throw Unusable(path);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(path);
    // A statement waits up to 5000 ms for another connection's lock before it fails as busy.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    try {
        if (!db.open())
            throw Unusable(path);
        // The check stops at the first problem; a sound file gives the single row "ok".
        QSqlQuery check = Run(m_connection, "PRAGMA quick_check(1)");
        if (!check.next() || check.value(0).toString() != "ok")
            throw Damaged(path);
        // Resets the statement, which has been read but not run to its end, so that it holds no
        // read lock.
        check.finish();
        // Names all three tables but reads no rows: it fails if one of them is missing, and that
        // failure is reported as 3028.
        Run(m_connection, "SELECT count(*) FROM Accounts, Members, Permissions WHERE 0");
    } catch (const AppError& e) {
        if (e.number() == kErrWorkgroupDamaged)
            throw;
        throw Unusable(path);
    }
}

Workgroup::~Workgroup() {
    // The temporary handle is gone at the end of this statement, as Qt wants no handle in use when
    // the connection is removed.
    Database(m_connection).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// Writes the schema and the built-in accounts in one transaction. On a file that already has these
// tables, the first CREATE TABLE fails and the file keeps its contents.
void Workgroup::Create(const QString& path) {
    const QString connection = "workgroup-new-" + QUuid::createUuid().toString();
    {
        // The handle lives in this inner block so that it is destroyed before removeDatabase
        // below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        try {
            if (!db.open())
                throw Unusable(path);
            // Declared inside the try block, so that on an exception its rollback runs before the
            // handler closes the connection.
            WorkgroupTransaction transaction(connection);
            for (const char* sql : kSchema)
                Run(connection, sql);
            // An account without a hash cannot sign on.
            const struct {
                const char* name;
                bool isGroup;
                // An empty QVariant is bound as NULL, which leaves the account without a hash.
                QVariant hash;
            } accounts[] = {{"admin", false, HashPassword(QString())},
                            {"creator", false, {}},
                            {"engine", false, {}},
                            {"guest", false, {}},
                            {"Admins", true, {}},
                            {"Users", true, {}},
                            {"Guests", true, {}}};
            // The order of the array is the order in which Users() and Groups() list these
            // accounts, since both sort by rowid.
            for (const auto& a : accounts)
                Run(connection, "INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, ?, ?)",
                    {a.name, a.isGroup ? 1 : 0, a.hash});
            for (const auto& [user, group] : {std::pair{"admin", "Admins"}, {"admin", "Users"}, {"guest", "Guests"}})
                Run(connection, "INSERT INTO Members (UserName, GroupName) VALUES (?, ?)", {user, group});
            transaction.commit();
        } catch (...) {
            db.close();
            QSqlDatabase::removeDatabase(connection);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Finds a user or a group in any letter case and returns the stored spelling: "ADMIN" gives
// "admin". Callers write that spelling to the other tables.
std::optional<Workgroup::Account> Workgroup::find(const QString& name) const {
    QSqlQuery query = Run(m_connection, "SELECT Name, IsGroup FROM Accounts WHERE Name = ?", {name});
    if (!query.next())
        return std::nullopt;
    return Account{query.value(0).toString(), query.value(1).toInt() != 0};
}

// An account of the wrong kind is refused just like a missing one: a group's name where a user is
// expected gives 3030.
Workgroup::Account Workgroup::require(const QString& name, bool isGroup) const {
    const auto account = find(name);
    if (!account || account->isGroup != isGroup)
        throw AppError(3030, "'" + name + "' isn't a valid account name.");
    return *account;
}

// The account admin passes by its name alone. For others the groups are read from the file at each
// call, so joining or leaving Admins counts at once, unlike the rights that Allows remembers.
void Workgroup::requireAdministrator() const {
    if (m_account.isEmpty())
        throw NoPermission();
    if (m_account.compare("admin", Qt::CaseInsensitive) == 0)
        return;
    for (const QString& group : GroupsOfUser(m_account)) {
        if (group.compare("admins", Qt::CaseInsensitive) == 0)
            return;
    }
    throw NoPermission();
}

// A group's name counts as unknown because of IsGroup = 0. VerifyPassword has to stay the first
// operand of the test: || stops at the first true one, so with !known in front an unknown name
// would skip the check.
void Workgroup::SignOn(const QString& name, const QString& password) {
    QSqlQuery query =
        Run(m_connection, "SELECT Name, PasswordHash FROM Accounts WHERE Name = ? AND IsGroup = 0", {name});
    const bool known = query.next();
    const QString hash = known ? query.value(1).toString() : QString();
    // An unknown name is checked against no hash, which takes as long as a known one's check.
    if (!VerifyPassword(hash, password) || !known)
        throw AppError(3029, "Not a valid account name or password.");
    // Reached only after a successful check, so a refused sign-on leaves the earlier account and
    // its rights in place.
    m_account = query.value(0).toString();
    m_signOnHash = hash;
    // Drops the rights of the previous sign-on, so that the next Allows reads those of this
    // account.
    m_sessionRights.reset();
}

// Compares with the hash remembered at sign-on and does not read the file.
bool Workgroup::SignOnPasswordIs(const QString& password) const {
    return VerifyPassword(m_signOnHash, password);
}

void Workgroup::ChangeOwnPassword(const QString& newPassword) {
    if (m_account.isEmpty())
        throw NoPermission();
    // Computed before the transaction, so that the write lock is not held during the hashing.
    const QString hash = HashPassword(newPassword);
    WorkgroupTransaction transaction(m_connection);
    QSqlQuery query = Run(m_connection, "SELECT PasswordHash FROM Accounts WHERE Name = ?", {m_account});
    // A deleted account and a hash that differs from the remembered one are both refused with
    // 3033. The comparison runs under the write lock, so no other connection can change the hash
    // before the update.
    if (!query.next() || query.value(0).toString() != m_signOnHash)
        throw NoPermission();
    Run(m_connection, "UPDATE Accounts SET PasswordHash = ? WHERE Name = ?", {hash, m_account});
    transaction.commit();
    // Updated only after the commit; if that fails, the remembered hash still matches the one in
    // the file.
    m_signOnHash = hash;
}

void Workgroup::SetPassword(const QString& user, const QString& newPassword) {
    requireAdministrator();
    const Account account = require(user, false);
    Run(m_connection, "UPDATE Accounts SET PasswordHash = ? WHERE Name = ?", {HashPassword(newPassword), account.name});
}

QStringList Workgroup::Users() const {
    // SQLite gives a new row a rowid above the largest present, so this is the order of creation.
    // The accounts creator, engine and guest are in the list too.
    return Names(Run(m_connection, "SELECT Name FROM Accounts WHERE IsGroup = 0 ORDER BY rowid"));
}

QStringList Workgroup::Groups() const {
    return Names(Run(m_connection, "SELECT Name FROM Accounts WHERE IsGroup = 1 ORDER BY rowid"));
}

bool Workgroup::IsUser(const QString& name) const {
    const auto account = find(name);
    return account && !account->isGroup;
}

bool Workgroup::IsGroup(const QString& name) const {
    const auto account = find(name);
    return account && account->isGroup;
}

// An unknown user throws 3030 instead of giving an empty list. The join with Accounts supplies the
// stored spelling and the order of creation.
QStringList Workgroup::GroupsOfUser(const QString& user) const {
    require(user, false);
    return Names(Run(m_connection,
                     "SELECT a.Name FROM Members m JOIN Accounts a ON a.Name = m.GroupName "
                     "WHERE m.UserName = ? ORDER BY a.rowid",
                     {user}));
}

QStringList Workgroup::MembersOfGroup(const QString& group) const {
    require(group, true);
    return Names(Run(m_connection,
                     "SELECT a.Name FROM Members m JOIN Accounts a ON a.Name = m.UserName "
                     "WHERE m.GroupName = ? ORDER BY a.rowid",
                     {group}));
}

// The new user joins no group and gets no rights; NewUser does both.
void Workgroup::AddUser(const QString& name, const QString& password) {
    requireAdministrator();
    if (name.trimmed().isEmpty())
        throw AppError(3030, "'" + name + "' isn't a valid account name.");
    // Looks among users and groups alike, as they share one name space.
    if (find(name))
        throw AppError(3390, "Account name already exists.");
    Run(m_connection, "INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, 0, ?)",
        {name, HashPassword(password)});
}

void Workgroup::AddGroup(const QString& name) {
    requireAdministrator();
    if (name.trimmed().isEmpty())
        throw AppError(3030, "'" + name + "' isn't a valid account name.");
    if (find(name))
        throw AppError(3390, "Account name already exists.");
    Run(m_connection, "INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, 1, NULL)", {name});
}

// Memberships and rights are deleted explicitly: rows left behind would pass to a later account
// with the same name.
void Workgroup::DeleteUser(const QString& name) {
    requireAdministrator();
    const Account account = require(name, false);
    WorkgroupTransaction transaction(m_connection);
    Run(m_connection, "DELETE FROM Members WHERE UserName = ?", {account.name});
    Run(m_connection, "DELETE FROM Permissions WHERE Account = ?", {account.name});
    Run(m_connection, "DELETE FROM Accounts WHERE Name = ?", {account.name});
    transaction.commit();
}

// Leaves the members' own rights as they are, even those once copied from this group; DropGroup
// recalculates them.
void Workgroup::DeleteGroup(const QString& name) {
    requireAdministrator();
    const Account account = require(name, true);
    WorkgroupTransaction transaction(m_connection);
    Run(m_connection, "DELETE FROM Members WHERE GroupName = ?", {account.name});
    Run(m_connection, "DELETE FROM Permissions WHERE Account = ?", {account.name});
    Run(m_connection, "DELETE FROM Accounts WHERE Name = ?", {account.name});
    transaction.commit();
}

// Adding a member twice changes nothing, because OR IGNORE skips the duplicate key. Only the
// membership is written; JoinGroup also merges the group's rights into the user's own.
void Workgroup::AddMember(const QString& user, const QString& group) {
    requireAdministrator();
    const Account u = require(user, false);
    const Account g = require(group, true);
    Run(m_connection, "INSERT OR IGNORE INTO Members (UserName, GroupName) VALUES (?, ?)", {u.name, g.name});
}

void Workgroup::RemoveMember(const QString& user, const QString& group) {
    requireAdministrator();
    const Account u = require(user, false);
    const Account g = require(group, true);
    QSqlQuery query = Run(m_connection, "DELETE FROM Members WHERE UserName = ? AND GroupName = ?", {u.name, g.name});
    // No deleted row means the user was not in the group.
    if (query.numRowsAffected() == 0)
        throw AppError(3265, "Item not found in this collection.");
}

quint32 Workgroup::ownRights(const QString& account, const QString& table) const {
    QSqlQuery query =
        Run(m_connection, "SELECT Rights FROM Permissions WHERE Account = ? AND TableName = ?", {account, table});
    // Read as 64 bits because Rights::Read, 0x80000000, is 2147483648 and does not fit a signed
    // 32-bit integer.
    return query.next() ? static_cast<quint32>(query.value(0).toLongLong()) : 0;
}

// Replaces the row for this account and table if there is one. Rights of 0 are stored as a row,
// which ownRights reads the same as no row.
void Workgroup::writeRights(const QString& account, const QString& table, quint32 rights) {
    Run(m_connection, "INSERT OR REPLACE INTO Permissions (Account, TableName, Rights) VALUES (?, ?, ?)",
        {account, table, static_cast<qint64>(rights)});
}

// With group rights 0x80000000 and user rights 0x00008000, the user ends with 0x80000000 when
// replace is set and with 0x80008000 otherwise. The caller holds the transaction that makes the
// tables succeed or fail together.
void Workgroup::copyRights(const QString& group, const QString& user, const QStringList& tables, bool replace) {
    for (const QString& table : tables) {
        const quint32 rights = ownRights(group, table);
        writeRights(user, table, replace ? rights : rights | ownRights(user, table));
    }
}

// Takes a user or a group. An unknown account throws 3030, while a known one without a row gives
// 0.
quint32 Workgroup::GetPermissions(const QString& account, const QString& table) const {
    if (!find(account))
        throw AppError(3030, "'" + account + "' isn't a valid account name.");
    return ownRights(account, table);
}

void Workgroup::SetPermissions(const QString& account, const QString& table, quint32 rights) {
    SetPermissions(account, QStringList{table}, rights);
}

// Writes only the account's own rows. Rights given to a group here are not merged into its
// members' own rights, as AssignGroupRights does.
void Workgroup::SetPermissions(const QString& account, const QStringList& tables, quint32 rights) {
    requireAdministrator();
    const auto found = find(account);
    if (!found)
        throw AppError(3030, "'" + account + "' isn't a valid account name.");
    WorkgroupTransaction transaction(m_connection);
    for (const QString& table : tables)
        writeRights(found->name, table, rights);
    transaction.commit();
}

void Workgroup::CopyGroupPermissions(const QString& group, const QString& user, const QStringList& tables,
                                     bool replace) {
    requireAdministrator();
    const Account g = require(group, true);
    const Account u = require(user, false);
    WorkgroupTransaction transaction(m_connection);
    copyRights(g.name, u.name, tables, replace);
    transaction.commit();
}

void Workgroup::MergeGroupPermissions(const QString& user, const QStringList& tables, bool resetFirst) {
    requireAdministrator();
    const Account u = require(user, false);
    WorkgroupTransaction transaction(m_connection);
    mergeRights(u.name, tables, resetFirst);
    transaction.commit();
}

// Collects the union of the rights first, then writes one row per given table; a table nobody has
// rights on gets 0. For a user with 0x00010000 whose two groups hold 0x80000000 and 0x00008000,
// the result is 0x80018000, or 0x80008000 with resetFirst. Must run inside the caller's
// transaction, after its changes to Members and to group rights.
void Workgroup::mergeRights(const QString& user, const QStringList& tables, bool resetFirst) {
    QHash<QString, quint32> rights;
    if (!resetFirst) {
        QSqlQuery own = Run(m_connection, "SELECT TableName, Rights FROM Permissions WHERE Account = ?", {user});
        // QHash distinguishes letter case but the file's names do not, so keys are lower-cased
        // here and in the lookup below.
        while (own.next())
            rights[own.value(0).toString().toLower()] |= static_cast<quint32>(own.value(1).toLongLong());
    }
    QSqlQuery groups = Run(m_connection,
                           "SELECT p.TableName, p.Rights FROM Permissions p JOIN Members m ON p.Account = m.GroupName "
                           "WHERE m.UserName = ?",
                           {user});
    while (groups.next())
        rights[groups.value(0).toString().toLower()] |= static_cast<quint32>(groups.value(1).toLongLong());
    for (const QString& table : tables)
        writeRights(user, table, rights.value(table.toLower()));
}

// Answers from the union of the account's own and its groups' rights. It fills the cache on first
// use; if that query throws, the cache stays unset and the next call tries again.
bool Workgroup::Allows(const QString& table, quint32 wanted) const {
    if (m_account.isEmpty())
        return false;
    if (!m_sessionRights) {
        QHash<QString, quint32> rights;
        QSqlQuery query = Run(m_connection,
                              "SELECT TableName, Rights FROM Permissions WHERE Account = ? OR Account IN "
                              "(SELECT GroupName FROM Members WHERE UserName = ?)",
                              {m_account, m_account});
        while (query.next())
            rights[query.value(0).toString().toLower()] |= static_cast<quint32>(query.value(1).toLongLong());
        m_sessionRights = rights;
    }
    // Every wanted bit must be held: wanting 0xC0000000 with only 0x80000000 held leaves
    // 0x80000000, so the answer is false. A table without rights counts as 0.
    return (m_sessionRights->value(table.toLower()) & wanted) == wanted;
}

// The changes of the security windows.

namespace {

AppError Refused(const QString& what) {
    return AppError(3032, "Cannot perform this operation: " + what);
}

} // namespace

bool Workgroup::SignedOnAsAdmin() const {
    return IsAdminAccount(m_account);
}

// Callers run this inside their write transaction, so the account found in the file cannot be
// deleted by another connection before they commit.
void Workgroup::requireAdminAccount() const {
    if (!SignedOnAsAdmin() || !find(m_account))
        throw NoPermission();
}

void Workgroup::NewUser(const QString& name, const QString& password, const QStringList& tables) {
    // Hashed before the transaction starts, to keep the write lock short.
    const QString hash = HashPassword(password);
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    if (!IsNewAccountName(name))
        throw AppError(3030, "'" + name + "' isn't a valid account name.");
    if (find(name))
        throw AppError(3390, "Account name already exists.");
    // Fails with 3030 when the group Users is gone, before anything is written.
    const Account users = require("Users", true);
    Run(m_connection, "INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, 0, ?)", {name, hash});
    Run(m_connection, "INSERT INTO Members (UserName, GroupName) VALUES (?, ?)", {name, users.name});
    // The membership must already be in the file, as mergeRights finds the groups through Members.
    mergeRights(name, tables, false);
    transaction.commit();
}

// The group starts without members or rights; AssignGroupRights and JoinGroup supply them.
void Workgroup::NewGroup(const QString& name) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    if (!IsNewAccountName(name))
        throw AppError(3030, "'" + name + "' isn't a valid account name.");
    if (find(name))
        throw AppError(3390, "Account name already exists.");
    Run(m_connection, "INSERT INTO Accounts (Name, IsGroup, PasswordHash) VALUES (?, 1, NULL)", {name});
    transaction.commit();
}

void Workgroup::DropUser(const QString& name) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    // Tested before the account is looked up, so these names get 3032 whether or not they are in
    // the file.
    if (IsAdminAccount(name) || IsHiddenUser(name))
        throw Refused("the user " + name + " cannot be deleted.");
    const Account user = require(name, false);
    Run(m_connection, "DELETE FROM Members WHERE UserName = ?", {user.name});
    Run(m_connection, "DELETE FROM Permissions WHERE Account = ?", {user.name});
    Run(m_connection, "DELETE FROM Accounts WHERE Name = ?", {user.name});
    transaction.commit();
}

void Workgroup::DropGroup(const QString& name, const QStringList& tables) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    if (IsProtectedGroup(name))
        throw Refused("the group " + name + " cannot be deleted.");
    const Account group = require(name, true);
    // Must be read before the memberships are deleted, or nobody's rights would be recalculated
    // below.
    const QStringList members = MembersOfGroup(group.name);
    Run(m_connection, "DELETE FROM Members WHERE GroupName = ?", {group.name});
    Run(m_connection, "DELETE FROM Permissions WHERE Account = ?", {group.name});
    Run(m_connection, "DELETE FROM Accounts WHERE Name = ?", {group.name});
    // Runs after the group's rows are gone, with resetFirst set. A member whose dropped group gave
    // 0x80000000 and whose remaining group gives 0x00008000 ends with 0x00008000; rights given to
    // the member directly on these tables go too.
    for (const QString& member : members) {
        if (!IsAdminAccount(member))
            mergeRights(member, tables, true);
    }
    transaction.commit();
}

void Workgroup::JoinGroup(const QString& user, const QString& group, const QStringList& tables) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    const Account u = require(user, false);
    const Account g = require(group, true);
    Run(m_connection, "INSERT OR IGNORE INTO Members (UserName, GroupName) VALUES (?, ?)", {u.name, g.name});
    // resetFirst is false, so rights the user already holds on these tables stay and the groups'
    // are added.
    if (!IsAdminAccount(u.name))
        mergeRights(u.name, tables, false);
    transaction.commit();
}

void Workgroup::LeaveGroup(const QString& user, const QString& group, const QStringList& tables) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    if (IsAdminAccount(user) &&
        (group.compare("Admins", Qt::CaseInsensitive) == 0 || group.compare("Users", Qt::CaseInsensitive) == 0))
        throw Refused("the user " + user + " cannot leave the group " + group + ".");
    const Account u = require(user, false);
    const Account g = require(group, true);
    QSqlQuery query = Run(m_connection, "DELETE FROM Members WHERE UserName = ? AND GroupName = ?", {u.name, g.name});
    if (query.numRowsAffected() == 0)
        throw AppError(3265, "Item not found in this collection.");
    // Here resetFirst is true, after the membership was deleted, so that rights coming only from
    // the group left behind disappear.
    if (!IsAdminAccount(u.name))
        mergeRights(u.name, tables, true);
    transaction.commit();
}

void Workgroup::ClearPassword(const QString& user) {
    if (!SignedOnAsAdmin())
        throw NoPermission();
    // The own password goes through ChangeOwnPassword, which also renews the remembered hash. It
    // starts a transaction itself, so this branch must come before the one below.
    if (user.compare(m_account, Qt::CaseInsensitive) == 0) {
        ChangeOwnPassword(QString());
        return;
    }
    if (IsHiddenUser(user))
        throw Refused("the user " + user + " has no password.");
    const QString hash = HashPassword(QString());
    WorkgroupTransaction transaction(m_connection);
    // Repeats the check above under the write lock, this time also making sure that admin is still
    // in the file.
    requireAdminAccount();
    const Account account = require(user, false);
    Run(m_connection, "UPDATE Accounts SET PasswordHash = ? WHERE Name = ?", {hash, account.name});
    transaction.commit();
}

void Workgroup::AssignGroupRights(const QString& group, const QList<RightsWrite>& writes, const QStringList& tables,
                                  const std::function<void(int, int)>& progress) {
    WorkgroupTransaction transaction(m_connection);
    requireAdminAccount();
    if (group.compare("Admins", Qt::CaseInsensitive) == 0)
        throw Refused("the rights of the group Admins are the administrators'.");
    const Account g = require(group, true);
    for (const RightsWrite& write : writes) {
        // An entry for another group throws, and the rollback also undoes the entries written
        // before it.
        if (write.group.compare(g.name, Qt::CaseInsensitive) != 0)
            throw Refused("only the group assigned is written.");
        writeRights(g.name, write.table, write.rights);
    }
    // The group's new rights are already written at this point, and mergeRights reads them from
    // the file for each member.
    const QStringList members = MembersOfGroup(g.name);
    for (int i = 0; i < members.size(); ++i) {
        if (!IsAdminAccount(members[i]))
            mergeRights(members[i], tables, true);
        // Three members give (0, 3), (1, 3) and (2, 3); admin is counted although its rights are
        // not touched. The callback runs with the transaction open, so it must not start another
        // change on this workgroup, and an exception from it undoes the whole assignment.
        if (progress)
            progress(i, int(members.size()));
    }
    transaction.commit();
}
