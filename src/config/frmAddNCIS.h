#pragma once
#include "core/data/recordset.h"
#include "core/ui/EditDialog.h"

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;

// The record dialog of the crime codes (tblTypeCrime): the code, its sort order, category,
// offense description, NIBRS reporting group and crime-against class, and four Yes/No flags that
// decide which details the offense dialog asks for. Code, category, description and group are
// required; the code and the sort order must be no other row's (codes compared without regard to
// case). The fields are checked when they are left and again when the dialog closes; the tests
// against the other rows and the write run in one transaction, so that two workstations cannot
// store one code twice.
class frmAddNCIS : public EditDialog {
    Q_OBJECT
public:
    explicit frmAddNCIS(QWidget* parent = nullptr);

    void ReadDataToControls(Recordset& rs);
    void WriteBackData(Recordset& rs) override;

    // A Yes/No flag as its combo shows it, and a combo's text as the flag it stands for.
    static QString IsYesNo(const QVariant& flag);
    static bool IsTrueFalse(const QString& text);

protected:
    void ReadDataToText(Recordset& rs) override;
    bool CheckBeforeClose() override;
    void WriteAttempt(const std::function<void()>& write) override;

private:
    void buildBasicFrame();
    void buildRulesFrame();
    void installChecks();
    // The exit checks of the boxes and combos.
    bool txtAdd_Validate(int index);
    bool cmbAdd_Validate(int index);
    // The uniqueness tests: the message of the first that fails, "" when both pass.
    QString CodeTest() const;
    QString SortOrderTest() const;
    // True when another row of tblTypeCrime holds the value in the column.
    bool Taken(const QString& column, const QVariant& value) const;
    // The letter of the reporting group's list row, "" when the text is none of its rows.
    QString GroupLetter() const;
    bool Refuse(const QString& message);

    std::array<QLineEdit*, 3> txtAdd{};
    std::array<QComboBox*, 7> cmbAdd{};
    // The edited row's key, code and sort order as read (no key in add mode).
    std::optional<Recordset::Key> mKey;
    QString mOldCode;
    std::optional<int> mOldSortOrder;
};
