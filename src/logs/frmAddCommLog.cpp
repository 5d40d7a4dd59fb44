/*
 * Lays out the boxes of a communications log entry and moves their contents to and from the
 * current row, leaving modes, locks and storing to the LogEntryDialog base. The constructor places
 * the base's own controls as well as the three it adds, and watchBox makes each added box count
 * towards a change. ReadFields and WriteFields are a pair: a column handled by one must be handled
 * by the other in the same form.
 */
#include "logs/frmAddCommLog.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/QuickTextPicker.h"
#include "core/ui/inputbox.h"
#include "core/ui/textcontrol.h"
#include "core/ui/textlimit.h"
#include "core/ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kMessageLength = 250;

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int width) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(Twips(x), Twips(y), Twips(width), Twips(255));
    return label;
}

} // namespace

frmAddCommLog::frmAddCommLog(QWidget* parent)
    : LogEntryDialog("AddCommLog", kCommLogColumns, QuickTextPicker::kCommLog, parent) {
    setHelpId(4110);
    resize(Twips(8760), Twips(4020));
    picAdd->setGeometry(Twips(120), Twips(120), Twips(8520), Twips(3060));
    Caption(picAdd, "DATE", 120, 120, 1450);
    Caption(picAdd, "TIME", 1690, 120, 1000);
    Caption(picAdd, "UNIT TO", 2810, 120, 1300);
    Caption(picAdd, "UNIT FROM", 4230, 120, 1300);
    Caption(picAdd, "MESSAGE", 120, 780, 1450);
    txtAdd1[0]->setGeometry(Twips(120), Twips(390), Twips(1450), Twips(315));
    txtAdd1[1]->setGeometry(Twips(1690), Twips(390), Twips(1000), Twips(315));

    const auto unitBox = [this](int index, int x) {
        auto* box = new QLineEdit(picAdd);
        box->setObjectName(QString("txtAdd_%1").arg(index));
        box->setMaxLength(8);
        box->setGeometry(Twips(x), Twips(390), Twips(1300), Twips(315));
        TypeUpperCase(box);
        watchBox(box);
        return box;
    };
    txtAdd_2 = unitBox(2, 2810);
    txtAdd_3 = unitBox(3, 4230);
    txtAdd_4 = new LimitedTextEdit(kMessageLength, 4110, picAdd);
    txtAdd_4->setObjectName("txtAdd_4");
    txtAdd_4->setGeometry(Twips(120), Twips(1050), Twips(8280), Twips(1890));
    txtAdd_4->setFont(QFont("Courier New", 9.75));
    watchBox(txtAdd_4);

    Caption(this, "QuickText:", 60, 3390, 1080); // up to the list
    cmbAdd->setGeometry(Twips(1200), Twips(3330), Twips(1700), Twips(375));
    int left = 3300;
    // The buttons stand 1335 apart with a width of 1185, so the last runs from 7305 to 8490,
    // inside the dialog's 8760.
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdOK, cmdCancel}) {
        button->setGeometry(Twips(left), Twips(3300), Twips(1185), Twips(435));
        left += 1335;
    }
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs and a
    // new box needs its place in this list.
    QWidget* order[] = {txtAdd1[0], txtAdd1[1],  txtAdd_2, txtAdd_3, txtAdd_4,
                        cmbAdd,     cmdPrevious, cmdNext,  cmdOK,    cmdCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmAddCommLog::ReadFields(Recordset& rs) {
    txtAdd_2->setText(NullToEmpty(rs.field("UNIT_TO")));
    txtAdd_3->setText(NullToEmpty(rs.field("UNIT_FR")));
    txtAdd_4->setPlainText(ShownLines(NullToEmpty(rs.field("MESSAGE"))));
}

void frmAddCommLog::WriteFields(Recordset& rs) {
    // An empty box is stored as NULL, which ReadFields turns back into empty text.
    const auto orNull = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    rs.setField("UNIT_TO", orNull(txtAdd_2->text()));
    rs.setField("UNIT_FR", orNull(txtAdd_3->text()));
    rs.setField("MESSAGE", orNull(StoredLines(txtAdd_4->toPlainText())));
}

void frmAddCommLog::InsertQuickText(const QString& text) {
    if (text.isEmpty())
        return;
    // The limit is tested on the joined text in its stored form: with 240 characters held, a text
    // of 10 fits and one of 11 is refused whole, not cut.
    const QString message = StoredLines(txtAdd_4->toPlainText()) + text;
    if (message.size() > kMessageLength) {
        QApplication::beep();
        return;
    }
    // setPlainText puts the cursor back at the start, so it is moved to the end for the user to
    // type on.
    txtAdd_4->setPlainText(ShownLines(message));
    txtAdd_4->moveCursor(QTextCursor::End);
}

QWidget* frmAddCommLog::FirstUnlockedBox() const {
    return txtAdd_2;
}

QList<LogEntryDialog::SpelledBox> frmAddCommLog::SpelledBoxes() const {
    return {{txtAdd_4, "MESSAGE"}};
}
