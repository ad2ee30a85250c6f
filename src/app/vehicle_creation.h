// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A new vehicle: a new folder named after it, the shipped report templates
// copied in, and its entry in the list of vehicles.
#include <string>

#include "vehicle/vehicle_list.h"

namespace kelvo {

// Makes the vehicle's folder under parent (the per-user data folder when ""),
// never reusing an existing one, copies the two report templates into it and
// adds the vehicle to the list. Returns the folder, or "" with *result saying
// why (kNameInvalid, kNameTaken, kFileError with *error holding errno and
// *failedPath the folder that could not be made in, or the list); the folder
// made is removed again when the vehicle cannot be listed.
std::string CreateVehicle(const std::string& name, int* error, const std::string& parent = {},
                          VehicleListResult* result = nullptr, std::string* failedPath = nullptr);

}  // namespace kelvo
