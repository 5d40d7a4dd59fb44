/*
 * Fills a RegisterDesign with the vehicle query, columns, sort orders and prompts, and hands it to
 * the RegisterWindow constructor, built anew for each window.
 */
#include "roster/frmVehicle.h"

namespace {

constexpr int kVehicleHelpId = 4430;

RegisterDesign VehicleDesign() {
    RegisterDesign d{Register::Vehicle, "frmVehicle", "Vechicle", "REGISTERED VEHICLES", kVehicleHelpId};
    d.recordSource = "select * from tblVEHICLE order by VehPlate;";
    d.initialSort = "tblvehicle.VehPlate";
    d.columns = {{"VehPlate", "Plate", 1200}, {"VehState", "State", 700}, {"VehMake", "Make", 1500},
                 {"VehModel", "Model", 1500}, {"VehYear", "Year", 700},   {"VehColor", "Color", 1100},
                 {"DECAL", "Decal", 1000},    {"EXPIRE", "Exp", 700},     {"VehVIN", "VIN", 2200}};
    // Nine orders for nine columns, matched by position: the fifth starts with VehYear, the fifth
    // column, then make and model. A column inserted in one list needs its entry at the same place
    // in the other.
    d.sortMap = {"TBLVEHICLE.VehPlate, TBLVEHICLE.VehState",
                 "TBLVEHICLE.VehState, TBLVEHICLE.VehPlate",
                 "TBLVEHICLE.VehMake, TBLVEHICLE.VehModel, TBLVEHICLE.VehYear",
                 "TBLVEHICLE.VehModel, TBLVEHICLE.VehMake, TBLVEHICLE.VehYear",
                 "TBLVEHICLE.VehYear, TBLVEHICLE.VehMake, TBLVEHICLE.VehModel",
                 "TBLVEHICLE.VehColor, TBLVEHICLE.VehMake, TBLVEHICLE.VehModel",
                 "TBLVEHICLE.DECAL, TBLVEHICLE.EXPIRE",
                 "TBLVEHICLE.EXPIRE, TBLVEHICLE.DECAL",
                 "TBLVEHICLE.VehVIN, TBLVEHICLE.VehPlate"};
    // The plate is looked up with Equal, the decal below with Contains.
    d.find = {"License Plate:", kVehicleHelpId, "VehPlate", FindKind::Equal, ""};
    // Has to follow the assignment above, which replaces the whole prompt and would discard a
    // value set earlier.
    d.find.firstOf = "VID";
    d.search = {"Decal:", kVehicleHelpId, "DECAL", FindKind::Contains, ""};
    d.printChoice = "frmVehicleList";
    return d;
}

} // namespace

frmVehicle::frmVehicle(QWidget* parent) : RegisterWindow(VehicleDesign(), parent) {}
