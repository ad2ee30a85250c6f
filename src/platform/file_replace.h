// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way a file's contents are replaced (the log, exported files): a
// new file beside the real file (links followed), private from its first
// byte, synced, renamed over the old one, and the folder synced after it, so
// that a crash or a full disk leaves the old file or the new one, whole.
// Where no new file can be made or renamed beside it (a sticky folder, a file
// that is a mount point), the file may be rewritten in place, after a copy
// of the old bytes is put aside and synced; any failure there writes the
// old bytes back.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_identity.h"

namespace kelvo {

// The step of ReplaceFile that failed.
enum class ReplaceStep {
  kNone,          // nothing failed
  kResolve,       // following the links to the real file (a loop)
  kInspect,       // the old file's status could not be had
  kNotRegular,    // the real file is a folder, pipe, device or socket
  kCreate,        // the new file beside the real file
  kOwnerAndMode,  // the old file's mode on the new file
  kWrite,         // writing the new file
  kSync,          // syncing or closing the new file
  kRename,        // renaming it over the old file
  kReplacedMeanwhile,  // the old file was not the one expected any more: it stays (ReplaceOptions::expected)
  kSyncFolder,    // syncing the folder: the new file is in place but may not survive a power loss
  kBackup,        // in place: putting a copy of the old bytes aside (the file is untouched)
  kWriteInPlace,  // in place: writing the new bytes (the old ones were written back)
};

struct ReplaceOptions {
  // The mode of a file that does not exist yet (less the umask). An existing
  // file's permission bits are kept.
  mode_t newFileMode = 0666;
  // The folder (with a trailing '/') that takes the copy of the old bytes
  // before an in-place write, asked with the real file's path only when one
  // is needed; "" (errno set) when there is none. Without it there is no
  // in-place write.
  std::function<std::string(const std::string& realPath)> backupFolder;
  // The copy's name in that folder, before a unique suffix.
  std::string backupName = "backup";
  // Whether ReplaceResult::identity is wanted (the writer hashes the bytes as
  // it writes them).
  bool identify = false;
  // The file the caller means to replace, as it last saw it (null: whatever
  // is there). When another file stands in its place by the time the new one
  // is renamed, that file stays and the replace fails with kReplacedMeanwhile.
  const FileIdentity* expected = nullptr;
  // Whether the new file and its rename are synced to the disk before the
  // replace returns. A note that only has to outlive the process (not a
  // power failure) skips the two syncs, which cost more than its write.
  bool durable = true;
};

struct ReplaceResult {
  int error = 0;  // errno of the failed step; 0 when nothing failed
  ReplaceStep step = ReplaceStep::kNone;
  std::string realPath;  // the file written: path with its links followed
  bool inPlace = false;  // written in place (or tried to)
  // An in-place write that failed: the copy of the old bytes (kept), and
  // whether the old bytes could be written back into the file.
  std::string backupPath;
  bool restored = true;
  // With ReplaceOptions::identify, of a file replaced: the new file as this
  // write left it, taken from its own descriptor (never from the path, where
  // another program's file may already be), with the hash of its bytes.
  FileIdentity identity;

  bool Ok() const { return step == ReplaceStep::kNone; }
  // The file holds the new bytes (though a kSyncFolder failure was reported).
  bool Replaced() const { return Ok() || step == ReplaceStep::kSyncFolder; }
};

// Writes the new contents to fd: the number of bytes written, or -1 with
// errno set. fd is at offset 0 of an empty file, or of the old file in place.
// With a hasher (ReplaceOptions::identify), every byte written also goes
// through it, in order.
using ContentWriter = std::function<off_t(int fd, ContentHasher* hasher)>;

// A writer of bytes that are ready as they are (the view must outlive it).
ContentWriter BytesWriter(std::string_view bytes);

ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& write,
                          const ReplaceOptions& options = {});

// The file a write of path reaches: path itself, or the end of its chain of
// symbolic links (which need not exist). False with errno set (ELOOP).
bool ResolveLinks(std::string path, std::string& target);

}  // namespace kelvo
