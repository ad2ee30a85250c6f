// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The comparison's cells, in one place: the figures put in the window's units
// (formats) exactly as the vehicle's own summary puts them, and the reason a
// log could not be read whole.
#include <string>

#include <vector>

#include "log/record_texts.h"
#include "vehicle/units.h"
#include "vehicle/vehicle_comparison.h"

namespace kelvo {

// The columns, in order.
enum ComparisonColumn {
  kColVehicle,
  kColRecords,
  kColFirst,
  kColLast,
  kColDistance,
  kColVolume,
  kColAmount,
  kColConsumption,
  kColCostPerKm,
  kColMonthly,
  kColState,
  kComparisonColumnCount
};

// Column headings (code page, the window's language).
std::string ComparisonHeading(int column);
// The same in units: a distance, volume or consumption in other than km, l
// and l/100 km names its unit, and the cost is per km or per mile.
std::string ComparisonHeading(int column, const Units& units);

// A row's cells (code page), indexed by ComparisonColumn. A log without
// figures shows its name and its reason only; an empty log shows the zeros
// of its own summary and no dates.
struct ComparisonRowTexts {
  std::string cells[kComparisonColumnCount];
};
ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const TextFormats& formats);
// The same in the window's units, so that rows compare side by side; the
// money in the vehicle's own currency (row.settings), never converted, since
// vehicles may pay in different ones. Metric units and 元: the cells of
// WindowFormats().
ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const Units& units);

// A vehicle's stretches in unit, for the chart and its tooltips; one that
// cannot be shown in it (0 in mpg) is left out.
std::vector<ConsumptionPoint> ConsumptionPointsIn(const std::vector<ConsumptionPoint>& points,
                                                  ConsumptionUnit unit);

// The chart's tooltip for a vehicle's stretch (code page), e.g.
// "高尔夫 2025年12月19日：8.00升/百公里"; point already in the unit of
// formats.consumption.
std::string ComparisonPointTip(const std::string& name, const ConsumptionPoint& point,
                               const TextFormats& formats);

// What went wrong in reading the log; "" when it read whole.
std::string ComparedLogStateText(const VehicleFigures& row);

}  // namespace kelvo
