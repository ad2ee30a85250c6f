// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/vehicle_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "log/log_leftovers.h"
#include "platform/codepage.h"
#include "platform/directories.h"
#include "platform/file_identity.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "platform/user_dirs.h"
#include "platform/whole_file.h"

namespace kelvo {

namespace {

// The list as the file holds it: the vehicles, and every line in order,
// each either a vehicle's (its index) or one kept as it was.
struct ListFile {
  // In the order their lines stand in the file; Line::vehicle refers to these positions, so taking
  // one out means numbering the later lines again, as RemoveVehicle does.
  std::vector<Vehicle> vehicles;
  struct Line {
    int vehicle = -1;  // index into vehicles, or -1: raw holds the line
    std::string raw;
  };
  std::vector<Line> lines;
};

// Keeps one vehicle on one line: a line break in the folder becomes the two characters "\n", and a
// backslash is doubled so that the two can be told apart on reading. A tab needs no escape, since
// ParseList splits at the first tab and a valid name holds none.
std::string EscapeFolder(const std::string& folder) {
  std::string out;
  for (const char c : folder) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// The reverse of EscapeFolder. A backslash at the end or before another character fails, and so
// does a result that is empty or not absolute; ParseList then keeps the line raw.
bool UnescapeFolder(std::string_view text, std::string& folder) {
  folder.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      folder += text[i];
      continue;
    }
    // Steps onto the character after the backslash; the loop's own ++i then passes it.
    if (++i == text.size()) return false;
    if (text[i] == '\\') folder += '\\';
    else if (text[i] == 'n') folder += '\n';
    else return false;
  }
  return !folder.empty() && folder.front() == '/';
}

// Splits the bytes into lines and sorts them into vehicles and raw lines, so that FormatList can
// write both back in their old order. Empty lines are dropped.
ListFile ParseList(std::string_view bytes) {
  ListFile list;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    // A last line without a line break takes the rest of the bytes, which ends the loop.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    Vehicle vehicle;
    // The test for the tab has to come first: the substr calls after it rely on tab being a real
    // position.
    bool ok = tab != std::string_view::npos && UnescapeFolder(line.substr(tab + 1), vehicle.folder) &&
              Utf8ToCodePageStrict(line.substr(0, tab), vehicle.name) && IsValidVehicleName(vehicle.name);
    // A name twice (edited by hand): the first one is the vehicle.
    for (const Vehicle& other : list.vehicles) ok = ok && other.name != vehicle.name;
    if (ok) {
      // The index is the size before the push: the first vehicle gets 0.
      list.lines.push_back({static_cast<int>(list.vehicles.size()), {}});
      list.vehicles.push_back(std::move(vehicle));
    } else {
      list.lines.push_back({-1, std::string(line)});
    }
  }
  return list;
}

// Puts a line break after each line, so a last line that had none gains one.
std::string FormatList(const ListFile& list) {
  std::string out;
  for (const ListFile::Line& line : list.lines) {
    if (line.vehicle < 0) {
      out += line.raw;
    } else {
      const Vehicle& vehicle = list.vehicles[static_cast<std::size_t>(line.vehicle)];
      std::string name;
      CodePageToUtf8Strict(vehicle.name, name);  // checked when it was added
      out += name + '\t' + EscapeFolder(vehicle.folder);
    }
    out += '\n';
  }
  return out;
}

// The list as it is now; false (errno set) when a file there cannot be read.
bool LoadList(const std::string& path, ListFile& list) {
  // Cleared first, so a failed load leaves an empty list and not the caller's old entries.
  list = {};
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  std::string bytes, reason;
  // Reset so that the ENOENT test below does not see a value left by an earlier call.
  errno = 0;
  // A missing file is an empty list, as before the first vehicle is added; other failures, a file
  // over the limit of 16 MiB among them, are reported.
  if (!ReadWholeFile(path, bytes, reason, 16 << 20)) return errno == ENOENT;
  list = ParseList(bytes);
  return true;
}

int FindName(const ListFile& list, const std::string& name) {
  for (std::size_t i = 0; i < list.vehicles.size(); ++i) {
    if (list.vehicles[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// folder from the root, without a trailing '/'.
std::string Absolute(const std::string& folder) {
  // Works on the text alone: links and ".." stay as they are, and "" stays "". "/home/a//" becomes
  // "/home/a", while "/" keeps its one slash.
  std::string path = folder;
  if (!path.empty() && path.front() != '/') {
    // With a null buffer getcwd allocates the result itself, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (cwd) path = PathIn(cwd.get(), path);
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Runs change on the list read under the lock, and writes the list back
// when it says kDone.
template <typename Change>
VehicleListResult ChangeList(Change change) {
  // Read, change and write happen under one lock, held by the local FileLock until the function
  // returns. The callback edits the list in memory; a result other than kDone leaves the file as
  // it is and goes straight to the caller.
  const std::string path = VehicleListPath();
  if (path.empty()) {
    errno = ENOENT;
    return VehicleListResult::kFileError;
  }
  // The folder must be there before the lock file can be made in it.
  if (!MakeDirectories(FolderOf(path), 0700)) return VehicleListResult::kFileError;
  const FileLock lock(path + ".lock", true);
  if (lock.GetState() != FileLock::State::Held) {
    // Callers read errno after kFileError, so a lock that failed without setting it still gets a
    // value.
    if (errno == 0) errno = ENOLCK;
    return VehicleListResult::kFileError;
  }
  // The new files of writes that were killed, now that none can be under way;
  // none is taken for the list while it is missing.
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) SweepLeftoversBeside(path);
  ListFile list;
  if (!LoadList(path, list)) return VehicleListResult::kFileError;
  const VehicleListResult result = change(list);
  // A refusal such as kNameTaken ends here, before anything is written.
  if (result != VehicleListResult::kDone) return result;
  const std::string bytes = FormatList(list);
  ReplaceOptions options;
  options.newFileMode = 0600;
  const ReplaceResult written = ReplaceFile(path, BytesWriter(bytes), options);
  if (!written.Replaced()) {
    // The error comes back in the result, so it is put into errno, where callers look for it.
    errno = written.error;
    return VehicleListResult::kFileError;
  }
  return VehicleListResult::kDone;
}

}  // namespace

std::string VehicleListPath() {
  const std::string config = XdgConfigHome();
  return config.empty() ? config : config + "/kelvo/vehicles";
}

std::vector<Vehicle> ReadVehicles(int* error) {
  ListFile list;
  const bool ok = LoadList(VehicleListPath(), list);
  // A failure that left errno at 0 is reported as EIO, since 0 in *error means success.
  if (error != nullptr) *error = ok ? 0 : (errno != 0 ? errno : EIO);
  return list.vehicles;
}

// Two existing folders are compared by device and inode, which see through links and "..". When
// one or both are missing there is no such pair, and the canonical paths decide.
bool IsSameFolder(const std::string& a, const std::string& b) {
  const FileIdentity one = IdentityOf(a);
  const FileIdentity two = IdentityOf(b);
  if (one.exists && two.exists) return one.device == two.device && one.inode == two.inode;
  return CanonicalFilePath(Absolute(a)) == CanonicalFilePath(Absolute(b));
}

bool IsValidVehicleName(const std::string& name) {
  // A tab or line break would break the list's line format, and '/' cannot stand in the folder
  // name that MakeVehicleFolder makes of the name.
  if (name.empty() || name.find_first_of("/\t\n\r") != std::string::npos) return false;
  std::string utf8;
  return CodePageToUtf8Strict(name, utf8);
}

VehicleListResult AddVehicle(const Vehicle& vehicle) {
  if (!IsValidVehicleName(vehicle.name)) return VehicleListResult::kNameInvalid;
  // Made absolute before it is stored, so the entry does not depend on the working directory of
  // the process that reads it later.
  Vehicle added{vehicle.name, Absolute(vehicle.folder)};
  if (added.folder.empty()) return VehicleListResult::kNotFound;
  return ChangeList([&added](ListFile& list) {
    // These checks run inside ChangeList, on the list just read under the lock, so a vehicle added
    // by another process a moment ago is seen too.
    if (FindName(list, added.name) >= 0) return VehicleListResult::kNameTaken;
    for (const Vehicle& other : list.vehicles) {
      if (IsSameFolder(other.folder, added.folder)) return VehicleListResult::kFolderListed;
    }
    list.lines.push_back({static_cast<int>(list.vehicles.size()), {}});
    list.vehicles.push_back(added);
    return VehicleListResult::kDone;
  });
}

VehicleListResult RenameVehicle(const std::string& from, const std::string& to) {
  if (!IsValidVehicleName(to)) return VehicleListResult::kNameInvalid;
  return ChangeList([&](ListFile& list) {
    const int index = FindName(list, from);
    if (index < 0) return VehicleListResult::kNotFound;
    const int taken = FindName(list, to);
    // Renaming a vehicle to the name it already has is allowed: taken is then its own index.
    if (taken >= 0 && taken != index) return VehicleListResult::kNameTaken;
    // The lines refer to vehicles by index, so the vehicle keeps its place in the file.
    list.vehicles[static_cast<std::size_t>(index)].name = to;
    return VehicleListResult::kDone;
  });
}

VehicleListResult RemoveVehicle(const std::string& name) {
  return ChangeList([&](ListFile& list) {
    const int index = FindName(list, name);
    if (index < 0) return VehicleListResult::kNotFound;
    // The vehicle's line goes; the lines of the ones after it move up one index.
    ListFile kept;
    for (const ListFile::Line& line : list.lines) {
      if (line.vehicle == index) continue;
      if (line.vehicle < 0) {
        kept.lines.push_back(line);
      } else {
        // Numbered anew from the vehicles kept so far: with A, B and C at 0, 1 and 2, removing B
        // gives C index 1. Raw lines keep their places among them.
        kept.lines.push_back({static_cast<int>(kept.vehicles.size()), {}});
        kept.vehicles.push_back(list.vehicles[static_cast<std::size_t>(line.vehicle)]);
      }
    }
    list = std::move(kept);
    return VehicleListResult::kDone;
  });
}

std::optional<Vehicle> VehicleOfFolder(const std::string& folder) {
  const std::string wanted = Absolute(folder);
  // No error is asked for, so a list that cannot be read gives nullopt, just like a folder that is
  // not listed.
  for (Vehicle& vehicle : ReadVehicles()) {
    if (IsSameFolder(vehicle.folder, wanted)) return std::move(vehicle);
  }
  return std::nullopt;
}

std::optional<Vehicle> VehicleNamed(const std::string& name) {
  for (Vehicle& vehicle : ReadVehicles()) {
    if (vehicle.name == name) return std::move(vehicle);
  }
  return std::nullopt;
}

std::string MakeVehicleFolder(const std::string& parent, const std::string& name) {
  std::string base;
  // The second call is there for its result: base becomes the name in UTF-8.
  if (!IsValidVehicleName(name) || !CodePageToUtf8Strict(name, base)) {
    errno = EINVAL;
    return {};
  }
  // "." and ".." name folders that exist already, always.
  if (base == "." || base == "..") base = "_" + base;
  const std::string folder = Absolute(parent);
  if (!MakeDirectories(folder, 0700)) return {};
  for (int n = 1;; ++n) {
    const std::string path = PathIn(folder, n == 1 ? base : base + " (" + std::to_string(n) + ")");
    // mkdir itself tells whether the name is free. Looking first and making the folder afterwards
    // would let another process take the name in between.
    if (mkdir(path.c_str(), 0755) == 0) return path;
    // Only a taken name leads to another try, up to "name (1000)"; after that, or on another
    // error, errno is the one mkdir set.
    if (errno != EEXIST || n >= 1000) return {};
  }
}

}  // namespace kelvo
