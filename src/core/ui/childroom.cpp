/*
 * Picks the rectangle by the parent's class: the style's frame rectangle for a group box, the
 * contents rectangle for a frame, the whole area otherwise.
 */
#include "core/ui/childroom.h"

#include <QFrame>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

QRect ChildRoom(const QWidget* parent) {
    if (auto* group = qobject_cast<const QGroupBox*>(parent)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        option.subControls =
            QStyle::SC_GroupBoxFrame | (group->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        const QRect frame =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        // One line comes off each side: a frame at 0,8 of 100 by 60 leaves 1,9 of 98 by 58.
        return frame.adjusted(option.lineWidth, option.lineWidth, -option.lineWidth, -option.lineWidth);
    }
    if (auto* frame = qobject_cast<const QFrame*>(parent))
        return frame->contentsRect();
    return parent->rect();
}
