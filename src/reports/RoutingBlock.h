#pragma once
#include "core/data/recordset.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QWidget;

// The seven heading boxes of the ICR log and the weekly and monthly summaries: Sent from, Via,
// Sent to, Copy 1, Copy 2 (the routing lines of the program defaults), the report title and
// Prepared by (the signed-on user). The user may change any box before printing; nothing is
// written back. Printed values are the box texts trimmed of blanks.
class RoutingBlock {
public:
    enum Box { SentFrom, Via, SentTo, Copy1, Copy2, Title, PreparedBy };
    static constexpr int kBoxes = 7;

    // Makes the labels and boxes in the frame, the boxes named boxName_0 to boxName_6, one under
    // the other from (left, top) in twips; the last label reads preparedByLabel.
    RoutingBlock(QWidget* frame, const QString& boxName, const QString& preparedByLabel, int left, int top);

    // Opens the DEFAULTS row (held until Close) and fills the routing boxes from it, the title box
    // with the title and Prepared by with gUserName.
    void ReadDefault(const QString& title);
    void Close() { m_defaults.Close(); }

    QString Value(Box box) const;
    // The printed label of a routing line, 8 characters so that the values line up.
    static QString PrintedLabel(Box box);

    std::array<QLabel*, kBoxes> labels{};
    std::array<QLineEdit*, kBoxes> boxes{};

private:
    Recordset m_defaults;
};
