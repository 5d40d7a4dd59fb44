/*
 * Measures the controls of a window and returns one readable line for each layout problem found,
 * so an empty list means none. Surfaces first splits the window into areas with coordinates of
 * their own, and Collect lists the controls on each. TextMisfits, ControlOverlaps and CrowdedTexts
 * go over these lists, comparing the size a text needs with its room, or rectangles with each
 * other. Grids are also examined apart, for drop-down rows, cut cells and headings made of labels.
 * GridHeadings carries heading widths from one call to the next, so the order of its calls
 * matters.
 */
#include "support/textfit.h"
#include "core/ui/childroom.h"

#include "core/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>
#include <QtMath>
#include <algorithm>
#include <optional>

namespace {

// A control without an object name is reported by its class, so that the message still leads to
// it.
QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The size a text takes in a font, line by line, with its access letter shown.
QSize TextSize(const QFont& font, QString text) {
    // Windows line ends become plain ones, so that the carriage return is not measured as a
    // character. The flag below leaves the access mark out: "&Save" is as wide as "Save".
    text.replace("\r\n", "\n");
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

// Where a label draws its text, in the label's own coordinates; empty for a label without text.
QRect DrawnText(const QLabel* label) {
    if (label->text().isEmpty())
        return {};
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A framed label keeps half an x's width from its frame on the side it aligns to.
    int indent = label->indent();
    // A negative indent means that none was set. With an x 7 pixels wide, a framed label then gets
    // 7 / 2 = 3 pixels, and a frameless one none.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
    if (label->alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (label->alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    QSize size;
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would be counted as text.
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        // The width must be set before the sizes are read, because it decides where the lines wrap
        // and so how high the text is.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // Rounded up, since a text 40.2 pixels wide touches a 41st pixel.
        size = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else if (label->wordWrap()) {
        size = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::TextShowMnemonic, label->text()).size();
    } else {
        size = TextSize(label->font(), label->text());
    }
    // The rectangle is not clipped to the room: a text too large for its label reaches beyond it,
    // and the callers can see that.
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
}

// A control whose children are parts of it rather than controls of their own.
bool IsCompound(const QWidget* w) {
    // Tables, lists and text boxes are scroll areas too, but their viewports and scroll bars are
    // their own parts. A plain QScrollArea is left out because it holds real controls.
    return (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w) || qobject_cast<const QMdiArea*>(w);
}

// The visible controls that stand on the surface of `surface` (a window, the contents of a scroll
// area or a pane), and the contents of the scroll areas and the panes among them, each a surface
// of its own.
void Collect(QWidget* surface, QWidget* w, QList<QWidget*>& controls, QList<QWidget*>& surfaces) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Visibility is asked relative to the surface, so controls count even while the window
        // itself is not shown. Child windows have a layout of their own and are skipped.
        if (!c || c->isWindow() || !c->isVisibleTo(surface))
            continue;
        // A panel of controls larger than its parent is a pane that the window scrolls inside it.
        if ((c->width() > w->width() || c->height() > w->height()) && !IsCompound(c) &&
            !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            // The pane is not listed as a control, since it would be reported for lying outside
            // its parent. Its children are judged in its own coordinates instead.
            surfaces.append(c);
            continue;
        }
        // Nested controls join the same flat list, so a button inside a group box can be compared
        // with one beside the box.
        controls.append(c);
        // The scroll area itself stays a control of this surface, while its contents, which may be
        // larger, become another.
        if (auto* scroll = qobject_cast<QScrollArea*>(c)) {
            if (scroll->widget() && scroll->widget()->isVisibleTo(scroll))
                surfaces.append(scroll->widget());
        } else if (!IsCompound(c)) {
            // The surface stays the same but the parent changes, so the size comparison above is
            // made with the direct parent.
            Collect(surface, c, controls, surfaces);
        }
    }
}

// The controls are compared in the coordinates of the root. The widgets belong to the window, so
// the lists hold good only while it keeps its children.
struct Surface {
    QWidget* root;
    QList<QWidget*> controls;
};

QList<Surface> Surfaces(QWidget* window) {
    QList<Surface> result;
    // Collect appends the surfaces it finds to this list, so panes within panes are reached in
    // later rounds. The loop ends because the widgets form a tree and are entered once.
    QList<QWidget*> pending = {window};
    while (!pending.isEmpty()) {
        QWidget* root = pending.takeFirst();
        Surface s{root, {}};
        Collect(root, root, s.controls, pending);
        result.append(s);
    }
    return result;
}

// Checks that compare widths alone pass 0 for both heights. Long texts are cut to 40 characters to
// keep the message readable.
QString Misfit(const QWidget* window, const QWidget* w, const QString& text, QSize need, QSize room) {
    return QString("%1.%2: needs %3 x %4 for \"%5\" in %6 x %7")
        .arg(NameOf(window), NameOf(w))
        .arg(need.width())
        .arg(need.height())
        .arg(text.left(40))
        .arg(room.width())
        .arg(room.height());
}

// An exact fit is no misfit: 50 x 15 fits into 50 x 15, but 51 x 15 does not. One side too large
// is enough.
bool Exceeds(QSize need, QSize room) {
    return need.width() > room.width() || need.height() > room.height();
}

void CheckHeadings(QWidget* window, QHeaderView* header, QStringList& misfits) {
    // A grid may hide its header or have no model yet; there are then no headings to measure.
    if (!header || !header->isVisible() || !header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString text = header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // A section of 80 pixels with a margin of 4 leaves 72 for the text. If it also carries a
        // sort mark of 16, the mark and one more margin take 20, which leaves 52.
        int width = header->sectionSize(i) - 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            width -= header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        const QSize room(width, header->height());
        const QSize need = TextSize(header->font(), text);
        if (Exceeds(need, room))
            misfits << Misfit(window, header->parentWidget(), "heading " + text, need, room);
    }
}

// A text box shows its text from the start and whole at its width (an empty masked box its blanks).
void CheckLineEdit(QWidget* window, QWidget* named, QLineEdit* box, QStringList& misfits) {
    // The displayed text is what gets painted: for a password box the masking characters, not the
    // password.
    const QString text = box->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(box);
    // Set by hand, because initFrom fills in only the general state of a widget. Without it the
    // style would not allow for the frame.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // The box keeps two pixels on either side of its text, and one for the cursor.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
                     margins.left() - margins.right() - 2 * 2;
    // With contents 100 pixels wide and no margins the room is 96. A text of 95 needs 96 with its
    // cursor and fits; a text of 96 does not.
    const int need = box->fontMetrics().horizontalAdvance(text) + 1;
    // With the cursor behind the start, a box too narrow may have scrolled to the end of its text,
    // which the message points out. The heights are not compared.
    if (need > room)
        misfits << Misfit(window, named, (box->cursorPosition() > 0 ? "(its end shown) " : "") + text,
                          QSize(need, 0), QSize(room, 0));
}

// A drop-down list shows its rows whole (a list of one column widens to its longest row by
// itself; a table of columns must be given the width of its columns), and a box that is not
// typed into shows its current row whole.
void CheckCombo(QWidget* window, QComboBox* combo, QStringList& misfits) {
    if (auto* table = qobject_cast<QTableView*>(combo->view())) {
        // Columns of 60 and 140 pixels in a frame of 1 need 202. The list is taken to be as wide
        // as the box or its own minimum width, whichever is more, so a minimum of 200 over a box
        // of 120 is too narrow.
        const int need = table->horizontalHeader()->length() + 2 * table->frameWidth();
        const int room = std::max(table->minimumWidth(), combo->width());
        if (need > room)
            misfits << Misfit(window, combo, "drop-down rows", QSize(need, 0), QSize(room, 0));
    }
    if (combo->isEditable()) {
        // The text stands in the inner line edit, but the report names the drop-down box, which is
        // what a reader can find in the window.
        CheckLineEdit(window, combo, combo->lineEdit(), misfits);
        return;
    }
    if (combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // One pixel on either side of the field is kept free, so a field of 82 pixels offers 80.
    const QSize room(field.width() - 2, field.height());
    const QSize need = TextSize(combo->font(), combo->currentText());
    if (Exceeds(need, room))
        misfits << Misfit(window, combo, combo->currentText(), need, room);
}

// The text of a control and the room it has for it; nothing for a control without a text.
std::optional<std::pair<QSize, QRect>> NeedAndRoom(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A wrapped text has no single width. Its longest word must fit across, because wrapping
        // goes between words, and the height follows from the width the label has now.
        if (label->wordWrap()) {
            // Each word fits the width, and the lines the height.
            int word = 0;
            const QFontMetrics metrics(label->font());
            for (const QString& w : label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                word = std::max(word, metrics.horizontalAdvance(w));
            // heightForWidth includes the label's margin above and below, which the room already
            // leaves out; it is taken off here so as not to count twice.
            return std::pair{QSize(word, label->heightForWidth(label->width()) - 2 * margin), room};
        }
        // Marked-up text is laid out as a document, because measuring its source would count the
        // tags as letters.
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            return std::pair{document.size().toSize(), room};
        }
        return std::pair{TextSize(label->font(), label->text()), room};
    }
    QStyleOptionButton option;
    // Gives the option the widget's rectangle and state, from which the style works out the
    // contents below.
    option.initFrom(w);
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QSize need = TextSize(button->font(), button->text());
        // The icon stands beside the text: 40 x 15 with an icon of 16 x 16 needs 40 + 16 + 4 = 60
        // across and 16 in height.
        if (!button->icon().isNull())
            need = QSize(need.width() + button->iconSize().width() + 4,
                         std::max(need.height(), button->iconSize().height()));
        return std::pair{need, w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w)};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (check->text().isEmpty())
            return std::nullopt;
        // The contents rectangle leaves out the box that is ticked, so the text is compared with
        // what remains beside it.
        return std::pair{TextSize(check->font(), check->text()),
                         w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w)};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (radio->text().isEmpty())
            return std::nullopt;
        return std::pair{TextSize(radio->font(), radio->text()),
                         w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w)};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return std::nullopt;
        // The title is compared with the whole group box and given 16 pixels more, so a title of
        // 84 needs a box 100 wide.
        return std::pair{TextSize(group->font(), group->title()) + QSize(16, 0), group->rect()};
    }
    // Text boxes and drop-down boxes end here as well; they have checks of their own.
    return std::nullopt;
}

QString TextOf(QWidget* w) {
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    // Read as a property, so that labels and buttons need no separate cases. A widget without such
    // a property gives an empty text.
    return w->property("text").toString();
}

} // namespace

// Checks first that a control lies within its parent, then that its text fits. The two are
// independent, so one control can give several lines.
QStringList TextMisfits(QWidget* window) {
    QStringList misfits;
    for (const Surface& surface : Surfaces(window)) {
        for (QWidget* w : surface.controls) {
            QWidget* parent = w->parentWidget();
            const QRect room = ChildRoom(parent);
            // Both rectangles are in the parent's coordinates, so nothing is mapped here.
            if (!room.contains(w->geometry()))
                misfits << QString("%1.%2: lies at %4,%5 %6 x %7 outside its parent %3, inside %8,%9 %10 x %11")
                               .arg(NameOf(window), NameOf(w), NameOf(parent))
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->width())
                               .arg(w->height())
                               .arg(room.x())
                               .arg(room.y())
                               .arg(room.width())
                               .arg(room.height());
            if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(window, combo, misfits);
            // The inner line edit of a drop-down box does not come by here, because Collect does
            // not enter compound controls; its text is thus not reported twice.
            if (auto* box = qobject_cast<QLineEdit*>(w))
                CheckLineEdit(window, box, box, misfits);
            if (auto* table = qobject_cast<QTableView*>(w))
                CheckHeadings(window, table->horizontalHeader(), misfits);
            if (auto* tree = qobject_cast<QTreeView*>(w))
                CheckHeadings(window, tree->header(), misfits);
            // Controls without a text give no value and are passed over.
            if (const auto fit = NeedAndRoom(w); fit && Exceeds(fit->first, fit->second.size()))
                misfits << Misfit(window, w, TextOf(w), fit->first, fit->second.size());
        }
    }
    return misfits;
}

QStringList DropDownMisfits(QComboBox* combo) {
    QStringList misfits;
    QAbstractItemView* view = combo->view();
    // The room is the viewport's width at the time of the call, so the answer holds for the list
    // as it is laid out then.
    const int room = view->viewport()->width();
    if (auto* table = qobject_cast<QTableView*>(view)) {
        if (table->horizontalHeader()->length() > room)
            misfits << Misfit(combo->window(), combo, "drop-down rows", QSize(table->horizontalHeader()->length(), 0),
                              QSize(room, 0));
        // A table is judged by the total width of its columns; its rows are not measured one by
        // one.
        return misfits;
    }
    // An item keeps the focus margin and one pixel more on either side of its text: with a focus
    // margin of 2, that is 2 * (2 + 1) = 6 pixels in all.
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int row = 0; row < combo->count(); ++row) {
        const QString text = combo->itemText(row);
        const int need = view->fontMetrics().horizontalAdvance(text) + margin;
        if (need > room)
            misfits << Misfit(combo->window(), combo, "drop-down row " + text, QSize(need, 0), QSize(room, 0));
    }
    return misfits;
}

QStringList ControlOverlaps(QWidget* window) {
    QStringList overlaps;
    for (const Surface& surface : Surfaces(window)) {
        QList<QRect> rects;
        // Controls may have different parents, so their positions are brought to the surface's
        // coordinates before they are compared.
        for (QWidget* w : surface.controls)
            rects.append(QRect(w->mapTo(surface.root, QPoint(0, 0)), w->size()));
        for (qsizetype i = 0; i < surface.controls.size(); ++i) {
            // Starting behind i compares a pair once, so an overlap is reported once and no
            // control is compared with itself.
            for (qsizetype j = i + 1; j < surface.controls.size(); ++j) {
                const QRect a = rects[i], b = rects[j];
                // Neighbours that merely touch do not intersect: 50 pixels from 0 and the next
                // from 50 share none, while a start at 49 shares one column. A control wholly
                // inside another, as in a group box, is accepted.
                if (!a.intersects(b) || a.contains(b) || b.contains(a))
                    continue;
                QWidget* u = surface.controls[i];
                QWidget* v = surface.controls[j];
                if (u->isAncestorOf(v) || v->isAncestorOf(u))
                    continue; // reported as lying outside its parent
                if (qobject_cast<QScrollBar*>(u) || qobject_cast<QScrollBar*>(v))
                    continue; // a scroll bar stands over the pane it scrolls
                overlaps << QString("%1: %2 and %3 overlap").arg(NameOf(window), NameOf(u), NameOf(v));
            }
        }
    }
    return overlaps;
}

namespace {

// What a control shows on its surface: a label its text (or its frame), another control its outline.
QRect Shown(QWidget* w, QWidget* surface) {
    QRect shown = w->rect();
    // A frameless label's empty part cannot be seen, so only its text counts. A label without text
    // gives an empty rectangle, which the callers skip.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->frameShape() == QFrame::NoFrame)
        shown = DrawnText(label);
    return shown.isEmpty() ? shown : shown.translated(w->mapTo(surface, QPoint()));
}

// Grids, group boxes and panels may fill their surface to the edge, so they are not held to the
// distance.
bool KeepsToItsEdges(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace

QStringList CrowdedTexts(QWidget* window) {
    // The fewest pixels between a text and a control next to it, or the edge of its window.
    constexpr int kGap = 2;
    QStringList crowded;
    for (const Surface& surface : Surfaces(window)) {
        // On a surface 200 pixels wide this runs from 2 to 197, which leaves two pixels free on
        // either side.
        const QRect inside = surface.root->rect().adjusted(kGap, kGap, -kGap, -kGap);
        for (QWidget* w : surface.controls) {
            const QRect shown = Shown(w, surface.root);
            if (shown.isEmpty() || !KeepsToItsEdges(w))
                continue;
            if (!inside.contains(shown))
                crowded
                    << QString("%1.%2: touches the edge of %3").arg(NameOf(window), NameOf(w), NameOf(surface.root));
            auto* label = qobject_cast<QLabel*>(w);
            // Other controls have an outline that parts them from their neighbours, so the
            // distance is measured from frameless labels alone.
            if (!label || label->frameShape() != QFrame::NoFrame)
                continue;
            for (QWidget* next : surface.controls) {
                // A parent surrounds the label and would seem to run into it. Scroll bars stand
                // over the pane they scroll.
                if (next == w || next->isAncestorOf(w) || w->isAncestorOf(next) || qobject_cast<QScrollBar*>(next))
                    continue;
                const QRect other = Shown(next, surface.root);
                // Only what stands on the text's line, to its right.
                if (other.isEmpty() || other.top() > shown.bottom() || other.bottom() < shown.top() ||
                    other.left() <= shown.left())
                    continue;
                // Two texts closer than a space read as one.
                const bool text =
                    qobject_cast<QLabel*>(next) && qobject_cast<QLabel*>(next)->frameShape() == QFrame::NoFrame;
                // With a space 4 pixels wide, two labels need 4 pixels between them, but a label
                // and a button need 2.
                const int gap = text ? std::max(kGap, label->fontMetrics().horizontalAdvance(' ')) : kGap;
                // The right edge is the last pixel inside, hence the 1: a text ending at 49 and a
                // control starting at 52 are 2 pixels apart. A negative distance means that they
                // overlap.
                if (other.left() - shown.right() - 1 < gap)
                    crowded << QString("%1.%2: the text \"%3\" runs into %4 (%5 px apart)")
                                   .arg(NameOf(window), NameOf(w), TextOf(w).left(40), NameOf(next))
                                   .arg(other.left() - shown.right() - 1);
            }
        }
    }
    return crowded;
}

// The three checks run independently, so the same control may be named by more than one.
QStringList LayoutFaults(QWidget* window) {
    return TextMisfits(window) + ControlOverlaps(window) + CrowdedTexts(window);
}

namespace {

// The labels that stand as the column headings of a grid that hides its own: those whose bottom
// lies within a line above the grid, over its width.
QList<QLabel*> HeadingLabels(QTableView* grid) {
    QWidget* window = grid->window();
    const int top = grid->mapTo(window, QPoint()).y();
    // The left edge is the viewport's, not the grid's, because the columns begin there, after the
    // frame and any row header.
    const int left = grid->viewport()->mapTo(window, QPoint()).x();
    QList<QLabel*> headings;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // The search also goes into child windows, whose labels stand over something else.
        if (label->window() != window || label->text().isEmpty())
            continue;
        const QRect at(label->mapTo(window, QPoint()), label->size());
        // For a grid starting at 100 and a font 15 pixels high, the label's bottom must lie from
        // 85 to 99. Across, it is enough that the label reaches over part of the viewport.
        if (at.bottom() < top && at.bottom() >= top - label->fontMetrics().height() && at.right() >= left &&
            at.left() < left + grid->viewport()->width())
            headings << label;
    }
    return headings;
}

} // namespace

// Compares the labels over a grid with the columns in view at the moment. Call it again after the
// grid is scrolled: the widths learnt from columns wholly in view then decide whether a column
// partly in view must have a heading.
QStringList GridHeadings::misfits() {
    QStringList misfits;
    QTableView* grid = m_grid;
    // A grid that shows its own header needs no labels over it.
    if (!grid->horizontalHeader()->isHidden())
        return misfits;
    QWidget* window = grid->window();
    const int gridLeft = grid->mapTo(window, QPoint()).x();
    const int viewLeft = grid->viewport()->mapTo(window, QPoint()).x();
    const int viewRight = viewLeft + grid->viewport()->width();
    struct Heading {
        QRect text;
        int width;
    };
    QList<Heading> shown;
    for (QLabel* label : HeadingLabels(grid)) {
        // A label that is hidden, perhaps because its column is scrolled away, does not count as a
        // heading.
        if (!label->isVisibleTo(window))
            continue;
        // A spaced heading line's blanks show nothing.
        QRect text = DrawnText(label).translated(label->mapTo(window, QPoint()));
        const QString words = label->text();
        const QFontMetrics metrics(label->font());
        if (!label->wordWrap() && !words.contains('\n') && (label->alignment() & Qt::AlignLeft)) {
            // For "   Name" with spaces of 3 pixels, the text starts 9 pixels further right and is
            // as wide as "Name". A text of nothing but blanks has no first letter; the search
            // gives -1, which becomes 0, and the width ends up as 0.
            const qsizetype start = std::max<qsizetype>(0, words.indexOf(QRegularExpression("\\S")));
            text.setLeft(text.left() + metrics.horizontalAdvance(words.left(start)));
            text.setWidth(metrics.horizontalAdvance(words.mid(start).trimmed()));
        }
        // The text tells which column the heading stands over, while the label's full width is
        // kept as the room the heading takes up.
        shown << Heading{text, label->width()};
        if (text.left() < gridLeft || text.right() >= gridLeft + grid->width())
            misfits << QString("%1: the heading \"%2\" stands at %3 to %4, beside the grid at %5 to %6")
                           .arg(NameOf(grid), words.trimmed().left(40))
                           .arg(text.left())
                           .arg(text.right() + 1)
                           .arg(gridLeft)
                           .arg(gridLeft + grid->width());
    }
    // Null for a plain table view, which has no button columns to leave out.
    auto* dataGrid = qobject_cast<DataGrid*>(grid);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0 || (dataGrid && dataGrid->isButton(column)))
            continue;
        // The position is negative once a column is scrolled out to the left. With the view from
        // 100 to 300, a column of 80 at -30 starts at 70 and ends at 150, so 100 to 150 is in
        // view.
        const int start = viewLeft + grid->columnViewportPosition(column);
        const int from = std::max(start, viewLeft);
        const int to = std::min(start + grid->columnWidth(column), viewRight);
        int widest = 0;
        for (const Heading& heading : shown) {
            // The end of the column is the first pixel behind it, while the text's right edge is
            // its last pixel, hence the two different comparisons.
            if (heading.text.left() < to && heading.text.right() >= from)
                widest = std::max(widest, heading.width);
        }
        const bool whole = from == start && to == start + grid->columnWidth(column);
        // Learnt only from a column wholly in view, and only ever raised, so a narrower heading in
        // a later call does not lower what is expected.
        if (whole && widest > 0)
            m_headingWidths[column] = std::max(m_headingWidths.value(column), widest);
        // A column wholly in view must have a heading. One partly in view must have it only if its
        // known heading would fit: with a width of 40 learnt earlier, 50 pixels in view are enough
        // and 30 are not. A column out of view has no positive width here and is not due.
        const bool due = whole || (m_headingWidths.contains(column) && to - from >= m_headingWidths[column]);
        if (due && widest == 0)
            misfits << QString("%1: the column \"%2\" in view at %3 to %4 has no heading over it")
                           .arg(NameOf(grid), grid->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(from)
                           .arg(to);
    }
    return misfits;
}

QStringList CutCells(const QTableView* grid) {
    QStringList cut;
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    // Goes through the whole model, so rows scrolled out of view are measured too.
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            // Lines are measured one by one, because the width of a cell is set by its longest
            // line and not by their sum. A cell with two lines too long is listed twice.
            for (const QString& line : grid->model()->index(row, column).data().toString().split('\n')) {
                if (grid->fontMetrics().horizontalAdvance(line) + margin > grid->columnWidth(column))
                    cut << grid->objectName() + ": \"" + line + "\"";
            }
        }
    }
    return cut;
}
