// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_move.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/directories.h"
#include "platform/whole_file.h"

namespace kelvo {

bool MoveIntoFolder(const std::string& path, const std::string& folder) {
  const std::string target = PathIn(folder, FileNameOf(path));
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (rename(path.c_str(), target.c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  std::string bytes, reason;
  if (!ReadWholeFile(path, bytes, reason) || !WriteFileAtomically(target, bytes, reason)) {
    if (errno == 0) errno = EIO;
    return false;
  }
  return unlink(path.c_str()) == 0;
}

}  // namespace kelvo
