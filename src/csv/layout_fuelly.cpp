// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuelly's fuel-up export, metric or US: its trip and volume columns are
// named by their units ("miles"/"km", "gallons"/"litres"), and "price" is the
// unit price. An account of several cars names each row's in car_name.
#include "csv/import_layout.h"

namespace kelvo {

using M = ColumnMeaning;

const ImportLayout kFuellyLayout{
    .name = "Fuelly",
    .sections = {},
    .marks = {{"fuelup date", "odometer"}},
    .columns =
        {
            {"fuelup date", M::kDate},
            {"odometer", M::kOdometer},
            {"miles", M::kTrip, DistanceUnit::kMiles},
            {"km", M::kTrip, DistanceUnit::kKilometres},
            {"gallons", M::kVolume, std::nullopt, VolumeUnit::kUsGallons},
            {"litres", M::kVolume, std::nullopt, VolumeUnit::kLitres},
            {"liters", M::kVolume, std::nullopt, VolumeUnit::kLitres},
            {"price", M::kUnitPrice},
            {"partial fuelup", M::kPartial},
            {"missed fuelup", M::kMissed},
            {"notes", M::kNotes},
            {"brand", M::kStation},
            {"date added", M::kIgnored},
            {"car name", M::kVehicle},
            {"model", M::kIgnored},
        },
    .decimalMark = DecimalMark::kPoint,
};

}  // namespace kelvo
