#pragma once
#include "core/data/recordset.h"
#include "icr/details/ICRDetailDialog.h"

#include <QStringList>

class DataGrid;
class QFrame;
class QKeyEvent;
class QLabel;

// The property items of one offense: its tblProperty rows in one grid, each written when the
// user leaves it, at most ten, each pair of property code and loss type once, with the offense
// line above and the total value below. The caller's offense row is only read.
class frmDProperty : public ICRDetailDialog {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 10;
    // The grid's columns.
    enum Column {
        kCode = 0,
        kLossText,
        kQty,
        kDescription,
        kMakeModel,
        kSize,
        kSerial,
        kColor,
        kValue,
        kSUText,
        kOwnerText,
        kDispositionText,
        kQtyRecovered,
        kRecovered,
        kLossType,
        kSU,
        kOwner,
        kDisposition,
        kOffenseID
    };

    explicit frmDProperty(QWidget* parent = nullptr);

    // sCode and sAC are the offense's code and status letter, which choose its loss types.
    void Display(Recordset& rs, const QString& sNo, const QString& sCode, const QString& sAC);

    // The loss type of the offense with that description (exact), "" when none.
    QString GetCode(const QString& description) const;
    // The description of the offense's loss type with that number, "" when none.
    QString GetDescription(const QVariant& lossType) const;
    // The owner letters "A" to "F" and the disposition letters "E", "S", "R", "O" and their words,
    // each translated both ways; "" for anything else.
    static QString GetOwner(const QString& value);
    static QString GetDisposition(const QString& value);

protected:
    void Form_Load() override;
    // Fills the offense line from the caller's row.
    void ReadDataToControls(Recordset& rs) override;
    // Items are written by the grid itself.
    void WriteBackData(Recordset&) override {}
    void Form_Unload() override;

private:
    struct Loss {
        int type;
        QString description;
    };

    void UpdateTotal();
    void FormatLabel();
    void setUpColumns();
    void KeyPress(QKeyEvent* key, bool& drop);
    void BeforeColUpdate(int column, bool& cancel);
    void AfterColUpdate(int column);
    void BeforeUpdate();
    bool duplicate(int column, const QVariant& committed) const;
    void refuse(const QString& message);
    // Empties a field of the row being edited; a new row not yet begun just stays empty.
    void empty(const QString& field);

    QLabel* lblProperty[4];
    QFrame* Picture1;
    QLabel* lblGrd[14];
    QLabel* lblTotal[2];
    DataGrid* grdProperty;
    Recordset m_items;
    QString m_code, m_ac;
    QVariant m_offenseId;
    QList<Loss> m_losses;
    QList<QStringList> m_propertyTypes;
    QStringList m_colors;
};
