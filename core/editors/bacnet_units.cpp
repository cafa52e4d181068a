/*
 * Holds the BACnet engineering units the editors know and looks up a unit's code by its name. The
 * list is built once in a function-local static and returned by reference, and
 * engineering_unit_code scans it from the start.
 */
#include "core/editors/bacnet_units.h"

namespace mirvane {

// The static is built on the first call and lives until the program ends, so callers may keep the
// returned reference; C++ makes the first-call initialisation of a local static thread-safe.
const std::vector<EngineeringUnit>& bacnet_engineering_units()
{
    // The common subset of the BACnet engineering-units enumeration.
    static const std::vector<EngineeringUnit> units = {
        {2, "milliamperes"},
        {3, "amperes"},
        {4, "ohms"},
        {5, "volts"},
        {6, "kilovolts"},
        {9, "kilovolt-amperes"},
        {15, "power-factor"},
        {16, "joules"},
        {18, "watt-hours"},
        {19, "kilowatt-hours"},
        {27, "hertz"},
        {29, "percent-relative-humidity"},
        {30, "millimeters"},
        {31, "meters"},
        {37, "luxes"},
        {39, "kilograms"},
        {44, "kilograms-per-hour"},
        {47, "watts"},
        {48, "kilowatts"},
        {49, "megawatts"},
        {53, "pascals"},
        {54, "kilopascals"},
        {55, "bars"},
        {62, "degrees-celsius"},
        {63, "degrees-kelvin"},
        {64, "degrees-fahrenheit"},
        {71, "hours"},
        {72, "minutes"},
        {73, "seconds"},
        {74, "meters-per-second"},
        {75, "kilometers-per-hour"},
        {80, "cubic-meters"},
        {82, "liters"},
        {85, "cubic-meters-per-second"},
        {87, "liters-per-second"},
        {88, "liters-per-minute"},
        {90, "degrees-angular"},
        {95, "no-units"},
        {96, "parts-per-million"},
        {98, "percent"},
        {104, "revolutions-per-minute"},
    };
    return units;
}

// The match is exact and case-sensitive, with no trimming: "percent" gives 98, but "Percent" or "
// percent" give none. object_line trims the cell before calling.
std::optional<int> engineering_unit_code(std::string_view name)
{
    for (const EngineeringUnit& unit : bacnet_engineering_units())
        if (unit.name == name) return unit.code;
    return std::nullopt;
}

} // namespace mirvane
