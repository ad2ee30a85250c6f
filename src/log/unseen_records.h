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
#include <ctime>
#include <string>

#include "log/log_merge.h"
#include "platform/file_identity.h"

namespace kelvo {

// "unseen-<log's name>" in the backup folder of the log at realLogPath; ""
// with errno set when that folder cannot be made.
std::string UnseenRecordsPath(const std::string& realLogPath);

// Writes lines (log lines) to path, replacing it; no lines removes the file.
// The note has only to outlive the process, so it is not synced. False with
// errno set when it cannot be written.
bool WriteUnseenRecords(const std::string& path, const LineCounts& lines);
// The note's modification time set to at: the time our last save began,
// which the next run measures from (see below).
void TouchUnseenRecords(const std::string& path, const timespec& at);

// Whether the log (its identity as the next run finds it) is a version put
// in place after our last save began (ourSaveBegan, the note's date) and
// written before it: a sync client brings a file with the modification time
// it had on the computer that wrote it, so that version was made without our
// save and was renamed over it. One written after may come from a computer
// that had our records and deleted them; one put in place before our save
// began means the save never wrote anything (the window was killed first:
// its records were never kept, and the user was never told they were).
bool WrittenOverOurSave(const FileIdentity& log, const timespec& ourSaveBegan);

}  // namespace kelvo
