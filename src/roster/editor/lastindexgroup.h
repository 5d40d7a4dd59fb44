#pragma once
#include "core/ui/checkboxgroup.h"

#include <QObject>
#include <functional>

// A group of check boxes of which at most one is ticked, by the last-index rule: a click on a box
// other than the group's last index ticks that box alone (or ticks it again when the click left
// the group without a choice) and makes it the last index; a click on the last index keeps what
// the click did, so that clicking the chosen box unticks it and leaves the group without a
// choice. A box ticked by code runs the same rule, so filling the group from a stored code leaves
// the last index on the box ticked. The last index starts at 0.
class LastIndexGroup : public QObject {
public:
    LastIndexGroup(CheckBoxGroup boxes, QObject* parent);

    // Runs after each click or tick by code, once the rule has acted (not for the boxes that the
    // rule unticks itself).
    std::function<void(int index)> clicked;

    int lastIndex() const { return m_last; }
    const CheckBoxGroup& boxes() const { return m_boxes; }
    // The index of the ticked box; -1 when none is.
    int chosen() const { return GetChkSelect(m_boxes, int(m_boxes.size()) - 1); }

private:
    void click(int index);

    CheckBoxGroup m_boxes;
    int m_last = 0;
    bool m_busy = false;
};
