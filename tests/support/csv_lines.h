// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Part of a CSV file's text, for a file made of some of its rows.
#include <string>
#include <string_view>

namespace kelvo::test {

// The first line (the header row) and every later line that starts with
// field and the separator: e.g. one vehicle's rows of a file that names
// vehicles in its first column.
std::string HeaderAndRowsOf(std::string_view text, std::string_view field, char separator = ',');

}  // namespace kelvo::test
