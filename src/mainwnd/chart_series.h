// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart window's figures, read off the recalculated records: the
// consumption of every stretch between brim-full fill-ups, the money spent
// per calendar month and the unit price of every fill-up.
#include <cstdint>
#include <string>
#include <vector>

#include "log/refuel_record.h"
#include "vehicle/vehicle_settings.h"

namespace kelvo {

struct ChartPoint {
  Time32 date;
  double value;
};

struct MonthAmount {
  int year;
  int month;  // 1..12
  double amount;
};

struct ChartSeries {
  // One point per stretch, at the date of the brim-full fill-up that opens it,
  // with the estimate the list shows for that record (l/100 km).
  std::vector<ChartPoint> consumption;
  // Every month from the first record's to the last one's, months without a
  // fill-up included (0); every record's amount counts in its month.
  std::vector<MonthAmount> spending;
  // Amount ÷ volume of every fill-up whose volume is above 1e-6 (yuan/l).
  std::vector<ChartPoint> unitPrice;
};

// records: in date order, after Recalculate.
ChartSeries MakeChartSeries(const CRecordArray& records);

// Tooltip texts (code page): the date as the list shows it and the figure
// with its unit, e.g. "2024年01月05日：7.62升/百公里".
std::string ConsumptionTip(const ChartPoint& point);
std::string UnitPriceTip(const ChartPoint& point);
std::string SpendingTip(const MonthAmount& month);
// The series in a vehicle's units: each stretch's consumption converted (one
// that cannot be shown in the unit, 0 in mpg, is left out) and the unit
// prices per the vehicle's volume unit; the money spent stays as it is.
ChartSeries SeriesInUnits(ChartSeries series, const Units& units);

// The tooltips of a vehicle's series, with its units and currency; those of
// a vehicle in metric 元 are the ones above.
std::string ConsumptionTip(const ChartPoint& point, const VehicleSettings& vehicle);
std::string UnitPriceTip(const ChartPoint& point, const VehicleSettings& vehicle);
std::string SpendingTip(const MonthAmount& month, const VehicleSettings& vehicle);

// The axes' titles: the consumption's unit (a unit where higher is better
// says so), the money spent's currency, the unit price's unit.
std::string ConsumptionAxisTitle(const VehicleSettings& vehicle);
std::string SpendingAxisTitle(const VehicleSettings& vehicle);
std::string UnitPriceAxisTitle(const VehicleSettings& vehicle);

// "2024-01", the bar's label.
std::string MonthLabel(const MonthAmount& month);

}  // namespace kelvo
