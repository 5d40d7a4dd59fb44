/*
 * Converts between a group of check boxes and its stored two-digit text. Clicks pass through
 * OnlyThree, which holds the user to the maximum; Read and Value work on the boxes directly and do
 * not apply that rule.
 */
#include "icr/details/MultiChoiceCode.h"
#include "core/data/general.h"
#include "core/data/storedcodes.h"
#include "core/ui/inputroutines.h"
#include "icr/details/ICRDetailDialog.h"

#include <QCheckBox>

MultiChoiceCode::MultiChoiceCode(ICRDetailDialog& dialog, const QList<QCheckBox*>& boxes, int maximum)
    : m_boxes(boxes), m_maximum(maximum) {
    const int last = int(boxes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        dialog.watch(boxes.at(i));
        QObject::connect(boxes.at(i), &QCheckBox::clicked, boxes.at(i),
                         [this, i, last, maximum] { OnlyThree(m_boxes, i, last, maximum); });
    }
}

QList<int> MultiChoiceCode::StoredBoxes(const QString& text, int maximum) {
    const qsizetype length = text.size();
    // With a maximum of 3, "0301" (4 characters) is decoded, while "031" (odd) and "01020304" (8,
    // above 6) give no boxes.
    if (length == 0 || length % 2 != 0 || length > 2 * maximum)
        return {};
    return DecodeMultiChoice(text);
}

void MultiChoiceCode::Read(const QVariant& stored) {
    const QString text = NullToEmpty(stored).trimmed();
    if (text.isEmpty())
        return;
    // setChecked does not raise clicked, so reading neither marks the dialog changed nor runs
    // OnlyThree.
    for (QCheckBox* box : std::as_const(m_boxes))
        box->setChecked(false);
    for (int number : StoredBoxes(text, m_maximum)) {
        if (number >= 1 && number <= m_boxes.size())
            m_boxes.at(number - 1)->setChecked(true);
    }
}

// Collects the numbers in ascending order: boxes 0 and 2 ticked give 1 and 3, stored as "0301".
QVariant MultiChoiceCode::Value() const {
    QList<int> ticked;
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            ticked << i + 1;
    }
    return EncodeMultiChoice(ticked);
}
