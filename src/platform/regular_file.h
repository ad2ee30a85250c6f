// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening files that must be regular files: the log, templates and reports.
// A named pipe, a device, a socket or a directory in the file's place is
// refused at once, never waited on, read, written or truncated: the open does
// not block and the type is checked on the open descriptor before anything
// else. New files are created exclusively, never through a link.
//
// Every function returns a blocking, close-on-exec descriptor for the caller
// to own (see unique_fd.h), or -1 with errno set. Interrupted opens are retried.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "platform/file_identity.h"

namespace kelvo {

// Opens path with flags (an access mode, and O_CREAT or O_NOFOLLOW where
// wanted; mode for O_CREAT). errno is EINVAL for a file that is not a regular
// file: none of these opens gives EINVAL otherwise. st, if given, receives
// the file's status.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0, struct stat* st = nullptr);

// Opens path for reading.
int OpenRegularFileForReading(const std::string& path);

// Opens path for writing, creating it (0666 less the umask) when it does not
// exist, and empties it once it is known to be a regular file.
int CreateRegularFileForWriting(const std::string& path);

// Creates path for writing, with mode (less the umask), only when nothing of
// that name exists, not even a dangling link: EEXIST otherwise.
int CreateExclusiveFile(const std::string& path, mode_t mode);

// Creates, as CreateExclusiveFile with mode, path, or when that name is
// taken path + "-2", "-3", ... (up to 100 names); the name made in made.
int CreateNumberedFile(const std::string& path, mode_t mode, std::string& made);

// Creates, as CreateExclusiveFile with mode, a new file beside path named
// path + ".new-" + 12 random hex digits (tmpPath), for a whole new version of
// path to be written and then renamed over it.
int CreateSiblingFile(const std::string& path, std::string& tmpPath, mode_t mode = 0666);

// Renames from over to (false with errno set). The file replaced is held
// across the rename and closed on another thread (CloseInBackground): freeing
// a large file's pages and blocks takes milliseconds the user would wait for.
// With syncFolderError, to's folder is then synced while the replaced file is
// still held, so that the sync commits the rename alone and not the freeing
// of the old file's blocks; *syncFolderError is 0, or the sync's errno.
bool RenameOver(const std::string& from, const std::string& to, int* syncFolderError = nullptr);

// RenameOver, but only while to is still the file expected (its place, size
// and modification time; no file at all when expected.exists is false): a
// sync client may put its own version there while ours is being written.
// The two are swapped in one step and the file swapped out is looked at; one
// other than expected is swapped back, whole, and *replacedMeanwhile is set
// (false, errno EAGAIN). A file gone meanwhile leaves nothing to keep; where
// the file system cannot swap, a plain RenameOver.
bool RenameOverExpected(const std::string& from, const std::string& to, const FileIdentity& expected,
                        bool* replacedMeanwhile, int* syncFolderError = nullptr);

}  // namespace kelvo
