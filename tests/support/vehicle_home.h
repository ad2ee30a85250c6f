// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The configuration and data folders of one test, in a temporary folder of
// its own (the list of vehicles and the data folder land there, and so do
// those of the Kelvos a test starts, which inherit them), and folders for its
// vehicles.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/guards.h"
#include "support/temp_dir.h"

namespace kelvo::test {

struct VehicleHome {
  explicit VehicleHome(std::string_view prefix = "kelvo-vehicles") : dir(prefix) {}

  TempDir dir;
  ScopedEnv config{"XDG_CONFIG_HOME", dir.str() + "/config"};
  ScopedEnv data{"XDG_DATA_HOME", dir.str() + "/data"};

  // The folder name in the temporary folder, made.
  std::string Folder(const std::string& name) const {
    std::filesystem::create_directories(dir / name);
    return (dir / name).string();
  }
  bool ConfigWritten() const { return std::filesystem::exists(dir / "config"); }
};

}  // namespace kelvo::test
