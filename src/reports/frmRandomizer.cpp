/*
 * Draws a random schedule of events from the ranges typed into the window and prints it page by
 * page. The constructor lays out the boxes and ties a check to each date and time box, and
 * ReadDefault fills them with a usable set of values. BuildReport hands the boxes' texts to
 * DrawSchedule, keeps the result in m_schedule and cuts its text into m_pages. PrintPage and
 * PrintContents only read those pages, so paging back and forth does not draw again.
 */
#include "reports/frmRandomizer.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/twips.h"
#include "print/PrintTarget.h"
#include "print/TextReport.h"
#include "print/frmPrintPreview.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

const ICRReportDesign kRandomizerDesign{"frmRandomizer", "Randomizer", "Randomizer", 5600, 32, 5600, {6480, 4920}};

QLabel* RandomizerMakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(285));
    return label;
}

} // namespace

frmRandomizer::frmRandomizer(QWidget* parent) : ICRReportWindow(kRandomizerDesign, parent) {
    RandomizerMakeLabel(picAdd, "Label1", "This report function will print a schedule of events, ", 240, 120, 6000);
    RandomizerMakeLabel(picAdd, "Label2", "randomized across the date and time ranges below.", 240, 405, 6000);
    const auto box = [this](const QString& name, int left, int top, int width) {
        auto* b = new QLineEdit(picAdd);
        b->setObjectName(name);
        b->setGeometry(Twips(left), Twips(top), Twips(width), Twips(285));
        InputBox(b);
        return b;
    };
    RandomizerMakeLabel(picAdd, "Label3", "Report title:", 240, 900, 1800);
    // The indexes of txtMar do not follow the screen: 4 is the title, 0 the number of events, 1
    // its plus or minus, and 2 and 3 the ends of the other range. ReadDefault and BuildReport rely
    // on this numbering.
    txtMar[4] = box("txtMar_4", 2160, 900, 4080);
    RandomizerMakeLabel(picAdd, "Label4", "Number of events:", 240, 1380, 1800);
    txtMar[0] = box("txtMar_0", 2160, 1380, 720);
    RandomizerMakeLabel(picAdd, "Label5", "+/-", 3000, 1380, 360);
    txtMar[1] = box("txtMar_1", 3480, 1380, 720);
    RandomizerMakeLabel(picAdd, "Label6", "Date range", 240, 1860, 1800);
    RandomizerMakeLabel(picAdd, "Label7", "Time restriction:", 240, 2340, 1800);
    // Boxes 0 and 1 are the first and last date, 2 and 3 the first and last time. Even indexes go
    // left and odd ones right, so box 3 lands at 3840, 2295. txtICR1_Validate depends on the same
    // numbering.
    for (int i = 0; i < 4; ++i) {
        const int left = i % 2 == 0 ? 2160 : 3840;
        const int top = i < 2 ? 1815 : 2295;
        SSPanel2[i] = new QFrame(picAdd);
        SSPanel2[i]->setObjectName(QString("SSPanel2_%1").arg(i));
        SSPanel2[i]->setFrameShape(QFrame::Panel);
        SSPanel2[i]->setFrameShadow(QFrame::Sunken);
        SSPanel2[i]->setGeometry(Twips(left), Twips(top), Twips(1335), Twips(375));
        txtICR1[i] = new QLineEdit(SSPanel2[i]);
        txtICR1[i]->setObjectName(QString("txtICR1_%1").arg(i));
        txtICR1[i]->setGeometry(Twips(45), Twips(45), Twips(1245), Twips(285));
        InputBox(txtICR1[i]);
        if (i < 2)
            SetDateMask(txtICR1[i]);
        else
            SetTimeMask(txtICR1[i]);
        // The index is captured by value, because the check runs long after the loop variable is
        // gone.
        FieldCheck::Install(txtICR1[i], [this, i] { return txtICR1_Validate(i); });
        // One dash for each pair, placed after its left box: i = 0 makes Label8 and i = 2 makes
        // Label9. The extra 45 matches the inset of the edit box within its panel, so the dash
        // lines up with the text.
        if (i % 2 == 0)
            RandomizerMakeLabel(picAdd, QString("Label%1").arg(8 + i / 2), "-", 3600, top + 45, 120);
    }
    RandomizerMakeLabel(picAdd, "Label10", "Other variable range:", 180, 2820, 1980);
    txtMar[2] = box("txtMar_2", 2160, 2820, 1335);
    RandomizerMakeLabel(picAdd, "Label11", "-", 3600, 2820, 120);
    txtMar[3] = box("txtMar_3", 3840, 2820, 1335);
    Load(3780);
}

void frmRandomizer::ReadDefault() {
    Guarded(tag("ReadDefault"), [this] {
        txtMar[4]->setText("Randomized Schedule");
        txtMar[0]->setText("30");
        txtMar[1]->setText("10");
        const QDate today = Clock::today();
        // The default period starts tomorrow and covers 30 days, both ends included: on 1 June it
        // runs from 2 June to 1 July.
        txtICR1[0]->setText(FormatNew(DateToStored(today.addDays(1)), gDateFormat));
        txtICR1[1]->setText(FormatNew(DateToStored(today.addDays(30)), gDateFormat));
        txtICR1[2]->setText("0000");
        txtICR1[3]->setText("2359");
        txtMar[2]->setText("0");
        txtMar[3]->setText("9");
    });
}

// Only shows the message. The caller clears the box where that is wanted and returns with the
// field still invalid.
void frmRandomizer::refuse(const QString& message) {
    frmMsgBox notice;
    notice.Display(message, "Date Error", design().helpId, false, false, false, false);
}

bool frmRandomizer::txtICR1_Validate(int index) {
    // Stays false until a path has passed its checks, so an early return, or an error that ends
    // the guarded block, counts as invalid.
    bool valid = false;
    Guarded(tag("txtICR1_Validate"), [&] {
        QLineEdit* box = txtICR1[index];
        const QString text = ICR_Trim(MaskedText(box));
        if (index < 2) {
            if (!ICR_DateCheckLong(text))
                return;
            if (text.isEmpty()) {
                refuse("Date must not be blank.");
                return;
            }
            box->setText(FormatNew(text, gDateFormat));
            const QString first = ICR_Trim(MaskedText(txtICR1[0]));
            // The order is tested from the end box, and only once the start box holds a real date;
            // equal dates pass. The formatted text is already in the box by now, so a refused date
            // has to be cleared again.
            if (index == 1 && !first.isEmpty() && IsDate(first) && DateValue(first) > DateValue(text)) {
                box->clear();
                refuse("End date must be greater than or equal to Start date.");
                return;
            }
            valid = true;
            return;
        }
        if (text.isEmpty()) {
            refuse("Time must not be blank.");
            return;
        }
        // The partner of the box being checked: the end time for box 2, the start time for box 3.
        const QString other = ICR_Trim(MaskedText(txtICR1[index == 2 ? 3 : 2]));
        if (index == 3 && other.isEmpty()) {
            valid = true;
            return;
        }
        const QString time = ICR_IsTime(text);
        // The text \"9999\" is the answer for something that is not a time. The box then keeps
        // what was typed, and the field stays invalid.
        if (time == "9999")
            return;
        box->setText(time);
        // Equal times pass, but the range cannot run over midnight: 2200 to 0600 is refused
        // whichever of the two boxes is checked last.
        if (index == 2 && !other.isEmpty() && GetMinute(time) > GetMinute(other)) {
            box->clear();
            refuse("Start time must be smaller than or equal to End time.");
            return;
        }
        if (index == 3 && GetMinute(other) > GetMinute(time)) {
            box->clear();
            refuse("End time must be greater than or equal to Start time.");
            return;
        }
        valid = true;
    });
    return valid;
}

bool frmRandomizer::BuildReport() {
    m_pages.clear();
    // The values are matched by position, so their order must follow the members of ScheduleInput:
    // title, number, plus or minus, the two dates, the two times, then the other range. Dates and
    // times are read through MaskedText because their boxes carry an input mask.
    const ScheduleInput input{txtMar[4]->text(),      txtMar[0]->text(),      txtMar[1]->text(),
                              MaskedText(txtICR1[0]), MaskedText(txtICR1[1]), MaskedText(txtICR1[2]),
                              MaskedText(txtICR1[3]), txtMar[2]->text(),      txtMar[3]->text()};
    // The draw is made once for each build and kept, since pages are printed in separate calls and
    // must all come from the same set of events.
    m_schedule = DrawSchedule(input, gSiteName, Clock::today());
    // Pages are cut where the printing wraps, so that none holds more lines than a page prints.
    m_pages = SplitToPage(m_schedule.text, kScheduleWidth, kScheduleLinesPerPage, true);
    return true;
}

void frmRandomizer::PrintPage(int nPage1, int) {
    Guarded(tag("PrintRandomizer"), [&] {
        gFrameWidth = 165;
        gFrameHeight = 245;
        // The target is tested before use, so without one, or when gPrinting is off, the
        // background mode is left as it is.
        if (gPrinting && gPrintTarget)
            gBkModeResult = gPrintTarget->SetBkMode(PrintTarget::TransparentText);
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetFont("Courier New", 11, true);
        gCharWidth = 2.5f;
        gLineHeight = 3.5f;
        // Runs while the total is still zero, normally on the first page shown; the next page is
        // offered only if there is one.
        if (gTotalPages == 0) {
            gTotalPages = int(m_pages.size());
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        PrintContents(nPage1);
    });
}

void frmRandomizer::PrintContents(int nPage) {
    Guarded(tag("PrintContents"), [&] {
        gLinesPerPage = kScheduleLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        // A page number outside 1 to the size of the list prints no text, though the label above
        // has already been set to it.
        if (nPage >= 1 && nPage <= m_pages.size())
            PrintMulString(m_pages[nPage - 1], gOffsetX, gOffsetY, kScheduleWidth, 1);
    });
}
