#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class ICRDetailDialog;
class QCheckBox;
class QFrame;
class QLineEdit;
class QWidget;
class Recordset;

// One group of a suspect's description: check boxes (box number = index + 1) stored as a
// multi-choice code, either at most a number of them ticked or exactly one of them (a choice can
// then only move to another box), with an "Unknown" first box and an "Other:" last box with its
// text where the group has them.
//
// Ticking "Unknown" clears and disables the rest of the group (and so empties the Other text);
// unticking it enables them again, none ticked. The Other text is open only while "Other:" is
// ticked. A change that the group makes itself runs the same rules as a click.
struct DescriptionGroupSpec {
    QString name;    // "Hair": boxes "chkHair_<index>", Other text "txtHair", code column "Hair"
    QString heading; // "Hair"
    int frame;       // index of the frame "fraLook_<frame>"
    int left, top;   // of the frame on the panel, in twips
    int width;       // of the frame, in twips
    int atMost;      // 0: one of
    bool unknownBox; // the first box is "Unknown"
    bool otherBox;   // the last box is "Other:" with its text in <name>Other
    QStringList boxes;
    int subHeadingAt = -1; // a sub-heading "Uniform" stands above this box
};

class DescriptionGroup {
public:
    DescriptionGroup(ICRDetailDialog& dialog, QWidget* panel, const DescriptionGroupSpec& spec);

    QString column() const { return m_spec.name; }
    QString otherColumn() const { return m_spec.otherBox ? m_spec.name + "Other" : QString(); }
    QWidget* lastInput() const;
    void disableBoxes();

    // The frame's place on the panel, in pixels.
    QRect place() const;
    // How many pixels the frame lacks for its longest box caption to show whole at its font.
    int shortfall() const;
    // Widens the frame and its boxes by `wider` pixels and moves it right by `shift` pixels.
    void widen(int wider, int shift);

    // Ticks the boxes of a stored code read by its length within the group's maximum; a pair
    // that names no box is passed over. An empty code leaves the group as it is. The Other text
    // is shown when "Other:" is ticked.
    void Read(const Recordset& rs);
    // The code (Null when none is ticked) and the Other text (Null unless "Other:" is ticked and
    // the text is not empty).
    void Write(Recordset& rs) const;

private:
    int maximum() const { return m_spec.atMost > 0 ? m_spec.atMost : 1; }
    void click(int index);
    void setBox(int index, bool ticked);
    void showOther();

    DescriptionGroupSpec m_spec;
    QFrame* m_frame;
    QList<QCheckBox*> m_boxes;
    QLineEdit* m_other = nullptr;
};
