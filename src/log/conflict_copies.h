// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The conflict copies sync clients leave beside a file they could not
// reconcile, named after it:
//   Syncthing  <name>.sync-conflict-<yyyymmdd>-<hhmmss>-<device>.<ext>
//   Nextcloud  <name> (conflicted copy <yyyy-mm-dd> <hhmmss>).<ext>
//   Dropbox    <name> (<host>'s conflicted copy <yyyy-mm-dd>).<ext>
#include <string>
#include <vector>

#include "log/refuel_record.h"

namespace kelvo {

// Whether fileName is one of the forms above for the file named logName.
bool IsConflictCopyName(const std::string& fileName, const std::string& logName);

// The regular files beside realLogPath (the log's real file, links followed)
// named as its conflict copies, as full paths in name order.
std::vector<std::string> FindConflictCopies(const std::string& realLogPath);

// What tells one version of a conflict copy from another: its name, size and
// modification time, as one line of text; "" when it cannot be read.
std::string ConflictCopyKey(const std::string& path);

// The copies the user declined to merge are remembered in a list (listPath,
// in the log's backup folder) by their key, so that a copy is offered again
// only once it changes.
bool IsDeclinedCopy(const std::string& listPath, const std::string& key);
// Adds key to the list; keys of copies no longer in realLogPath's folder are
// dropped on the way. False with errno set when the list cannot be written.
bool RememberDeclinedCopy(const std::string& listPath, const std::string& key, const std::string& realLogPath);

// The list's name in the backup folder.
inline constexpr char kDeclinedCopiesName[] = "declined-conflict-copies";

// Our records as a conflict copy of our own beside the log ("zav.kelvo-conflict-
// 20261218-082524.dat"), offered like a sync client's: for when the log in
// our place lacks records we saved that no version from outside has shown
// yet (the sync client wrote the other version over ours). The copy's path,
// or "" (errno set) when it could not be written.
std::string KeepAsConflictCopy(const std::string& realLogPath, const CRecordArray& records);
// Whether one conflict copy beside the log holds every one of lines.
bool ACopyHolds(const std::string& realLogPath, const std::vector<std::string>& lines);

}  // namespace kelvo
