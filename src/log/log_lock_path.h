// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the log really is, and the lock file that keeps two windows off it.
#include <string>

namespace kelvo {

// The file "zav.dat" in the start folder stands for: its links followed, in
// a folder named without links or "..". Two start folders that link one file
// give the same path. "" when the links loop.
std::string RealLogPath();
// The same for the log in another folder (another vehicle's).
std::string RealLogPathIn(const std::string& folder);

// The lock file for the log at realLogPath, named by a hash of that path:
// in $XDG_RUNTIME_DIR/kelvo/, else in $XDG_STATE_HOME/kelvo/ (the folder made
// 0700). "" when neither folder can be made.
std::string LogLockPath(const std::string& realLogPath);

// The local socket on which the window of the start folder folder answers
// (raising itself), in the lock files' folder: named by a hash of the folder's
// path without links or "..", so that it exists before any log does. "" when
// the folder cannot be resolved or no such folder can be made.
std::string WindowSocketPath(const std::string& folder);

}  // namespace kelvo
