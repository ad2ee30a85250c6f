// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the log file held when it was last read or written, so that a save
// never overwrites a change made outside the window (a sync client, a second
// computer): before each save the file is compared with it, and a changed
// file is merged three ways (log/log_merge.h) first.
#include <sys/types.h>

#include <string>
#include <vector>

#include "log/log_merge.h"
#include "platform/file_identity.h"

namespace kelvo {

class LogSync {
 public:
  enum class Outside {
    kUnchanged,  // as last read or written
    kChanged,    // other records: merge them
    kKeepOurs,   // missing, empty, unreadable or no regular file: never a source of deletions
  };

  // The log was read at start (or found missing); before is its identity
  // taken just before the read.
  void Loaded(const FileIdentity& before, const std::string& path);
  // The records changed in the window by change (a command, an undo step);
  // the next save writes it.
  void Noted(const RecordChange& change);
  // Compares the file at path with what was last read or written, given our
  // records now. kChanged fills merge with the change that merges the file's
  // records into ours (log/log_merge.h), which the caller makes; from then
  // on the file as read is what was last read.
  Outside Check(const std::string& path, const CRecordArray& ours, RecordChange& merge);
  // SaveLog wrote our records; written is the new file's identity as the
  // save saw it (FuelLogData::SavedIdentity), with the hash of its bytes.
  void Saved(const FileIdentity& written);

  // Whether our records differ from what the file held when last read or written.
  bool HasPending() const { return !m_pending.empty(); }
  // The file as the last Check, read or write found it, for the next save to
  // replace (FuelLogData::SaveLog): a sync client may put its own version in
  // its place while ours is written. Null after kKeepOurs: then whatever is
  // there is replaced, as its records never delete ours.
  const FileIdentity* Expected() const { return m_confirmed && m_identity.known ? &m_identity : nullptr; }
  // The records merge (from the last Check) removes that our saves wrote
  // and no version from outside has shown since. The other computer never
  // had them, so it cannot have deleted them: its version was written over
  // ours (a sync client that looked at the file just before our save and
  // renamed its own over it after). The caller keeps ours as a conflict copy.
  // Lines a merge keeps after all (see RemovedUnseen): ours beyond the file.
  void KeepOurs(const std::vector<std::string>& lines);
  // The records of merge.removed that are such, as log lines.
  std::vector<std::string> RemovedUnseen(const RecordChange& merge) const;
  // The lines that are ours alone once the next save has written them: those
  // unseen so far and those the save adds. Kept on disk (log/unseen_records.h),
  // they let the next run tell a version written over ours while the window
  // was gone (killed just after its save) from one that deleted them.
  LineCounts OursAlone() const;

 private:
  FileIdentity m_identity;  // of the file last read or written
  bool m_confirmed = false; // m_identity is the file as last seen
  LineCounts m_pending;     // our records less those of the file last read or written
  LineCounts m_unseen;      // lines our saves wrote that no outside version has shown since
};

}  // namespace kelvo
