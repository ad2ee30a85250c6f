// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Three vehicles' folders for the comparison's tests: "高尔夫" with a small
// log whose figures are worked out by hand (in the tests that use it), "摩托"
// whose log cannot be read (a folder in its place) and "新车" with an empty
// log. The figures assume Asia/Shanghai and kComparisonToday.
#include <cstdint>
#include <string>
#include <vector>

#include "vehicle/vehicle_comparison.h"

namespace kelvo::test {

// 2026-12-18 10:00 in Asia/Shanghai.
inline constexpr std::int64_t kComparisonToday = 1797559200;

// Makes the three folders in parent and returns them in that order, names
// in the code page.
std::vector<Vehicle> MakeThreeVehicleFolders(const std::string& parent);

}  // namespace kelvo::test
