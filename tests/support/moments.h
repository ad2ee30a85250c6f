// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A day in seconds, and the moments the tests' sample logs start from.
#include "platform/local_date.h"

namespace kelvo::test {

constexpr Time32 kDay = 86400;

constexpr Time32 kJun11_2006 = 1150000000;  // 12:26:40 in Asia/Shanghai
constexpr Time32 kJan1_2024 = 1704067200;   // 08:00 in Asia/Shanghai (00:00 UTC)
constexpr Time32 kJan6_2024 = 1704503520;   // 09:12:00 in Asia/Shanghai

}  // namespace kelvo::test
