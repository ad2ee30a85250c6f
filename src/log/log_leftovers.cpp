// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "log/log_file.h"
#include "log/log_load.h"
#include "platform/bytestring.h"
#include "platform/directories.h"
#include "platform/file_identity.h"

namespace kelvo {

namespace {

bool IsSaveLeftoverName(std::string_view name, std::string_view stem) {
  const std::string prefix = std::string(stem) + ".new-";
  if (name.size() != prefix.size() + 12 || name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size()))
    if (!(IsAsciiDigit(c) || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The leftovers of saves of stem in folder that are regular files of this
// user's own, with their status.
std::vector<std::pair<std::string, struct stat>> FindLeftovers(const std::string& folder,
                                                               std::string_view stem) {
  std::vector<std::pair<std::string, struct stat>> found;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return found;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsSaveLeftoverName(entry->d_name, stem)) continue;
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) found.emplace_back(entry->d_name, st);
  }
  closedir(dir);
  return found;
}

bool Newer(const struct stat& a, const struct stat& b) { return Earlier(b.st_mtim, a.st_mtim); }

}  // namespace

void RemoveSaveLeftovers(const std::string& folder) {
  // While the log is missing a leftover may be the only copy of it.
  struct stat log {};
  if (stat((folder + "/" + kLogFileName).c_str(), &log) != 0) return;
  for (const auto& [name, st] : FindLeftovers(folder, kLogFileName)) unlink((folder + "/" + name).c_str());
}

std::string SweepLeftoversBeside(const std::string& realLogPath) {
  const std::string folder = FolderOf(realLogPath);
  const std::string stem = FileNameOf(realLogPath);
  auto leftovers = FindLeftovers(folder, stem);
  struct stat log {};
  if (lstat(realLogPath.c_str(), &log) == 0 || errno != ENOENT) {
    for (const auto& [name, st] : leftovers) unlink((folder + "/" + name).c_str());
    return {};
  }
  // The log is missing: a save that was not renamed into place (a network
  // file system, a crash) may have left the only copy of it.
  const std::pair<std::string, struct stat>* newest = nullptr;
  for (const auto& leftover : leftovers) {
    if ((newest == nullptr || Newer(leftover.second, newest->second)) &&
        IsCompleteLogFile(folder + "/" + leftover.first))
      newest = &leftover;
  }
  if (newest == nullptr) return {};
  const std::string from = folder + "/" + newest->first;
  // Not over a log that appeared meanwhile; where the file system cannot
  // rename so, a second name and the first removed do the same.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, realLogPath.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return {};
    if (::link(from.c_str(), realLogPath.c_str()) != 0) return {};
    ::unlink(from.c_str());
  }
  SyncDirectory(folder);
  return from;
}

}  // namespace kelvo
