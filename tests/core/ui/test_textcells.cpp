#include "core/ui/textcelldelegate.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid of the cells a list shows: plain lines, an empty cell, and the cells the short way
// leaves to the style (too wide, joined letters, Greek, aligned right or at the bottom, a tab, a
// soft hyphen); a coloured text, a bold one, a coloured background, alternating rows, the
// selected row and the current cell.
QImage Drawn(bool shortWay, bool enabled) {
    const QStringList texts = {"AVATAR Tow",
                               "Last12345",
                               "",
                               "Station 123 and a text too wide for its cell",
                               "WAVY TOYOTA",
                               "office fifl",
                               "123-45-6789",
                               "M\u00fcller \u00d1and\u00fa",
                               "\u03a9mega",
                               "E7",
                               "MA",
                               "Wolf Avenue",
                               "Tab\there",
                               "x",
                               "W",
                               "O'BRIEN, KATE",
                               "cross\u00adroad"};
    QStandardItemModel model(8, 4);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(texts[(r * 4 + c) % texts.size()]));
    model.item(0, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.item(5, 3)->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
    model.item(4, 0)->setForeground(Qt::red);
    QFont bold = QApplication::font();
    bold.setBold(true);
    model.item(4, 1)->setFont(bold);
    model.item(6, 2)->setBackground(Qt::yellow);

    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setAlternatingRowColors(true);
    if (shortWay)
        view.setItemDelegate(new TextCellDelegate(&view));
    view.resize(500, 300);
    view.show();
    view.setCurrentIndex(model.index(2, 1));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    view.setEnabled(enabled);
    QApplication::processEvents();
    return view.grab().toImage();
}

TEST(TextCellsTest, ACellLooksTheSameDrawnTheShortWayAsTheStyleDrawsIt) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        const QImage style = Drawn(false, enabled);
        const QImage shortWay = Drawn(true, enabled);
        ASSERT_EQ(style.size(), shortWay.size());
        int differing = 0;
        for (int y = 0; y < style.height(); ++y)
            for (int x = 0; x < style.width(); ++x)
                differing += style.pixel(x, y) != shortWay.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
