// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/unseen_records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "log/log_backups.h"
#include "platform/file_replace.h"
#include "platform/directories.h"

namespace kelvo {

std::string UnseenRecordsPath(const std::string& realLogPath) {
  const std::string folder = LogBackupFolder(realLogPath);
  return folder.empty() ? std::string() : folder + "unseen-" + FileNameOf(realLogPath);
}

bool WriteUnseenRecords(const std::string& path, const LineCounts& lines) {
  if (lines.empty()) return unlink(path.c_str()) == 0 || errno == ENOENT;
  std::string bytes;
  for (const auto& [line, n] : lines)
    for (long i = 0; i < n; ++i) bytes += line;
  ReplaceOptions options;
  options.newFileMode = 0600;
  options.durable = false;
  const ReplaceResult result = ReplaceFile(path, BytesWriter(bytes), options);
  if (result.Replaced()) return true;
  errno = result.error;
  return false;
}

bool WrittenOverOurSave(const FileIdentity& log, const timespec& ourSaveBegan) {
  return !Earlier(log.changed, ourSaveBegan) && Earlier(log.modified, ourSaveBegan);
}

void TouchUnseenRecords(const std::string& path, const timespec& at) {
  const timespec times[2] = {at, at};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace kelvo
