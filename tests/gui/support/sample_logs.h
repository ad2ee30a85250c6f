// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The GUI tests' sample log: a small log as a user's file may hold it, and the
// bytes a save makes of it.
#pragma once

#include <string>

namespace kelvo::test {

// Out of date order, with LF line ends and an escaped tab in a station.
inline const std::string kUnsortedLog =
    "1705660800\t23588\t38.7\t1\t294.89\t1\tB\tnote\n"
    "1704503520\t23150\t42.15\t1\t321.18\t0\tA\\tx\t\n";

// kUnsortedLog once saved: sorted by date, two decimals, CR LF.
inline const std::string kSavedLog =
    "1704503520\t23150\t42.15\t1\t321.18\t0\tA\\tx\t\r\n"
    "1705660800\t23588\t38.70\t1\t294.89\t1\tB\tnote\r\n";

}  // namespace kelvo::test
