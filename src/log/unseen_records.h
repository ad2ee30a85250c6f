// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The records our saves wrote that no version from outside has shown yet
// (LogSync::OursAlone), kept in the log's backup folder for the next run: a
// sync client may rename the other computer's version over ours just after
// our save, and the window may be gone by then (killed, or the power off).
// The next run finds them missing from the log and keeps them as a conflict
// copy of our own, offered as any other.
#include <string>

#include "log/log_merge.h"

namespace kelvo {

// "unseen-<log's name>" in the backup folder of the log at realLogPath; ""
// with errno set when that folder cannot be made.
std::string UnseenRecordsPath(const std::string& realLogPath);

// Writes lines (log lines) to path, replacing it; no lines removes the file.
// The note has only to outlive the process, so it is not synced. False with
// errno set when it cannot be written.
bool WriteUnseenRecords(const std::string& path, const LineCounts& lines);

}  // namespace kelvo
