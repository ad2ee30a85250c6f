// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/conflict_copies.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <regex>

#include "log/fuel_log_data.h"
#include "log/log_lines.h"
#include "log/log_merge.h"
#include "platform/clock.h"
#include "platform/directories.h"
#include "platform/fd_io.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"
#include "platform/whole_file.h"

namespace kelvo {

namespace {

std::string RegexEscaped(const std::string& text) {
  static const std::string special = R"(\^$.|?*+()[]{}/)";
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// The list's keys, one a line.
std::vector<std::string> DeclinedKeys(const std::string& listPath) {
  std::string bytes, reason;
  std::vector<std::string> keys;
  if (!ReadWholeFile(listPath, bytes, reason)) return keys;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    if (end > start) keys.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

}  // namespace

bool IsConflictCopyName(const std::string& fileName, const std::string& logName) {
  // The name's last dot starts its extension ("zav" and ".dat").
  const size_t dot = logName.rfind('.');
  const bool hasExt = dot != std::string::npos && dot > 0;
  const std::string stem = RegexEscaped(hasExt ? logName.substr(0, dot) : logName);
  const std::string ext = hasExt ? RegexEscaped(logName.substr(dot)) : std::string();
  static const std::string kSyncthing = R"(\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Za-z0-9]+)";
  // Our own (KeepAsConflictCopy).
  static const std::string kKelvo = R"(\.kelvo-conflict-[0-9]{8}-[0-9]{6}(-[0-9]+)?)";
  // Nextcloud's, with or without a user name before the date, and Dropbox's
  // after a host or user name (an apostrophe or a right single quote).
  static const std::string kNamed = R"( \((.+('|\xE2\x80\x99)s )?conflicted copy [^()/]*( \([0-9]+\))?\))";
  const std::regex forms("^" + stem + "(" + kSyncthing + "|" + kKelvo + "|" + kNamed + ")" + ext + "$");
  return std::regex_match(fileName, forms);
}

std::vector<std::string> FindConflictCopies(const std::string& realLogPath) {
  const std::string folder = FolderOf(realLogPath);
  const std::string logName = FileNameOf(realLogPath);
  std::vector<std::string> copies;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), &closedir);
  if (!dir) return copies;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    // Most names in a synced folder are no copies: no pattern made for them.
    if (name.find("conflict") == std::string::npos || !IsConflictCopyName(name, logName)) continue;
    struct stat st {};
    // A link or anything else of that name is not a copy the client left.
    if (fstatat(dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      copies.push_back(PathIn(folder, name));
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::string ConflictCopyKey(const std::string& path) {
  const std::string name = FileNameOf(path);
  struct stat st {};
  // A name that would break the list's lines is never remembered.
  if (name.find('\n') != std::string::npos || lstat(path.c_str(), &st) != 0) return {};
  return std::to_string(st.st_size) + '\t' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + '\t' + name;
}

bool IsDeclinedCopy(const std::string& listPath, const std::string& key) {
  if (key.empty()) return false;
  const std::vector<std::string> keys = DeclinedKeys(listPath);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool RememberDeclinedCopy(const std::string& listPath, const std::string& key, const std::string& realLogPath) {
  if (key.empty()) return true;
  const std::string folder = FolderOf(realLogPath);
  std::string bytes;
  for (const std::string& kept : DeclinedKeys(listPath)) {
    // A copy merged, removed or changed since is no longer declined.
    const size_t tab = kept.rfind('\t');
    if (tab == std::string::npos || kept == key ||
        ConflictCopyKey(PathIn(folder, kept.substr(tab + 1))) != kept)
      continue;
    bytes += kept + '\n';
  }
  bytes += key + '\n';
  std::string reason;
  return WriteFileAtomically(listPath, bytes, reason);
}

std::string KeepAsConflictCopy(const std::string& realLogPath, const CRecordArray& records) {
  const std::string name = FileNameOf(realLogPath);
  const size_t dot = name.rfind('.');
  const bool hasExt = dot != std::string::npos && dot > 0;
  const std::string stem = PathIn(FolderOf(realLogPath), hasExt ? name.substr(0, dot) : name) + ".kelvo-conflict-" +
                           CurrentLocalStamp("%Y%m%d-%H%M%S");
  const std::string ext = hasExt ? name.substr(dot) : std::string();
  std::string bytes;
  for (const RefuelRecord& record : records) bytes += LogLineOf(record);
  for (int n = 1; n <= 100; ++n) {
    const std::string path = stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + ext;
    UniqueFd fd(CreateExclusiveFile(path, 0666));
    if (!fd.Valid()) {
      if (errno == EEXIST) continue;
      return {};
    }
    if (!WriteAll(fd.Get(), bytes) || fdatasync(fd.Get()) != 0 || !fd.Close()) {
      unlink(path.c_str());
      return {};
    }
    return path;
  }
  return {};
}

bool ACopyHolds(const std::string& realLogPath, const std::vector<std::string>& lines) {
  for (const std::string& path : FindConflictCopies(realLogPath)) {
    FuelLogData copy;
    copy.LoadLogFrom(path);
    LineCounts held = CountLines(copy.m_records);
    bool all = true;
    for (const std::string& line : lines) {
      const auto it = held.find(line);
      if (it == held.end() || it->second-- <= 0) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

}  // namespace kelvo
