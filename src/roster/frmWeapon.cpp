/*
 * Fills a RegisterDesign with the weapon query, columns, sort orders and prompts, and hands it to
 * the RegisterWindow constructor, built anew for each window.
 */
#include "roster/frmWeapon.h"

namespace {

constexpr int kWeaponHelpId = 4440;

RegisterDesign WeaponDesign() {
    RegisterDesign d{Register::Weapon, "frmWeapon", "Weapon", "REGISTERED WEAPONS", kWeaponHelpId};
    d.recordSource = "select * from WEAPONS order by REG_NO";
    d.initialSort = "weapons.REG_NO";
    d.columns = {{"REG_NO", "Registration #", 1800},
                 {"DATE", "Date", 1100},
                 {"DESCRIP", "Description", 2500},
                 {"SERIAL_NO", "Serial #", 2200}};
    // Four orders for four columns, matched by position: the last starts with SERIAL_NO, the last
    // column.
    d.sortMap = {"WEAPONS.REG_NO, WEAPONS.DATE", "WEAPONS.DATE, WEAPONS.REG_NO", "WEAPONS.DESCRIP, WEAPONS.SERIAL_NO",
                 "WEAPONS.SERIAL_NO, WEAPONS.DESCRIP"};
    d.find = {"Registration #:", kWeaponHelpId, "REG_NO", FindKind::Equal, ""};
    d.search = {"Description:", kWeaponHelpId, "DESCRIP", FindKind::Contains, ""};
    d.printChoice = "frmWeaponList";
    return d;
}

} // namespace

frmWeapon::frmWeapon(QWidget* parent) : RegisterWindow(WeaponDesign(), parent) {}
