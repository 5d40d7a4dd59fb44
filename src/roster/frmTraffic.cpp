/*
 * Fills a RegisterDesign with the citation query, columns, sort orders and prompts, and hands it
 * to the RegisterWindow constructor, built anew for each window.
 */
#include "roster/frmTraffic.h"

namespace {

constexpr int kTrafficHelpId = 4450;

RegisterDesign TrafficDesign() {
    RegisterDesign d{Register::Traffic, "frmTraffic", "Traffic", "TRAFFIC CITATIONS", kTrafficHelpId};
    // A complete statement, while initialSort is just the order list; both say newest first and
    // have to agree.
    d.recordSource = "select * from  TRAFFIC order by DATE Desc,TIME Desc;";
    d.initialSort = "traffic.date desc,traffic.time desc";
    d.columns = {{"DATE", "Date", 1100},       {"TIME", "Time", 700},          {"CIT_NO", "Citation #", 1400},
                 {"OFFENSE", "Offense", 2200}, {"LOCATION", "Location", 2200}, {"OFFICER", "Officer", 2000},
                 {"POINTS", "Points", 700}};
    // Seven orders for seven columns, matched by position. Date and time run backwards in the
    // first two; where they only settle ties, as under OFFENSE, they run forwards, the oldest
    // first.
    d.sortMap = {"TRAFFIC.DATE Desc, TRAFFIC.TIME Desc",
                 "TRAFFIC.TIME Desc, TRAFFIC.DATE Desc",
                 "TRAFFIC.CIT_NO",
                 "TRAFFIC.OFFENSE, TRAFFIC.DATE, TRAFFIC.TIME",
                 "TRAFFIC.LOCATION, TRAFFIC.DATE, TRAFFIC.TIME",
                 "TRAFFIC.OFFICER, TRAFFIC.DATE, TRAFFIC.TIME",
                 "TRAFFIC.POINTS, TRAFFIC.DATE, TRAFFIC.TIME"};
    d.find = {"Date:", kTrafficHelpId, "DATE", FindKind::Date, ""};
    d.search = {"Remarks:", kTrafficHelpId, "REMARKS", FindKind::Contains, ""};
    d.printChoice = "frmTrafficList";
    return d;
}

} // namespace

frmTraffic::frmTraffic(QWidget* parent) : RegisterWindow(TrafficDesign(), parent) {}
