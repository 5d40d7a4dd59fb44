#pragma once
#include <QList>
#include <QVariant>

class ICRDetailDialog;
class QCheckBox;

// A group of check boxes (box number = index + 1) of which the user may tick up to a maximum,
// stored in one text column: the ticked boxes' numbers as two digits, the highest first ("0301"),
// Null when none is ticked. A tick beyond the maximum is taken back without a message; the
// dialog counts as changed all the same.
class MultiChoiceCode {
public:
    MultiChoiceCode(ICRDetailDialog& dialog, const QList<QCheckBox*>& boxes, int maximum);

    // Ticks the boxes of a stored text. An empty text leaves the group as it is; any other text
    // clears it first. Texts of 2, 4, ... up to twice the maximum characters are read as box
    // numbers; a text of another length ticks no box, nor does a number without a box.
    void Read(const QVariant& stored);
    QVariant Value() const;

    // The box numbers that a stored text ticks in a group of that maximum.
    static QList<int> StoredBoxes(const QString& text, int maximum);

private:
    QList<QCheckBox*> m_boxes;
    int m_maximum;
};
