#pragma once
#include <QString>

class Workgroup;

// The printed security listing of the workgroup: who may use the program. The users section lists
// each user with the groups it belongs to, the groups section each group with its members, in the
// workgroup's order; the hidden accounts and the groups Users and Guests are left out, the
// account admin is written "Admin".
enum class SecurityListingKind { Both = 0, OnlyUsers = 1, OnlyGroups = 2 };

struct SecurityListing {
    // The listing, its lines separated by CR LF and ended by one.
    QString text;
    // The lines as they are printed: the user and group rows are wrapped at a blank so that they
    // stay between the rules of the page; the headings are printed whole. No break after the last.
    QString printed;
};

SecurityListing BuildSecurityListing(const Workgroup& workgroup, SecurityListingKind kind);
