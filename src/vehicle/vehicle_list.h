// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The household's vehicles: each a log folder with a name, listed in one
// small file of the configuration folder, $XDG_CONFIG_HOME/kelvo/vehicles.
//
// The file holds one line per vehicle, "name<TAB>folder\n": the name in
// UTF-8, the folder's bytes as the file system takes them, with "\" written
// "\\" and a line break "\n". A line that does not read so (edited by hand)
// is kept as it is through every change. The file is written only when a
// vehicle is added, renamed or removed, by ReplaceFile, under a lock file
// beside it (vehicles.lock) and after reading it again under that lock, so
// that a kill or two processes changing it at once never lose an entry.
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

struct Vehicle {
  std::string name;    // code page (GB18030), like every text of the core
  std::string folder;  // absolute path, as the file system takes it

  bool operator==(const Vehicle&) const = default;
};

// $XDG_CONFIG_HOME/kelvo/vehicles; "" without a home folder.
std::string VehicleListPath();

// The vehicles in the order they were added. Empty, error 0, when there is
// no file; empty with errno in *error when it cannot be read.
std::vector<Vehicle> ReadVehicles(int* error = nullptr);

enum class VehicleListResult {
  kDone,
  kNameTaken,     // another vehicle has that name
  kNameInvalid,   // empty, or holds '/', a tab or a line break
  kFolderListed,  // the folder is already a vehicle (another name)
  kNotFound,      // no vehicle of that name
  kFileError,     // the list could not be read, locked or written (errno set)
};

// A name a vehicle may have: not empty, no '/', tab or line break, and text
// the code page can hold.
bool IsValidVehicleName(const std::string& name);

VehicleListResult AddVehicle(const Vehicle& vehicle);
// Changes the name only; the folder stays where it is.
VehicleListResult RenameVehicle(const std::string& from, const std::string& to);
// Takes the vehicle off the list; its folder and log are not touched.
VehicleListResult RemoveVehicle(const std::string& name);

// One folder, however each path names it (links, "..", another mount of it);
// paths of folders that do not exist are compared as paths.
bool IsSameFolder(const std::string& a, const std::string& b);

// The vehicle whose folder this is, the same folder however it is named
// (links, "..", another mount of it); nullopt when it is none.
std::optional<Vehicle> VehicleOfFolder(const std::string& folder);
// The vehicle of that name.
std::optional<Vehicle> VehicleNamed(const std::string& name);

// Makes a new folder under parent (made first when missing) named after the
// vehicle; when that name is taken, "name (2)", "name (3)", ...: never an
// existing folder. Its absolute path, or "" with errno set.
std::string MakeVehicleFolder(const std::string& parent, const std::string& name);

}  // namespace kelvo
