/*
 * Drives six check boxes joined in one group, first by code and then by clicks, and compares the
 * ticked boxes, the group's last index and the number of its callbacks.
 */
#include "roster/editor/lastindexgroup.h"

#include <QCheckBox>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Joins the numbers of the ticked boxes, so "" means none and "05" would mean two at once.
QString TickedOf(const CheckBoxGroup& boxes) {
    QString ticked;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            ticked += QString::number(i);
    return ticked;
}

TEST(LastIndexGroup, AClickTicksOneBoxAndAClickOnTheChosenBoxLeavesNone) {
    struct Case {
        const char* name;
        int stored; // ticked by code first; -1 none
        QList<int> clicks;
        QString ticked;
        int last;
    };
    const Case cases[] = {
        {"Army, then Other", -1, {0, 5}, "5", 5},
        {"Army, Other, Air Force", -1, {0, 5, 2}, "2", 2},
        {"the chosen box", -1, {3, 3}, "", 3},
        {"the chosen box again", -1, {3, 3, 3}, "3", 3},
        {"the stored box", 4, {4}, "", 4},
        {"another than the stored box", 4, {1}, "1", 1},
        {"the first box while none is chosen", -1, {0}, "0", 0},
        {"the first box stored", 0, {0}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        CheckBoxGroup boxes;
        std::vector<std::unique_ptr<QCheckBox>> own;
        for (int i = 0; i < 6; ++i) {
            own.push_back(std::make_unique<QCheckBox>());
            boxes << own.back().get();
        }
        LastIndexGroup group(boxes, &owner);
        QList<int> clicked;
        // Set before the stored box is ticked, because ticking by code is reported too: box 4
        // stored and then clicked gives two calls.
        group.clicked = [&](int index) { clicked << index; };
        if (c.stored >= 0)
            boxes[c.stored]->setChecked(true);
        // The last index is 0 both when nothing is chosen and when the first box is. The case that
        // clicks box 0 first makes sure that this 0 is not taken for a choice.
        EXPECT_EQ(group.lastIndex(), c.stored < 0 ? 0 : c.stored);
        for (int i : c.clicks)
            boxes[i]->click();
        EXPECT_EQ(TickedOf(boxes), c.ticked);
        EXPECT_EQ(group.lastIndex(), c.last);
        EXPECT_EQ(clicked.size(), c.clicks.size() + (c.stored >= 0 ? 1 : 0))
            << "once per click, unticks by the rule not counted";
    }
}

} // namespace
