/*
 * Sends each box's toggled signal, whether from the user or from code, through one rule and then
 * reports the index.
 */
#include "roster/editor/lastindexgroup.h"

#include <QCheckBox>

LastIndexGroup::LastIndexGroup(CheckBoxGroup boxes, QObject* parent) : QObject(parent), m_boxes(std::move(boxes)) {
    for (int i = 0; i < m_boxes.size(); ++i)
        connect(m_boxes[i], &QCheckBox::toggled, this, [this, i] { click(i); });
}

void LastIndexGroup::click(int index) {
    if (m_busy)
        return;
    // Boxes changed by OnlyOne signal again; the flag drops those nested calls.
    m_busy = true;
    if (index != m_last) {
        OnlyOne(m_boxes, index, int(m_boxes.size()) - 1);
        m_last = index;
    }
    m_busy = false;
    if (clicked)
        clicked(index);
}
