/*
 * Makes the seven labelled heading boxes and fills them from the defaults row, the given title and
 * the signed-on user. One index, the Box value, links a box with its label, its column and its
 * printed label.
 */
#include "reports/RoutingBlock.h"
#include "core/data/blanks.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// In the order of the first five Box values: ReadDefault puts column i into box i, so the two
// orders must change together.
constexpr std::array<const char*, 5> kColumns{"SENT_FROM", "VIA", "SENT_TO", "DIST_TO2", "DIST_TO3"};

} // namespace

// Labels and boxes are children of the frame, which deletes them; the arrays only point to them.
// Boxes start 1455 twips from the left, 120 beyond the labels' width of 1335.
RoutingBlock::RoutingBlock(QWidget* frame, const QString& boxName, const QString& preparedByLabel, int left, int top) {
    const std::array<QString, kBoxes> captions{
        "Sent from:", "Via:", "Sent to:", "Copy 1:", "Copy 2:", "Report title:", preparedByLabel};
    for (int i = 0; i < kBoxes; ++i) {
        const int y = top + 390 * i;
        labels[i] = new QLabel(captions[i], frame);
        labels[i]->setObjectName(QString("lblLog_%1").arg(i));
        labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[i]->setGeometry(Twips(left), Twips(y), Twips(1335), Twips(285));
        boxes[i] = new QLineEdit(frame);
        boxes[i]->setObjectName(QString("%1_%2").arg(boxName).arg(i));
        boxes[i]->setGeometry(Twips(left + 1455), Twips(y), Twips(4575), Twips(285));
    }
}

void RoutingBlock::ReadDefault(const QString& title) {
    m_defaults.Open("select * from Defaults");
    for (int i = 0; i < int(kColumns.size()); ++i)
        boxes[i]->setText(TrimBlanks(NullToEmpty(m_defaults.field(kColumns[i]))));
    boxes[Title]->setText(title);
    boxes[PreparedBy]->setText(gUserName);
}

QString RoutingBlock::Value(Box box) const {
    return TrimBlanks(boxes[box]->text());
}

// Valid for SentFrom to Copy2 only; at() throws std::out_of_range for Title and PreparedBy.
QString RoutingBlock::PrintedLabel(Box box) {
    static const std::array<QString, 5> printed{"From:   ", "Via:    ", "To:     ", "Copy 1: ", "Copy 2: "};
    return printed.at(box);
}
