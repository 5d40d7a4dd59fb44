#include "support/textfit.h"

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
#include <QStyleOptionFrame>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>
#include <optional>

namespace {

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The size a text takes in a font, line by line, with its access letter shown.
QSize TextSize(const QFont& font, QString text) {
    text.replace("\r\n", "\n");
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

// A control whose children are parts of it rather than controls of their own.
bool IsCompound(const QWidget* w) {
    return (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w) || qobject_cast<const QMdiArea*>(w);
}

// The visible controls that stand on the surface of `surface` (a window, or the contents of a
// scroll area), and the contents of the scroll areas among them, each a surface of its own.
void Collect(QWidget* surface, QWidget* w, QList<QWidget*>& controls, QList<QWidget*>& surfaces) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(surface))
            continue;
        controls.append(c);
        if (auto* scroll = qobject_cast<QScrollArea*>(c)) {
            if (scroll->widget() && scroll->widget()->isVisibleTo(scroll))
                surfaces.append(scroll->widget());
        } else if (!IsCompound(c)) {
            Collect(surface, c, controls, surfaces);
        }
    }
}

struct Surface {
    QWidget* root;
    QList<QWidget*> controls;
};

QList<Surface> Surfaces(QWidget* window) {
    QList<Surface> result;
    QList<QWidget*> pending = {window};
    while (!pending.isEmpty()) {
        QWidget* root = pending.takeFirst();
        Surface s{root, {}};
        Collect(root, root, s.controls, pending);
        result.append(s);
    }
    return result;
}

QString Misfit(const QWidget* window, const QWidget* w, const QString& text, QSize need, QSize room) {
    return QString("%1.%2: needs %3 x %4 for \"%5\" in %6 x %7")
        .arg(NameOf(window), NameOf(w))
        .arg(need.width())
        .arg(need.height())
        .arg(text.left(40))
        .arg(room.width())
        .arg(room.height());
}

bool Exceeds(QSize need, QSize room) {
    return need.width() > room.width() || need.height() > room.height();
}

void CheckHeadings(QWidget* window, QHeaderView* header, QStringList& misfits) {
    if (!header || !header->isVisible() || !header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString text = header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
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
    const QString text = box->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // The box keeps two pixels on either side of its text, and one for the cursor.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
                     margins.left() - margins.right() - 2 * 2;
    const int need = box->fontMetrics().horizontalAdvance(text) + 1;
    if (need > room)
        misfits << Misfit(window, named, (box->cursorPosition() > 0 ? "(its end shown) " : "") + text,
                          QSize(need, 0), QSize(room, 0));
}

// A drop-down list shows its rows whole (a list of one column widens to its longest row by
// itself; a table of columns must be given the width of its columns), and a box that is not
// typed into shows its current row whole.
void CheckCombo(QWidget* window, QComboBox* combo, QStringList& misfits) {
    if (auto* table = qobject_cast<QTableView*>(combo->view())) {
        const int need = table->horizontalHeader()->length() + 2 * table->frameWidth();
        const int room = std::max(table->minimumWidth(), combo->width());
        if (need > room)
            misfits << Misfit(window, combo, "drop-down rows", QSize(need, 0), QSize(room, 0));
    }
    if (combo->isEditable()) {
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
        if (label->wordWrap()) {
            // Each word fits the width, and the lines the height.
            int word = 0;
            const QFontMetrics metrics(label->font());
            for (const QString& w : label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                word = std::max(word, metrics.horizontalAdvance(w));
            return std::pair{QSize(word, label->heightForWidth(label->width()) - 2 * margin), room};
        }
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
    option.initFrom(w);
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QSize need = TextSize(button->font(), button->text());
        if (!button->icon().isNull())
            need = QSize(need.width() + button->iconSize().width() + 4,
                         std::max(need.height(), button->iconSize().height()));
        return std::pair{need, w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w)};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (check->text().isEmpty())
            return std::nullopt;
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
        return std::pair{TextSize(group->font(), group->title()) + QSize(16, 0), group->rect()};
    }
    return std::nullopt;
}

QString TextOf(QWidget* w) {
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return w->property("text").toString();
}

} // namespace

QStringList TextMisfits(QWidget* window) {
    QStringList misfits;
    for (const Surface& surface : Surfaces(window)) {
        for (QWidget* w : surface.controls) {
            QWidget* parent = w->parentWidget();
            // A pane larger than its parent is scrolled inside it.
            const bool pane = w->width() > parent->width() || w->height() > parent->height();
            if (!pane && !parent->rect().contains(w->geometry()))
                misfits << QString("%1.%2: lies outside its parent %3").arg(NameOf(window), NameOf(w), NameOf(parent));
            if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(window, combo, misfits);
            if (auto* box = qobject_cast<QLineEdit*>(w))
                CheckLineEdit(window, box, box, misfits);
            if (auto* table = qobject_cast<QTableView*>(w))
                CheckHeadings(window, table->horizontalHeader(), misfits);
            if (auto* tree = qobject_cast<QTreeView*>(w))
                CheckHeadings(window, tree->header(), misfits);
            if (const auto fit = NeedAndRoom(w); fit && Exceeds(fit->first, fit->second.size()))
                misfits << Misfit(window, w, TextOf(w), fit->first, fit->second.size());
        }
    }
    return misfits;
}

QStringList DropDownMisfits(QComboBox* combo) {
    QStringList misfits;
    QAbstractItemView* view = combo->view();
    const int room = view->viewport()->width();
    if (auto* table = qobject_cast<QTableView*>(view)) {
        if (table->horizontalHeader()->length() > room)
            misfits << Misfit(combo->window(), combo, "drop-down rows", QSize(table->horizontalHeader()->length(), 0),
                              QSize(room, 0));
        return misfits;
    }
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
        for (QWidget* w : surface.controls)
            rects.append(QRect(w->mapTo(surface.root, QPoint(0, 0)), w->size()));
        for (qsizetype i = 0; i < surface.controls.size(); ++i) {
            for (qsizetype j = i + 1; j < surface.controls.size(); ++j) {
                const QRect a = rects[i], b = rects[j];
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

QStringList LayoutFaults(QWidget* window) {
    return TextMisfits(window) + ControlOverlaps(window);
}

QStringList CutCells(const QTableView* grid) {
    QStringList cut;
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            for (const QString& line : grid->model()->index(row, column).data().toString().split('\n')) {
                if (grid->fontMetrics().horizontalAdvance(line) + margin > grid->columnWidth(column))
                    cut << grid->objectName() + ": \"" + line + "\"";
            }
        }
    }
    return cut;
}
