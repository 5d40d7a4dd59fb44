#pragma once
#include "core/ui/ListButtons.h"

#include <QList>

// The buttons of the reference-table list windows.
inline const QList<ListButton> kReferenceListButtons = {ListButton::Add,   ListButton::Delete, ListButton::Edit,
                                                        ListButton::Print, ListButton::Help,   ListButton::Exit};
