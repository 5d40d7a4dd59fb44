#pragma once
#include <QList>

class QCheckBox;

// A group of check boxes (indexes 0 to highest) used as a set of option buttons. A box's value is
// 0 clear, 1 ticked (Qt::Checked) or 2 greyed (Qt::PartiallyChecked).
using CheckBoxGroup = QList<QCheckBox*>;

// The group's click rule, for the box just clicked: a ticked box clears all others; the last ticked
// box cannot be cleared by clicking it.
void OnlyOne(const CheckBoxGroup& group, int index, int highest);
// Connects every box of the group so that a change of its state runs OnlyOne.
void MakeOptionGroup(const CheckBoxGroup& group);
// The highest index whose box is ticked (greyed does not count); -1 when none is.
int GetChkSelect(const CheckBoxGroup& group, int highest);
