// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boxes of the merge with changes made outside the window and of the
// undo steps. Texts in the code page; path is the log's path as the file
// system has it.
#include <cstddef>
#include <string>

namespace kelvo {

// The log changed outside the window and was merged: how many records the
// other copy added and removed.
std::string LogMergedMessage(const std::string& path, size_t added, size_t removed);
// An undo or redo step found some of its records gone meanwhile.
std::string StepIncompleteMessage(bool undo);
// Modify's record was changed or deleted in the other copy while its dialog
// was open: the user's version is added as a record of its own.
std::string ModifiedRecordGoneMessage();
// Delete's record was changed or deleted in the other copy: nothing deleted.
std::string DeletedRecordGoneMessage();
// A sync client's conflict copy of the log, in its preview: how many records
// it holds and how many of them the log lacks, and what a merge does.
std::string ConflictCopySummary(size_t records, size_t missing);
// The declined copy could not be remembered: it will be offered again.
std::string ConflictCopyNotRememberedMessage(const std::string& listPath, int error);
// The merged conflict copy was set aside in folder (or could not be).
std::string ConflictCopyMovedMessage(const std::string& folder);
std::string ConflictCopyNotMovedMessage(const std::string& path, int error);

}  // namespace kelvo
