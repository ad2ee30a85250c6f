// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of a record's fuel grades and full flag, and the limits a record
// keeps to, shared by the record dialog, the list, the reports and the CSV
// files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// Fuel grade items and full-flag items, in the code page.
const std::string& FuelTypeName(int index);  // 0..2; empty for any other index
const std::string& FullFlagName(int index);  // 0 "是", 1 "否"; empty otherwise

inline constexpr int kFuelTypeCount = 3;
inline constexpr int kFullFlagCount = 2;

// The texts numbers and dates are put in, in code-page bytes. The log, the
// reports and the CSV export use the Chinese ones, whatever the language;
// the window uses its own, which follow the translation. A format holds one
// "%d" or "%.2f" (see PutNumber); the date "%Y", "%m" and "%d".
struct TextFormats {
  std::string date;           // "%Y年%m月%d日"
  std::string km;             // "%d公里"
  std::string days;           // "%d天"
  std::string kmPerDay;       // "%.2f公里/天"
  std::string litres;         // "%.2f升"
  std::string consumption;    // "%.2f升/百公里"
  std::string money;          // "%.2f元"
  std::string perLitre;       // "%.2f元/升"
  std::string perKm;          // "%.2f元/公里"
  std::string unknown;        // "未知": no distance
  std::string notComputable;  // "不可计算": no consumption
  std::array<std::string, kFullFlagCount> fullFlags;
  std::array<std::string, kFuelTypeCount> fuelTypes;
};

const TextFormats& ChineseFormats();
// The window's formats (WindowText), made again when the translation
// changes. For the window's thread only.
const TextFormats& WindowFormats();

// format with its "%.2f" or "%d" replaced by number.
std::string PutNumber(std::string_view format, std::string_view number);

// The record dialog's ranges (both bounds included) and station length (bytes).
inline constexpr std::uint32_t kOdometerMax = 1000000;
inline constexpr double kAmountMax = 500.0;
inline constexpr double kVolumeMax = 100.0;
inline constexpr double kUnitPriceMax = 100.0;
inline constexpr int kStationMaxBytes = 255;

}  // namespace kelvo
