#pragma once
// The names of a record's fuel grades and full flag, shared by the record
// dialog, the list and the reports.
#include <string>

namespace kelvo {

// Fuel grade items and full-flag items, in the code page.
const std::string& FuelTypeName(int index);  // 0..2; empty for any other index
const std::string& FullFlagName(int index);  // 0 "是", 1 "否"; empty otherwise

inline constexpr int kFuelTypeCount = 3;
inline constexpr int kFullFlagCount = 2;

}  // namespace kelvo
