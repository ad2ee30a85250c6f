// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The moment a local date and time of day name, in the time zone in force
// (tests set one with ScopedTimeZone):  At(2024, 1, 5, 9, 12)
#include "platform/local_date.h"

namespace kelvo::test {

Time32 At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace kelvo::test
