// The five combos of the report's sections: status code, general location, narrative QuickText and
// the two officials, filled once from the ICR list's lookups as the editor loads.
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/textcontrol.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/list/icrstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Gives the position of the first field with that name, upper and lower case alike, or -1 when the
// recordset has no such field.
int ColumnOf(const Recordset& rs, const QString& name) {
    const QStringList fields = rs.FieldNames();
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// One text per row of a lookup, joined from its columns; none when the lookup is not open.
QStringList Rows(const std::unique_ptr<Recordset>& rs, const QStringList& columns, const QString& joint) {
    QStringList rows;
    if (!rs || !rs->IsOpen())
        return rows;
    // The column positions are looked up once, before the loop, so the field names are not
    // searched again for each row.
    QList<int> at;
    for (const QString& c : columns)
        at << ColumnOf(*rs, c);
    for (int r = 0; r < rs->RecordCount(); ++r) {
        QStringList parts;
        for (int c : at)
            parts << NullToEmpty(rs->ValueAt(r, c));
        // With the joint "; " the parts "A" and "Open" become "A; Open". A null column still
        // counts as a part, so "A" with a null text becomes "A; ".
        rows << parts.join(joint);
    }
    return rows;
}

} // namespace

// Scans the lookup from its first row and takes the first one whose code matches exactly, case
// included. An unknown code and a lookup that is not open both give an empty text.
QString frmICRAdd::QuickTextOf(const QString& code) {
    const Recordset* rs = gRsICRQuickText.get();
    if (!rs || !rs->IsOpen())
        return {};
    const int codeColumn = ColumnOf(*rs, "code");
    const int textColumn = ColumnOf(*rs, "text");
    for (int r = 0; r < rs->RecordCount(); ++r)
        if (NullToEmpty(rs->ValueAt(r, codeColumn)) == code)
            return NullToEmpty(rs->ValueAt(r, textColumn));
    return {};
}

// Fills each combo before its handlers are connected, so the filling itself never marks the report
// as changed.
void frmICRAdd::SetUpCombos() {
    SetUpPickList(cmbICR[0]);
    SetPickRows(cmbICR[0], Rows(gRsStatus, {"code", "Text"}, "; "));
    TypeUpperCase(cmbICR[0]->lineEdit());
    SetUpPickList(cmbICR[1]);
    SetPickRows(cmbICR[1], Rows(gRsLocation, {"code", "place"}, ": "));
    SetUpPickList(cmbICR[2]);
    SetPickRows(cmbICR[2], Rows(gRsICRQuickText, {"code"}, {}));
    // The officials take free text: the list only offers names, typing is neither completed nor
    // added to the list, and the entry ends at 50 characters.
    for (auto [index, source] : {std::pair{4, &gRsReportingOfficial}, {5, &gRsApprovingOfficial}}) {
        QComboBox* combo = cmbICR[index];
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->addItems(Rows(*source, {"Des"}, {}));
        combo->lineEdit()->setMaxLength(50);
    }
    for (auto [index, combo] : cmbICR.asKeyValueRange()) {
        EnterMovesOn(combo);
        // A QComboBox selects its first item when items are added to an empty one. Index -1 makes
        // it blank again, and must come before the connects below.
        combo->setCurrentIndex(-1);
        connect(combo, &QComboBox::editTextChanged, this, [this, index = index] {
            if (m_loading)
                return;
            m_changed = true;
            // Status and location are columns of the ICR list, so a change to either tells
            // cmdEdit_Click there to read its row again.
            if (index == 0 || index == 1)
                gICRListChanged = true;
        });
        // Fires only when the user picks an item, also when it is the item already shown.
        connect(combo, &QComboBox::activated, this, [this, index = index, combo = combo] {
            Guarded("ICRAdd - cmbICR_Click", [&] {
                if (!m_loading)
                    m_changed = true;
                combo->lineEdit()->deselect();
                gQuickTextLen = 0;
                const QString code = combo->currentText();
                // The QuickText goes only into a blank narrative, so picking a code never
                // overwrites text already written.
                if (index == 2 && !code.isEmpty() && txtNarrative->toPlainText().trimmed().isEmpty())
                    txtNarrative->setPlainText(ShownLines(QuickTextOf(code)));
            });
        });
        // Only the first three combos are held to their lists; the officials at 4 and 5 may hold
        // any name.
        if (index <= 2)
            FieldCheck::Install(combo, [combo = combo] { return NotInList(combo); });
    }
}
