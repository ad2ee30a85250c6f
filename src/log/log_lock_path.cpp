// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_lock_path.h"

#include "log/log_file.h"
#include "platform/directories.h"
#include "platform/file_replace.h"
#include "platform/path_hash.h"
#include "platform/start_dir.h"
#include "platform/user_dirs.h"

namespace kelvo {

std::string RealLogPath() { return RealLogPathIn(g_startDir); }

std::string RealLogPathIn(const std::string& folder) {
  std::string real;
  if (!ResolveLinks(folder + "/" + kLogFileName, real)) return {};
  return CanonicalFilePath(real);
}

namespace {

// name in $XDG_RUNTIME_DIR/kelvo/, else in $XDG_STATE_HOME/kelvo/.
std::string LockFolderPath(const std::string& name) {
  for (const std::string& base : {XdgRuntimeDir(), XdgStateHome()}) {
    if (base.empty()) continue;
    const std::string folder = base + "/kelvo";
    if (MakeDirectories(folder, 0700)) return folder + "/" + name;
  }
  return {};
}

}  // namespace

std::string LogLockPath(const std::string& realLogPath) { return LockFolderPath(PathHash(realLogPath) + ".lock"); }

std::string WindowSocketPath(const std::string& folder) {
  const std::string real = CanonicalFolderPath(folder);
  return real.empty() ? real : LockFolderPath(PathHash(real) + ".window");
}

}  // namespace kelvo
