// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log's backup folder, private to the user, outside the log's own folder:
// the daily copies, the copy an in-place save makes first, and whatever else
// is set aside rather than deleted.
#include <string>

namespace kelvo {

// $XDG_STATE_HOME/kelvo/backups/<folder name>-<short hash of the folder's path>/ (with a
// trailing '/') for the log whose real path is realLogPath, created 0700 with its parents;
// "" with errno set when it cannot be made.
std::string LogBackupFolder(const std::string& realLogPath);

// How many daily copies of a log are kept.
inline constexpr int kDailyCopiesKept = 14;

// The day's copy of the log at realLogPath as it is now, "zav-<day>.dat" in
// its backup folder (day as "YYYY-MM-DD"), unless that day's copy exists;
// then the oldest copies beyond the last kDailyCopiesKept are removed. True
// when the day's copy exists afterwards or there is no log to copy; false
// with errno set otherwise.
bool MakeDailyCopy(const std::string& realLogPath, const std::string& day);
// Where that copy goes; "" when the backup folder cannot be made.
std::string DailyCopyPath(const std::string& realLogPath, const std::string& day);

}  // namespace kelvo
