// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_creation.h"

#include <unistd.h>

#include <cerrno>

#include "app/data_folder.h"
#include "platform/directories.h"

namespace kelvo {

namespace {

const char* const kNewVehicleTemplates[] = {"template1.html", "template2.html"};

// Takes back a folder this call made: only the templates copied into it.
void RemoveNewFolder(const std::string& folder) {
  for (const char* name : kNewVehicleTemplates) unlink(PathIn(folder, name).c_str());
  rmdir(folder.c_str());
}

}  // namespace

std::string CreateVehicle(const std::string& name, int* error, const std::string& parent,
                          VehicleListResult* result, std::string* failedPath) {
  VehicleListResult ignored;
  VehicleListResult& outcome = result != nullptr ? *result : ignored;
  int ignoredError;
  int& errorOut = error != nullptr ? *error : ignoredError;
  errorOut = 0;
  // Checked first, so that no folder is made for a name the list refuses.
  if (!IsValidVehicleName(name)) {
    outcome = VehicleListResult::kNameInvalid;
    errorOut = EINVAL;
    return {};
  }
  if (VehicleNamed(name)) {
    outcome = VehicleListResult::kNameTaken;
    errorOut = EEXIST;
    return {};
  }
  const std::string base = parent.empty() ? DataFolderPath() : parent;
  const std::string folder = base.empty() ? std::string() : MakeVehicleFolder(base, name);
  if (folder.empty()) {
    outcome = VehicleListResult::kFileError;
    errorOut = base.empty() ? ENOENT : errno;
    if (failedPath != nullptr) *failedPath = base;
    return {};
  }
  PrepareDataFolder(folder, TemplateSourceDirs());
  outcome = AddVehicle({name, folder});
  if (outcome != VehicleListResult::kDone) {
    errorOut = outcome == VehicleListResult::kFileError ? errno : EEXIST;
    if (failedPath != nullptr) *failedPath = VehicleListPath();
    RemoveNewFolder(folder);
    return {};
  }
  return folder;
}

}  // namespace kelvo
