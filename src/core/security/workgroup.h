#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Bits of an account's rights value on a table.
namespace Rights {
constexpr quint32 Read = 0x80000000;
constexpr quint32 Update = 0x40000000;
constexpr quint32 Insert = 0x00008000;
constexpr quint32 Delete = 0x00010000;
constexpr quint32 Create = 0x00004000;
constexpr quint32 ReadDesign = 0x00000400;
constexpr quint32 WriteDesign = 0x00000800;
constexpr quint32 WriteOwner = 0x00080000;
} // namespace Rights

// The workgroup: users, groups, memberships, each account's password hash and its rights on the
// tables of the database, kept in the workgroup file trelkano.mdw (a database file of its own, so
// that rebuilding or compacting the database never touches it). Users and groups share one name
// space; names are compared without regard to case and listed in the order they were created.
// Reading is open to every account; changing accounts, memberships, rights and other users'
// passwords needs a signed-on administrator (the account admin or a member of Admins).
// Errors are AppErrors: 3028 workgroup file unusable, kErrWorkgroupDamaged the file damaged, 3029 user name or password
// refused, 3030 no such account or a name that no account may have, 3032 a change refused for a built-in account or a
// protected group, 3033 no permission, 3265 no such membership, 3390 name already in use. The number of the error for a
// workgroup file that is damaged: empty, cut short, no SQLite file or one whose pages do not hold together.
inline constexpr int kErrWorkgroupDamaged = 3344;

class Workgroup {
public:
    // Opens the workgroup file.
    explicit Workgroup(const QString& path);
    ~Workgroup();
    Workgroup(const Workgroup&) = delete;
    Workgroup& operator=(const Workgroup&) = delete;

    // Writes a new workgroup file with the built-in accounts: the administrator admin (empty
    // password) in the groups Admins and Users, and the hidden accounts creator, engine and guest,
    // who cannot sign on; guest is the member of the group Guests.
    static void Create(const QString& path);

    // Signs the account on: its password is checked and its rights apply from now on.
    void SignOn(const QString& name, const QString& password);
    // The account signed on, as the workgroup spells it; empty before SignOn.
    QString signedOn() const { return m_account; }
    // True when the password is the one the account signed on with (or changed to since).
    bool SignOnPasswordIs(const QString& password) const;
    // Changes the signed-on account's own password; 3033 when the password was changed elsewhere
    // since it signed on.
    void ChangeOwnPassword(const QString& newPassword);
    // Sets another user's password (administrators only); an empty password clears it.
    void SetPassword(const QString& user, const QString& newPassword);

    QStringList Users() const;
    QStringList Groups() const;
    bool IsUser(const QString& name) const;
    bool IsGroup(const QString& name) const;
    QStringList GroupsOfUser(const QString& user) const;
    QStringList MembersOfGroup(const QString& group) const;

    void AddUser(const QString& name, const QString& password);
    void AddGroup(const QString& name);
    // Deleting an account takes its memberships and rights with it.
    void DeleteUser(const QString& name);
    void DeleteGroup(const QString& name);
    void AddMember(const QString& user, const QString& group);
    void RemoveMember(const QString& user, const QString& group);

    // The rights an account holds itself on a table (not through its groups); 0 when none.
    quint32 GetPermissions(const QString& account, const QString& table) const;
    // Replaces the account's own rights on the table.
    void SetPermissions(const QString& account, const QString& table, quint32 rights);
    // Replaces the account's own rights on each of the tables, all or none.
    void SetPermissions(const QString& account, const QStringList& tables, quint32 rights);
    // Copies the group's rights on each of the tables into the user's own rights: with `replace`
    // they become the group's, otherwise the group's added to the user's. All or none.
    void CopyGroupPermissions(const QString& group, const QString& user, const QStringList& tables, bool replace);
    // Adds the rights of every group of the user on each of the tables to the user's own rights;
    // with `resetFirst` the user's own rights on those tables are cleared first, so that they
    // become exactly what its groups give. All or none.
    void MergeGroupPermissions(const QString& user, const QStringList& tables, bool resetFirst);
    // True when the signed-on account holds every bit of the wanted rights on the table, by its own
    // rights or through one of its groups. The rights of every table are read at once by the first
    // question after the sign-on, once the sign-on has given the administrators their rights, and
    // hold until the account signs on again, whatever is changed meanwhile here or elsewhere.
    bool Allows(const QString& table, quint32 wanted) const;

    // The changes of the security windows. Only the built-in account admin, signed on here, makes
    // them (3033 for anyone else, members of Admins too). Each is one write transaction that checks
    // inside it whatever it relies on, so that it answers changes made meanwhile elsewhere, and
    // leaves the file as it was when it fails. After a change of memberships a user's own rights on
    // the tables given become exactly the union of its groups' rights; admin's are never touched.
    // Refused (3032), whatever the letter case: deleting admin, creator, engine, guest or a
    // protected group; admin leaving Admins or Users; assigning rights to Admins; a password for
    // creator, engine or guest, who never sign on.
    bool SignedOnAsAdmin() const;
    // A new user with that password, made a member of Users and given its groups' rights. The name
    // is 4 to 7 letters or digits (3030 otherwise) and no account's yet (3390).
    void NewUser(const QString& name, const QString& password, const QStringList& tables);
    void NewGroup(const QString& name);
    void DropUser(const QString& name);
    // Deletes the group; its former members keep only what their remaining groups give.
    void DropGroup(const QString& name, const QStringList& tables);
    void JoinGroup(const QString& user, const QString& group, const QStringList& tables);
    void LeaveGroup(const QString& user, const QString& group, const QStringList& tables);
    // Empties the user's password; for the signed-on account itself as ChangeOwnPassword does.
    void ClearPassword(const QString& user);
    // One write of a group's rights on a table, of the group assigned.
    struct RightsWrite {
        QString group;
        QString table;
        quint32 rights;
    };
    // Writes the group rights in order, then gives every member of `group` (catalog order) the union
    // of its groups' rights on the tables; `progress` is told after each member (index, count).
    void AssignGroupRights(const QString& group, const QList<RightsWrite>& writes, const QStringList& tables,
                           const std::function<void(int, int)>& progress = {});

private:
    struct Account {
        QString name;
        bool isGroup = false;
    };
    std::optional<Account> find(const QString& name) const;
    Account require(const QString& name, bool isGroup) const;
    void requireAdministrator() const;
    quint32 ownRights(const QString& account, const QString& table) const;
    void writeRights(const QString& account, const QString& table, quint32 rights);
    void copyRights(const QString& group, const QString& user, const QStringList& tables, bool replace);
    void mergeRights(const QString& user, const QStringList& tables, bool resetFirst);
    void requireAdminAccount() const;

    QString m_connection;
    QString m_account;
    QString m_signOnHash;
    mutable std::optional<QHash<QString, quint32>> m_sessionRights;
};

// The workgroup of the signed-on session, opened by the log-in.
inline std::unique_ptr<Workgroup> gCatalog;
