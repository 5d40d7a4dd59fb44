/*
 * Fills a RegisterDesign with the interview query, columns, sort orders and prompts, and hands it
 * to the RegisterWindow constructor, built anew for each window.
 */
#include "roster/frmInterview.h"

namespace {

constexpr int kInterviewHelpId = 4460;

RegisterDesign Design() {
    RegisterDesign d{Register::Interview, "frmInterview", "Interview", "FIELD INTERVIEWS", kInterviewHelpId};
    // The same newest-first order stands here and in initialSort; change both together.
    d.recordSource = "select * from INTERVW order by DATE Desc,TIME Desc;";
    d.initialSort = "intervw.date desc,intervw.time desc";
    d.columns = {{"DATE", "Date", 1100},
                 {"TIME", "Time", 700},
                 {"OFFICER", "Officer", 2200},
                 {"INTERVWAT", "Location", 2000},
                 {"SITUATION", "Situation", 3000}};
    // One order per column, at the same position: the third starts with OFFICER, the third column,
    // and settles ties by date and time.
    d.sortMap = {"INTERVW.DATE Desc, INTERVW.TIME Desc", "INTERVW.TIME Desc, INTERVW.DATE Desc",
                 "INTERVW.OFFICER, INTERVW.DATE, INTERVW.TIME", "INTERVW.INTERVWAT, INTERVW.DATE, INTERVW.TIME",
                 "INTERVW.SITUATION, INTERVW.DATE, INTERVW.TIME"};
    d.find = {"Interview Date:", kInterviewHelpId, "DATE", FindKind::Date, ""};
    d.search = {"Remarks:", kInterviewHelpId, "REMARKS", FindKind::Contains, ""};
    d.printChoice = "frmInterviewList";
    return d;
}

} // namespace

frmInterview::frmInterview(QWidget* parent) : RegisterWindow(Design(), parent) {}
