// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/local_moment.h"

#include <stdexcept>

namespace kelvo::test {

Time32 At(int year, int month, int day, int hour, int minute, int second) {
  const auto t = MakeLocalTime(year, month, day, hour, minute, second);
  if (!t) throw std::invalid_argument("no such local time");
  return *t;
}

}  // namespace kelvo::test
