// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/vehicle_logs.h"

#include <filesystem>

#include "platform/codepage.h"
#include "support/files.h"
#include "support/local_moment.h"

namespace kelvo::test {

std::vector<Vehicle> MakeThreeVehicleFolders(const std::string& parent) {
  namespace fs = std::filesystem;
  const fs::path golf = fs::path(parent) / "golf", moto = fs::path(parent) / "moto",
                 fresh = fs::path(parent) / "new";
  fs::create_directories(golf);
  fs::create_directories(moto / "zav.dat");  // a folder where the log should be
  fs::create_directories(fresh);
  WriteFile(fresh / "zav.dat", "");
  auto line = [](Time32 date, const char* rest) { return std::to_string(date) + "\t" + rest + "\r\n"; };
  // The second fill-up lies exactly twelve months before today, the last one
  // is today's; the fourth is written first, out of date order.
  WriteFile(golf / "zav.dat", line(At(2026, 6, 1, 9), "11200\t40.00\t1\t320.00\t1\t\t") +
                                  line(At(2025, 12, 10, 9), "10000\t40.00\t1\t300.00\t1\t\t") +
                                  line(At(2025, 12, 18, 9), "10400\t30.00\t1\t225.00\t0\t\t") +
                                  line(At(2025, 12, 19, 9), "10700\t25.00\t1\t190.00\t1\t\t") +
                                  line(At(2026, 12, 18, 8), "11700\t35.00\t1\t266.00\t1\t\t"));
  return {{Utf8ToCodePage("高尔夫"), golf.string()},
          {Utf8ToCodePage("摩托"), moto.string()},
          {Utf8ToCodePage("新车"), fresh.string()}};
}

}  // namespace kelvo::test
