/*
 * Builds the dialog that adds or edits one quick-text entry, a code with its text. The
 * QuickTextDesign passed in sets the size, help, text limit, font and library, so one class serves
 * several libraries. The constructor lays out and connects the controls, and Form_Load then fits
 * the dialog to its mode. ReadDataToText and WriteBackData carry the entry between the controls
 * and the Recordset, with shownText and storedText converting the text in opposite directions.
 */
#include "quicktext/QuickTextEditor.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/ListButtons.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/quicktextlibrary.h"
#include "core/ui/spellhost.h"
#include "core/ui/textcontrol.h"
#include "core/ui/textlimit.h"
#include "core/ui/twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kCodeLength = 10;

// Positions are twips within the parent. The fixed width of 600 ends the "Code:" caption, placed
// at 120, at 720, just short of its box at 780.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont("MS Sans Serif", 8.25, QFont::Bold));
    label->setGeometry(Twips(x), Twips(y), Twips(600), Twips(255));
    return label;
}

} // namespace

QuickTextEditor::QuickTextEditor(const QuickTextDesign& design, QWidget* parent)
    : EditDialog(design.editorName, parent), m_design(design) {
    setHelpId(design.helpId);
    setDeletedNotice(design.deletedMessage);
    cmdHelp->hide();
    // The form's size includes its title bar and borders.
    const int width = design.size.width() - 120, height = design.size.height() - 400;
    setFixedSize(Twips(width), Twips(height));
    auto* picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    // The frame keeps 120 twips to each side and leaves a strip below for the buttons. A design of
    // 6000 by 5000 gives a form of 5880 by 4600 and a frame of 5640 by 3820, ending at 3940.
    const int frameWidth = width - 240, frameHeight = height - 780;
    picAdd->setGeometry(Twips(120), Twips(120), Twips(frameWidth), Twips(frameHeight));

    QLabel* lblAdd = Caption(picAdd, "Code:", 120, 150);
    lblAdd->setObjectName("lblAdd");
    txtAdd_0 = new QLineEdit(picAdd);
    txtAdd_0->setObjectName("txtAdd_0");
    txtAdd_0->setGeometry(Twips(780), Twips(120), Twips(1500), Twips(315));
    LimitLength(txtAdd_0, kCodeLength, design.helpId);
    TypeUpperCase(txtAdd_0);
    if (design.library == kQuickTextStatements)
        txtAdd_0->setFont(QFont("MS Sans Serif", 8.25));

    cmdSpell = new QPushButton(ListButtonEmblem(ListButton::Spell), "Check", picAdd);
    cmdSpell->setObjectName("cmdSpell");
    cmdSpell->setFocusPolicy(Qt::ClickFocus);
    cmdSpell->setGeometry(Twips(frameWidth - 1305), Twips(60), Twips(1185), Twips(435));

    Caption(picAdd, "Text:", 120, 540);
    // A limit of 0 or less means unlimited text, which gets a plain box with a permanent scroll
    // bar; a limited box never shows one.
    if (design.textLimit > 0)
        txtAdd_1 = new LimitedTextEdit(design.textLimit, design.helpId, picAdd);
    else
        txtAdd_1 = new QPlainTextEdit(picAdd);
    txtAdd_1->setObjectName("txtAdd_1");
    txtAdd_1->setGeometry(Twips(120), Twips(810), Twips(frameWidth - 240), Twips(frameHeight - 930));
    txtAdd_1->setVerticalScrollBarPolicy(design.textLimit > 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    if (!design.textFont.isEmpty())
        txtAdd_1->setFont(QFont(design.textFont, design.textFontSize));

    cmdPrevious = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), this);
    cmdPrevious->setObjectName("cmdPrevious");
    cmdNext = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), this);
    cmdNext->setObjectName("cmdNext");
    // Buttons are 435 high, so this leaves 120 twips under them: in a form 4600 high they run from
    // 4045 to 4480, 105 below the frame.
    const int buttonsY = height - 555;
    cmdPrevious->setGeometry(Twips(120), Twips(buttonsY), Twips(1185), Twips(435));
    cmdNext->setGeometry(Twips(1425), Twips(buttonsY), Twips(1185), Twips(435));
    cmdOK->setGeometry(Twips(width - 2730), Twips(buttonsY), Twips(1185), Twips(435));
    cmdCancel->setGeometry(Twips(width - 1425), Twips(buttonsY), Twips(1185), Twips(435));

    watch(txtAdd_0);
    watch(txtAdd_1);
    txtAdd_1->installEventFilter(this);
    // cmdSpell stays out of the tab order, as it takes the focus by click only.
    QWidget* order[] = {txtAdd_0, txtAdd_1, cmdPrevious, cmdNext, cmdOK, cmdCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(cmdPrevious, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdPrevious_Click"), [this] { PageTo(33); }); });
    connect(cmdNext, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdNext_Click"), [this] { PageTo(34); }); });
    connect(cmdSpell, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdSpell_Click"), [this] { DoSpellCheck(txtAdd_1); }); });
}

void QuickTextEditor::Form_Load() {
    Guarded(errorTag("Form_Load"), [this] {
        // Paging to a neighbouring entry is offered in mode 2 only; in the other modes both arrows
        // are hidden.
        setWindowTitle(mode() == 2 ? "Edit" : "New Entry");
        cmdPrevious->setVisible(mode() == 2);
        cmdNext->setVisible(mode() == 2);
    });
}

// Trimming comes after StoredLines here and before ShownLines in shownText, so TrimHardReturn
// works on the stored form of the text both ways.
QString QuickTextEditor::storedText() const {
    const QString text = StoredLines(txtAdd_1->toPlainText());
    return m_design.trimHardReturn ? TrimHardReturn(text) : text;
}

QString QuickTextEditor::shownText(const QString& stored) const {
    return ShownLines(m_design.trimHardReturn ? TrimHardReturn(stored) : stored);
}

void QuickTextEditor::ReadDataToText(Recordset& rs) {
    txtAdd_0->setText(NullToEmpty(rs.field("CODE")));
    txtAdd_1->setPlainText(shownText(NullToEmpty(rs.field("TEXT"))));
}

void QuickTextEditor::WriteBackData(Recordset& rs) {
    // Mode 1 needs its new record before the fields are set; the other modes write to the record
    // rs already stands on.
    if (mode() == 1)
        rs.AddNew();
    // An empty box is saved as NULL, the counterpart of NullToEmpty in ReadDataToText, so an entry
    // without text reads back as an empty box.
    const auto orNull = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    rs.setField("CODE", orNull(txtAdd_0->text()));
    rs.setField("TEXT", orNull(storedText()));
    // The comm log library is the one whose records get no TYPE; for the others it holds the
    // library the entry belongs to.
    if (m_design.library != kQuickTextCommLog)
        rs.setField("TYPE", m_design.library);
    rs.Update();
}

// The caret goes to the start of the text box when it gets the focus, nothing selected.
bool QuickTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAdd_1 && event->type() == QEvent::FocusIn)
        txtAdd_1->moveCursor(QTextCursor::Start);
    // The focus event is passed on after the caret has moved, so the base class still decides
    // whether the box receives it.
    return EditDialog::eventFilter(watched, event);
}
