/*
 * Shows the words of custom.dic in a one-column grid and lets the user add, edit and delete them.
 * The words are read into mWords at construction; the model points at that list, so each change is
 * followed by refresh to make the grid read it again. Changes stay in memory, along with the sets
 * of added and removed words, until the window closes. The first close event then saves them and
 * hands the file to the spell checker. Button clicks and keys lead to the same handlers.
 */
#include "config/frmDictionary.h"
#include "config/customdictionary.h"
#include "config/frmAddDictionary.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/textfile.h"
#include "core/security/rights.h"
#include "core/ui/ListButtons.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/frmDele.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/listkeys.h"
#include "core/ui/listlayout.h"
#include "core/ui/setbutton.h"
#include "core/ui/spellhost.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int kDictionaryHelpId = 6100;
constexpr int kButtonLeft = 90;
constexpr int kButtonTop = 120;
constexpr int kButtonStep = 480;
constexpr int kWordWidth = 4366;
// The order fixes the indices in m_buttons, which the click connections and the key table use: 0
// is Add and 4 is Exit.
constexpr ListButton kButtons[] = {ListButton::Add, ListButton::Delete, ListButton::Edit, ListButton::Help,
                                   ListButton::Exit};

QString tag(const QString& handler) {
    return "Dictionary - " + handler;
}

} // namespace

// The grid's rows: the words, or one empty row for a list without words.
class WordListModel : public QAbstractTableModel {
public:
    // Keeps a pointer to the window's list without owning it, so later changes to mWords are
    // visible here without copying.
    explicit WordListModel(const QStringList* words, QObject* parent) : QAbstractTableModel(parent), m_words(words) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : std::max<int>(1, int(m_words->size()));
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // For an empty list the single row 0 lies outside it, and value() then returns an empty
        // string where at() would fail.
        return m_words->value(index.row());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
            return QStringLiteral("Word");
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The list has already been changed by the time this runs. The reset makes the view read it
    // afresh and drops its current index, so the window's refresh selects a row again.
    void refresh() {
        beginResetModel();
        endResetModel();
    }

private:
    const QStringList* m_words;
};

frmDictionary::frmDictionary(QWidget* parent) : QWidget(parent) {
    setObjectName("frmDictionary");
    setWindowTitle("Dictionary");
    setMinimumSize(Twips(5000), Twips(5000));

    picButton = new QFrame(this);
    picButton->setObjectName("picButton");
    picButton->setFrameShape(QFrame::Panel);
    picButton->setFrameShadow(QFrame::Raised);
    // The buttons stand in one column, at 120, 600, 1080, 1560 and 2040 twips.
    int top = kButtonTop;
    for (ListButton which : kButtons) {
        QPushButton* b = MakeListButton(picButton, which);
        b->move(Twips(kButtonLeft), Twips(top));
        top += kButtonStep;
        m_buttons.append(b);
    }
    const auto on = [this](int index, const QString& handler, auto run) {
        connect(m_buttons[index], &QPushButton::clicked, this, [handler, run] { Guarded(tag(handler), run); });
    };
    on(0, "cmdAdd_Click", [this] { cmdAdd_Click(); });
    on(1, "cmdDelete_Click", [this] { cmdDelete_Click(); });
    on(2, "cmdEdit_Click", [this] { cmdEdit_Click(); });
    on(3, "cmdHelp_Click", [this] { cmdHelp_Click(); });
    on(4, "cmdExit_Click", [this] { closeWindow(); });

    picGrid = new QFrame(this);
    picGrid->setObjectName("picGrid");
    picGrid->setFrameShape(QFrame::Panel);
    picGrid->setFrameShadow(QFrame::Raised);
    picGrid->hide();
    grdMain = new QTableView(picGrid);
    grdMain->setObjectName("grdMain");
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new WordListModel(&mWords, this);
    grdMain->setModel(m_model);
    grdMain->setColumnWidth(0, Twips(kWordWidth));

    // The grid was attached while mWords was still empty, so refresh(0) below must follow the
    // reading.
    Guarded(tag("Form_Load"), [this] {
        ShowStatus("");
        mListChanged = false;
        ReadFile();
    });
    refresh(0);
    // Key presses go to the child that has the focus, so the window listens on each of them. This
    // has to come last, as children created later would be missed.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmDictionary::ReadFile() {
    Guarded(tag("ReadFile"), [this] { mWords = DictionaryWords(ReadTextLines(ProgramFile("custom.dic"))); });
}

// ---- layout and closing -------------------------------------------------------------------------

void frmDictionary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded("GerFun - FormResize", [this] {
        // A minimized window has no useful size to lay out.
        if (window()->isMinimized() || (parentWidget() && parentWidget()->isMinimized()))
            return;
        // The button panel is as wide as the list windows' for buttons that their words widen.
        int buttonWidth = 0;
        // The widest button sets the panel width. FormLayout works in twips, so sizes are
        // converted on the way in and its rectangles on the way out.
        for (const QPushButton* b : std::as_const(m_buttons))
            buttonWidth = std::max(buttonWidth, ToTwips(b->width()));
        const ListLayout layout = FormLayout(QSize(ToTwips(width()), ToTwips(height())), buttonWidth);
        const auto pixels = [](const QRect& twips) {
            return QRect(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
        };
        picButton->setGeometry(pixels(layout.picButton));
        picGrid->setGeometry(pixels(layout.picGrid));
        grdMain->setGeometry(pixels(layout.grdMain));
    });
}

void frmDictionary::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // mFirstResize holds the first-time setup to one run, however often the window is hidden and
    // shown.
    if (mFirstResize)
        Guarded(tag("Form_Resize"), [this] { FirstResize(); });
}

// The list has no empty-table rule: Delete and Edit stay enabled for an empty list.
void frmDictionary::FirstResize() {
    // The grid has been hidden since construction and appears after the buttons are set by rights;
    // focus is given once it is visible.
    setButton(this, gPermQTCL);
    picGrid->show();
    mFirstResize = false;
    grdMain->setFocus();
}

void frmDictionary::closeEvent(QCloseEvent* event) {
    // A widget can receive more than one close event, and m_closed keeps the saving to the first.
    if (!m_closed) {
        m_closed = true;
        if (mListChanged) {
            SaveToFile();
            // The spell checker takes up the file as saved, also when it had none at start-up.
            try {
                // Must follow SaveToFile, or the checker would load the old words. An exception
                // here is dropped so that the window still closes.
                VSSpell1().setCustomDictionary(ProgramFile("custom.dic"));
            } catch (...) {
            }
        }
        Guarded(tag("Form_Unload"), [] { SetHelpID(1000); });
    }
    QWidget::closeEvent(event);
}

// Inside an MDI area the surrounding subwindow is closed, so that its frame goes too; elsewhere
// the widget closes itself.
void frmDictionary::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void frmDictionary::SaveToFile() {
    HourglassOn();
    // Passes on the two sets of changes, not the whole list.
    Guarded(tag("SaveToFile"), [this] { SaveDictionaryChanges(m_added, m_removed); });
    HourglassOff();
}

// ---- keys ---------------------------------------------------------------------------------------

bool frmDictionary::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps a handled key from the child, so the grid does not act on it as well.
    if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        Guarded(tag("Form_KeyDown"), [&] { handled = Form_KeyDown(static_cast<QKeyEvent*>(event)); });
        if (handled)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives keys that arrive at the window itself, where the filters on the children do not apply.
void frmDictionary::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    Guarded(tag("Form_KeyDown"), [&] { handled = Form_KeyDown(event); });
    if (!handled)
        QWidget::keyPressEvent(event);
}

// D and Delete share one button, and C stands for Exit.
bool frmDictionary::Form_KeyDown(const QKeyEvent* event) {
    return ListWindowKey(
        event, [this] { cmdHelp_Click(); }, [this] { closeWindow(); },
        {{Qt::Key_A, m_buttons[0]},
         {Qt::Key_D, m_buttons[1]},
         {Qt::Key_Delete, m_buttons[1]},
         {Qt::Key_E, m_buttons[2]},
         {Qt::Key_H, m_buttons[3]},
         {Qt::Key_C, m_buttons[4]}});
}

// ---- buttons ------------------------------------------------------------------------------------

QString frmDictionary::AskWord(const QString& word, int mode) {
    // Returns an empty string when there is nothing to do: no word, an unchanged one or one that
    // is too short. The comparison is case-sensitive, so a change of letter case counts as a
    // change. With the limit of 4, "cat" is refused and "cats" goes on to CheckCase. The inner
    // block destroys the dialog before an error is shown.
    QString typed;
    {
        frmAddDictionary dialog(this);
        dialog.Display(word, mode);
        typed = dialog.ReturnWord();
    }
    if (typed.isEmpty() || typed == word)
        return {};
    if (typed.size() < 4) {
        showError("Words in this dictionary must contain at least 4 letters.");
        return {};
    }
    return CheckCase(typed);
}

void frmDictionary::cmdAdd_Click() {
    const QString word = AskWord({}, 1);
    if (word.isEmpty())
        return;
    if (FindWord(mWords, word) >= 0) {
        showError("The word " + word + " already exists.");
        return;
    }
    store(word);
    // Keeps the selection at the same row number; it does not move to the new word.
    refresh(currentRow());
}

// Edit acts on the selected row itself: a search for its word, letter case ignored, could find
// another entry that differs only in case.
void frmDictionary::cmdEdit_Click() {
    const int row = currentRow();
    // On an empty list value() gives an empty string, so Edit then works like Add, and the drop
    // below is skipped.
    const QString old = TrimBlanks(mWords.value(row));
    const QString word = AskWord(old, 2);
    if (word.isEmpty())
        return;
    if (FindWord(mWords, word, row) >= 0) {
        showError("The word " + word + " already exists.");
        return;
    }
    // The old word must go first: store rebuilds the list, after which the row number could mean
    // another word.
    if (!old.isEmpty())
        drop(row);
    store(word);
    refresh(row);
}

void frmDictionary::cmdDelete_Click() {
    const int row = currentRow();
    // Covers the placeholder row of an empty list, where drop would have no entry to take.
    if (TrimBlanks(mWords.value(row)).isEmpty())
        return;
    bool confirmed = false;
    {
        frmDele dele(this);
        dele.Display(kDictionaryHelpId);
        confirmed = dele.ReturnDelete();
    }
    if (!confirmed)
        return;
    drop(row);
    if (row >= mWords.size())
        grdMain->setFocus();
    // Deleting the last of five words, row 4, selects min(4, 3) = 3. Deleting the sole word gives
    // -1, which refresh raises to 0, the empty row.
    refresh(std::min(row, int(mWords.size()) - 1));
}

void frmDictionary::cmdHelp_Click() {
    SetHelpID(kDictionaryHelpId);
    grdMain->setFocus();
    ShowHelpTopic(kDictionaryHelpId);
}

// ---- the word list ------------------------------------------------------------------------------

void frmDictionary::store(const QString& word) {
    // Appends the word to mWords itself, then replaces the list with the result of
    // DictionaryWords, so row numbers taken earlier may no longer fit.
    mWords = DictionaryWords(mWords << word);
    m_added.insert(word);
    // A word is kept in one of the two sets at most, and its latest change decides which: deleted
    // and then added again, it counts as added.
    m_removed.remove(word);
    mListChanged = true;
}

// The row must exist, as takeAt does not check it. Both callers make sure by first finding a word
// there that is not blank.
void frmDictionary::drop(int row) {
    const QString word = mWords.takeAt(row);
    m_removed.insert(word);
    m_added.remove(word);
    mListChanged = true;
}

void frmDictionary::refresh(int selectRow) {
    m_model->refresh();
    // The model reports at least one row, so the upper bound is never below 0 and the index is
    // valid even for an empty list.
    const QModelIndex index = m_model->index(std::clamp(selectRow, 0, m_model->rowCount() - 1), 0);
    grdMain->setCurrentIndex(index);
    grdMain->scrollTo(index);
}

// Without a current cell the first row is taken, so Edit and Delete then act on row 0.
int frmDictionary::currentRow() const {
    const QModelIndex index = grdMain->currentIndex();
    return index.isValid() ? index.row() : 0;
}

void frmDictionary::showError(const QString& message) {
    frmMsgBox box(this);
    box.Display(message, "Dictionary Error", kDictionaryHelpId, false, false, false, false);
}
