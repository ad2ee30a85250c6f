// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuelio's backups and sync files: sections "## Vehicle", "## Log", ...; the
// fill-ups are the "## Log" rows. The units come from the Log's header
// ("Odo (mi)", "Fuel (us gallons)") and from the Vehicle row's codes; in a
// car with two tanks each row's TankNumber picks its tank's unit.
#include "csv/import_layout.h"

namespace kelvo {

using M = ColumnMeaning;

const ImportLayout kFuelioLayout{
    .name = "Fuelio",
    .sections = {"log"},
    .marks = {{"data", "odo", "fuel"}, {"data", "odo", "kg"}, {"data", "odo", "m3"}},
    .columns =
        {
            {"data", M::kDateTime},
            {"odo", M::kOdometer},
            {"fuel", M::kVolume},
            // A gas tank's column is named by its unit alone.
            {"kg", M::kVolume, std::nullopt, VolumeUnit::kKilograms},
            {"m3", M::kVolume, std::nullopt, VolumeUnit::kCubicMetres},
            {"litres", M::kVolume, std::nullopt, VolumeUnit::kLitres},
            {"full", M::kFull},
            {"price", M::kAmount},  // the total; VolumePrice is the unit price
            {"volumeprice", M::kUnitPrice},
            {"city", M::kStation},
            {"notes", M::kNotes},
            {"missed", M::kMissed},
            {"tanknumber", M::kTank},
            {"fueltype", M::kIgnored},
            {"latitude", M::kIgnored},
            {"longitude", M::kIgnored},
        },
    .decimalMark = DecimalMark::kPoint,
    .units =
        UnitsSection{
            .section = "vehicle",
            .distance = "distunit",
            .tankVolumes = {"fuelunit", "fuelunittank2"},
            .distanceCodes = {{"0", DistanceUnit::kKilometres}, {"1", DistanceUnit::kMiles}},
            // Other codes (gas tanks) are not known here: their rows are
            // refused unless the Log's header names the unit.
            .volumeCodes = {{"0", VolumeUnit::kLitres},
                            {"1", VolumeUnit::kUsGallons},
                            {"2", VolumeUnit::kImperialGallons}},
        },
};

}  // namespace kelvo
