/*
 * Lets a list of check boxes act as option buttons and tells which one is ticked. MakeOptionGroup
 * ties every box's state change to OnlyOne, whose own changes run it again, nested: a box cleared
 * because another was ticked finds that one ticked and returns.
 */
#include "core/ui/checkboxgroup.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"

#include <QCheckBox>

namespace {

QCheckBox* Box(const CheckBoxGroup& group, int index) {
    QCheckBox* box = group.value(index);
    if (!box)
        throw AppError(340, QString("Control array element '%1' doesn't exist").arg(index));
    return box;
}

} // namespace

void OnlyOne(const CheckBoxGroup& group, int index, int highest) {
    try {
        QCheckBox* clicked = Box(group, index);
        if (clicked->checkState() != Qt::Unchecked) {
            for (int i = 0; i <= highest; ++i) {
                if (i != index)
                    Box(group, i)->setCheckState(Qt::Unchecked);
            }
            return;
        }
        for (int i = 0; i <= highest; ++i) {
            if (Box(group, i)->checkState() == Qt::Checked)
                return;
        }
        clicked->setCheckState(Qt::Checked);
    } catch (...) {
        ReportError("DBU - OnlyOne");
    }
}

void MakeOptionGroup(const CheckBoxGroup& group) {
    for (int i = 0; i < group.size(); ++i) {
        // The lambda holds its own copy of the list, so the caller's may go. Each box is the
        // context of its own connection, which ends with it.
        QObject::connect(group.at(i), &QCheckBox::stateChanged, group.at(i),
                         [group, i] { OnlyOne(group, i, int(group.size()) - 1); });
    }
}

int GetChkSelect(const CheckBoxGroup& group, int highest) {
    try {
        for (int i = highest; i >= 0; --i) {
            if (Box(group, i)->checkState() == Qt::Checked)
                return i;
        }
        return -1;
    } catch (...) {
        ReportError("DBU - GetChkSelect");
        // After a reported error the result is 0, the index of the first box, and not -1.
        return 0;
    }
}
