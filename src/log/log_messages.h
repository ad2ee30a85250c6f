// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boxes that tell the user the log could not be read or saved. Texts in
// the code page; path is the log's path as the file system has it.
#include <string>

namespace kelvo {

// At start: the log exists but cannot be read, and nothing will be written over it.
std::string LogUnreadableMessage(const std::string& path, int error);
// A save failed: the log's path, the reason and the save's note (SaveNote(),
// may be empty), without advice (callers add theirs).
// The day's copy of the log could not be made before a save (copy: where it
// should have gone, "" when the backup folder itself could not be made); the
// next save tries again.
std::string DailyCopyFailedMessage(const std::string& copy, int error);
std::string LogSaveFailedMessage(const std::string& path, int error, const std::string& note = {});

}  // namespace kelvo
