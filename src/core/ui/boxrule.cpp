/*
 * Holds a text box to a rule of length, characters and case while the user edits. On each edit
 * validate compares the new text with m_shown, the last text the box announced, to find the
 * inserted part; fitted filters and cuts that part, and the text around it is left alone.
 * SetBoxRule attaches the validator on first use and changes its rule afterwards.
 */
#include "core/ui/boxrule.h"
#include "core/ui/inputroutines.h"
#include "core/ui/textlimit.h"

#include <QComboBox>
#include <QLineEdit>

BoxRuleValidator::BoxRuleValidator(QLineEdit* box) : QValidator(box), m_box(box), m_shown(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text; });
}

BoxRuleValidator* BoxRuleValidator::Of(QLineEdit* box) {
    if (auto* rule = const_cast<BoxRuleValidator*>(Find(box)))
        return rule;
    auto* rule = new BoxRuleValidator(box);
    box->setValidator(rule);
    return rule;
}

// Null when the box has no validator or one of another class; Of then puts a new BoxRuleValidator
// in its place.
const BoxRuleValidator* BoxRuleValidator::Find(const QLineEdit* box) {
    return dynamic_cast<const BoxRuleValidator*>(box->validator());
}

void BoxRuleValidator::setRule(const BoxRule& rule) {
    m_rule = rule;
}

void BoxRuleValidator::setMaxLength(int maxLength) {
    m_rule.maxLength = maxLength;
    // A drop-down box shows its rows whole, however long; what is typed or pasted is cut.
    if (!qobject_cast<QComboBox*>(m_box->parentWidget()))
        m_box->setMaxLength(maxLength);
}

// The smaller of the rule's limit and the box's own; a rule limit of 0 leaves only the box's.
qsizetype BoxRuleValidator::maxLength() const {
    return m_rule.maxLength > 0 ? std::min(m_rule.maxLength, m_box->maxLength()) : m_box->maxLength();
}

void BoxRuleValidator::setCharacters(bool digitsOnly, const QString& allowed) {
    m_rule.digitsOnly = digitsOnly;
    m_rule.allowed = allowed;
}

void BoxRuleValidator::refuseBeyond(int maxLength, int helpId) {
    m_refuseBeyond = maxLength;
    m_helpId = helpId;
}

bool BoxRuleValidator::takes(QChar ch) const {
    return ch.unicode() >= 32 && ch.unicode() != 127 &&
           ICR_CheckGrd(0, 1, ch.unicode(), m_rule.digitsOnly, m_rule.allowed) != 0;
}

QString BoxRuleValidator::fitted(const QString& inserted, qsizetype room) const {
    // With a refusal limit the insertion is kept at full length, so that validate can refuse it
    // whole instead of cutting it.
    if (room < 0 || m_refuseBeyond > 0)
        room = inserted.size();
    QString taken;
    // Only as much of the text is looked at as the box can take.
    for (qsizetype i = 0; i < inserted.size() && taken.size() < room; ++i) {
        const QChar ch = m_rule.upperCase ? inserted.at(i).toUpper() : inserted.at(i);
        if (ch == '\r' || ch == '\n')
            break;
        if (takes(ch))
            taken += ch;
    }
    // Upper-casing a whole string can lengthen it, as "ß" becomes "SS", so the length is tested
    // again below.
    if (m_rule.upperCase)
        taken = taken.toUpper();
    if (taken.size() > room) {
        taken.truncate(room);
        // A character beyond 16 bits is kept whole or not at all.
        if (taken.back().isHighSurrogate())
            taken.chop(1);
    }
    return taken;
}

// With "abcd" shown, a limit of 5 and "XY" pasted in the middle, prefix and suffix are 2 each and
// the room is 1: "X" is taken, the box gets "abXcd" and the cursor goes to 3.
QValidator::State BoxRuleValidator::validate(QString& input, int& pos) const {
    // A text that the program put into the box leaves the box nothing to undo.
    if (!m_box->isUndoAvailable())
        return Acceptable;
    const qsizetype size = input.size(), shown = m_shown.size();
    qsizetype prefix = 0;
    while (prefix < size && prefix < shown && input.at(prefix) == m_shown.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bounds keep the suffix from overlapping the prefix: from "aa" to "aaa" the prefix is 2
    // and the suffix 0, so one "a" counts as inserted.
    while (suffix < size - prefix && suffix < shown - prefix &&
           input.at(size - 1 - suffix) == m_shown.at(shown - 1 - suffix))
        ++suffix;
    const QString inserted = input.mid(prefix, size - prefix - suffix);
    // Room is held at 0 when the rest already exceeds the limit, because fitted reads a negative
    // room as no limit.
    const QString taken = fitted(inserted, qMax(qsizetype(0), maxLength() - prefix - suffix));
    if (m_refuseBeyond > 0 && prefix + taken.size() + suffix > m_refuseBeyond) {
        // A single character too many is refused without a message.
        if (taken.size() > 1)
            TellPasteRefused(m_box, m_refuseBeyond, false, m_helpId);
        return Invalid;
    }
    if (taken != inserted) {
        input = input.left(prefix) + taken + input.right(suffix);
        pos = int(prefix + taken.size());
    }
    return Acceptable;
}

void SetBoxRule(QLineEdit* box, const BoxRule& rule) {
    BoxRuleValidator* validator = BoxRuleValidator::Of(box);
    validator->setRule(rule);
    // Without a length in the rule, the box keeps the maximum length it already has.
    if (rule.maxLength > 0)
        validator->setMaxLength(rule.maxLength);
}
