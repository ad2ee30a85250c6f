// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's texts in a vehicle's units and currency. A vehicle in metric
// units and 元 gets the window's formats themselves, byte for byte.
#include <cstdint>
#include <string>

#include "log/record_texts.h"
#include "log/summary_texts.h"
#include "vehicle/units.h"
#include "vehicle/vehicle_settings.h"

namespace kelvo {

struct UnitFormats {
  // km, kmPerDay, litres, consumption, money, perLitre and perKm in the
  // vehicle's units and currency; the rest as WindowFormats().
  TextFormats formats;
  Units units;
};

UnitFormats MakeUnitFormats(const VehicleSettings& settings);
// The same, kept while settings and the translation stay. Window thread only.
const UnitFormats& WindowUnitFormats(const VehicleSettings& settings);

// The units' short names in the window's language (code page): "英里", "加仑", ...
std::string LengthUnitName(LengthUnit unit);
std::string FuelUnitName(FuelUnit unit);
std::string ConsumptionUnitName(ConsumptionUnit unit);

// A money format ("%.2f") in currency: 元 as the window writes it; a
// one-character symbol before the number ("$%.2f"); a code or word after it
// ("%.2f Ft").
std::string MoneyFormat(const std::string& currency);

// The unit of a price per volume unit, beside the record dialog's field: "元/加仑", "$/gal".
std::string PerVolumeUnitText(const std::string& currency, FuelUnit unit);

// A stored consumption (l/100 km; negative: not computed) as the list shows it.
std::string ConsumptionText(double litresPer100Km, const UnitFormats& uf);

// The eight summary values (log/summary_texts.h) in the vehicle's units:
// the same rules, each figure converted once it is worked out in the log's units.
SummaryTexts MakeSummaryTexts(std::uint32_t totalDistance, std::uint32_t days, double totalVolume,
                              double totalAmount, const UnitFormats& uf);

}  // namespace kelvo
