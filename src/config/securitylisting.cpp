/*
 * Builds the security listing from the users and groups of the workgroup. UsersSection and
 * GroupsSection filter the names and gather each with its list, Section lays these pairs out as
 * lines, and BuildSecurityListing joins the lines twice, once unchanged and once cut to the width
 * of the page. The row flag of a Line decides whether it may be cut.
 */
#include "config/securitylisting.h"
#include "core/data/state.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"
#include "print/textwrap.h"

#include <QList>
#include <QStringList>

namespace {

// Characters of Courier New 10 pt that fit in the 190 mm between the ends of the rules.
constexpr int kRowChars = 89;

struct Line {
    QString text;
    bool row = false;
};

// Changes only what is written; lookups and filters use the name as the workgroup gives it.
QString Shown(const QString& account) {
    return IsAdminAccount(account) ? QStringLiteral("Admin") : account;
}

QList<Line> Section(const QString& title, const QString& nameHeading, const QString& listHeading,
                    const QList<std::pair<QString, QStringList>>& rows) {
    QList<Line> lines{{title},
                      {QString()},
                      {QString(15, u' ') + nameHeading + QString(27, u' ') + listHeading + QString(18, u' ')},
                      {QString(7, u' ') + QString(25, u'_') + u' ' + QString(59, u'_')}};
    for (const auto& [name, list] : rows) {
        // The margin of 7 and the name padded to 25 fill 32 characters, so the first entry, after
        // its blank, begins under the second underline. A longer name is not shortened and pushes
        // its list to the right.
        QString row = QString(7, u' ') + name.leftJustified(25);
        for (const QString& entry : list)
            row += u' ' + entry + u',';
        // Takes off the comma behind the last entry: " A, B," becomes " A, B".
        row.chop(1);
        lines.append({row, true});
    }
    lines.append({QString(7, u' ')});
    return lines;
}

QList<Line> UsersSection(const Workgroup& workgroup) {
    QList<std::pair<QString, QStringList>> rows;
    for (const QString& user : workgroup.Users()) {
        if (IsHiddenUser(user))
            continue;
        QStringList groups;
        for (const QString& group : workgroup.GroupsOfUser(user)) {
            if (!IsHiddenGroup(group))
                groups.append(group);
        }
        // A user whose groups are all hidden still gets a row, with an empty list.
        rows.append({Shown(user), groups});
    }
    return Section("Users", "User Name", "Groups that User Belongs To", rows);
}

QList<Line> GroupsSection(const Workgroup& workgroup) {
    QList<std::pair<QString, QStringList>> rows;
    for (const QString& group : workgroup.Groups()) {
        if (IsHiddenGroup(group))
            continue;
        QStringList members;
        for (const QString& member : workgroup.MembersOfGroup(group)) {
            // Leaves out guest in any mix of upper and lower case.
            if (member.compare("guest", Qt::CaseInsensitive) != 0)
                members.append(Shown(member));
        }
        rows.append({group, members});
    }
    return Section("Groups", "Group Name", "Users that Belongs to Group", rows);
}

} // namespace

SecurityListing BuildSecurityListing(const Workgroup& workgroup, SecurityListingKind kind) {
    QList<Line> lines;
    // Each section is tested against the kind that excludes it, so Both passes both tests and puts
    // the users first.
    if (kind != SecurityListingKind::OnlyGroups)
        lines += UsersSection(workgroup);
    if (kind == SecurityListingKind::Both)
        lines += QList<Line>{{QString()}, {QString()}};
    if (kind != SecurityListingKind::OnlyUsers)
        lines += GroupsSection(workgroup);

    QStringList text, printed;
    for (const Line& line : lines) {
        text.append(line.text);
        // A long row may become several printed lines, while text keeps it as one.
        printed += line.row ? CutAtBlanks(line.text, kRowChars) : QStringList{line.text};
    }
    return {text.join(gCrLf) + gCrLf, printed.join(gCrLf)};
}
