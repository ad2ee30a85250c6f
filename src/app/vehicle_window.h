// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening a vehicle's window, as `kelvo DIR` would: its own process, its
// own start folder and locks. When its window is open already, that window
// comes to the front instead.
#include <functional>
#include <string>

#include "vehicle/vehicle_list.h"

namespace kelvo {

enum class VehicleWindowResult {
  kThisWindow,     // the vehicle is this window's own
  kRaised,         // its open window came to the front
  kStarted,        // a Kelvo was started in its folder
  kFolderMissing,  // its folder is gone (a box said so)
  kNotStarted,     // no Kelvo could be started (a box said so)
};

VehicleWindowResult OpenVehicleWindow(const Vehicle& vehicle);

// Starts a Kelvo in folder, detached; false when it could not be started.
// The default runs this program's own executable with the folder.
using WindowStarter = std::function<bool(const std::string& folder)>;
// Installs a starter (tests) and returns the previous one.
WindowStarter SetWindowStarter(WindowStarter starter);

}  // namespace kelvo
