// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The eight summary texts, shared by the main window's summary panel and the
// report's summary set.
#include <cstdint>
#include <string>

#include "log/record_texts.h"

namespace kelvo {

struct SummaryTexts {
  std::string totalDistance;   // "%d公里"
  std::string days;            // "%d天"
  std::string dailyDistance;   // "%.2f公里/天"
  std::string totalVolume;     // "%.2f升"
  std::string avgConsumption;  // "%.2f升/百公里"
  std::string totalAmount;     // "%.2f元"
  std::string avgPrice;        // "%.2f元/升"
  std::string costPerKm;       // "%.2f元/公里"
};

// When the last odometer reading is below the first, the unsigned total
// distance has wrapped: it is shown as the signed shortfall, and the averages
// that divide by it show 0.00. The units are formats' (the report's are Chinese).
SummaryTexts MakeSummaryTexts(std::uint32_t totalDistance, std::uint32_t days, double totalVolume,
                              double totalAmount, const TextFormats& formats = ChineseFormats());

}  // namespace kelvo
