// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/bytestring.h"
#include "platform/directories.h"
#include "platform/fd_io.h"
#include "platform/file_replace.h"
#include "platform/path_hash.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"
#include "platform/user_dirs.h"

namespace kelvo {

namespace {

constexpr std::size_t kShortHashDigits = 8;

// "zav-YYYY-MM-DD.dat"; such names sort by their day.
bool IsDailyCopyName(std::string_view name) {
  constexpr std::string_view kPattern = "zav-0000-00-00.dat";
  if (name.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (kPattern[i] == '0' ? !IsAsciiDigit(name[i]) : name[i] != kPattern[i]) return false;
  }
  return true;
}

// Removes all but the newest kDailyCopiesKept daily copies in folder.
void PruneDailyCopies(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir))
    if (IsDailyCopyName(entry->d_name)) names.emplace_back(entry->d_name);
  closedir(dir);
  if (names.size() <= static_cast<std::size_t>(kDailyCopiesKept)) return;
  std::sort(names.begin(), names.end());
  for (std::size_t i = 0; i + kDailyCopiesKept < names.size(); ++i) unlink((folder + names[i]).c_str());
}

}  // namespace

std::string LogBackupFolder(const std::string& realLogPath) {
  const std::string state = XdgStateHome();
  if (state.empty()) {
    errno = ENOENT;
    return {};
  }
  const std::string folder = FolderOf(realLogPath);
  const std::string name = FileNameOf(folder) + "-" + PathHash(folder).substr(0, kShortHashDigits);
  const std::string path = state + "/kelvo/backups/" + name;
  if (!MakeDirectories(path, 0700)) return {};
  return path + "/";
}

bool MakeDailyCopy(const std::string& realLogPath, const std::string& day) {
  UniqueFd log(OpenRegularFileForReading(realLogPath));
  if (!log.Valid()) return errno == ENOENT;  // nothing yet to copy
  const std::string copy = DailyCopyPath(realLogPath, day);
  if (copy.empty()) return false;
  const std::string folder = copy.substr(0, copy.rfind('/') + 1);
  struct stat st {};
  if (lstat(copy.c_str(), &st) == 0) return true;  // made by an earlier run today: the log is not read
  std::string bytes;
  if (!ReadAll(log.Get(), bytes, bytes.max_size())) return false;
  log.Reset();
  ReplaceOptions options;
  options.newFileMode = 0600;
  const ReplaceResult result = ReplaceFile(copy, BytesWriter(bytes), options);
  if (!result.Replaced()) {
    errno = result.error;
    return false;
  }
  PruneDailyCopies(folder);
  return true;
}

std::string DailyCopyPath(const std::string& realLogPath, const std::string& day) {
  const std::string folder = LogBackupFolder(realLogPath);
  return folder.empty() ? std::string() : folder + "zav-" + day + ".dat";
}

}  // namespace kelvo
