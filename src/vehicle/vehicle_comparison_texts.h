// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The comparison's cells, in one place: the figures put in the window's units
// (formats) exactly as the vehicle's own summary puts them, and the reason a
// log could not be read whole.
#include <string>

#include "log/record_texts.h"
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

// A row's cells (code page), indexed by ComparisonColumn. A log without
// figures shows its name and its reason only; an empty log shows the zeros
// of its own summary and no dates.
struct ComparisonRowTexts {
  std::string cells[kComparisonColumnCount];
};
ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const TextFormats& formats);

// The chart's tooltip for a vehicle's stretch (code page), e.g.
// "高尔夫 2025年12月19日：8.00升/百公里".
std::string ComparisonPointTip(const std::string& name, const ConsumptionPoint& point,
                               const TextFormats& formats);

// What went wrong in reading the log; "" when it read whole.
std::string ComparedLogStateText(const VehicleFigures& row);

}  // namespace kelvo
