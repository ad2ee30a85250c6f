// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/directories.h"
#include "platform/unique_fd.h"

namespace kelvo {
namespace {

int OpenRetrying(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Gives up the descriptor, keeping errno.
int Fail(UniqueFd& fd, int error) {
  fd.Reset();
  errno = error;
  return -1;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, mode_t mode, struct stat* st) {
  // open() without blocking (a pipe with no writer, a device that waits for a
  // carrier) and without taking a terminal; then the type on the descriptor
  // itself, so nothing can be swapped in between.
  UniqueFd fd(OpenRetrying(path, flags | O_NONBLOCK | O_NOCTTY, mode));
  if (!fd.Valid()) return -1;
  struct stat own {};
  struct stat& status = st ? *st : own;
  if (::fstat(fd.Get(), &status) != 0) return Fail(fd, errno);
  if (!S_ISREG(status.st_mode)) return Fail(fd, EINVAL);
  const int fileFlags = ::fcntl(fd.Get(), F_GETFL);
  if (fileFlags < 0 || ::fcntl(fd.Get(), F_SETFL, fileFlags & ~O_NONBLOCK) != 0) return Fail(fd, errno);
  return fd.Release();
}

int OpenRegularFileForReading(const std::string& path) { return OpenRegularFile(path, O_RDONLY); }

int CreateRegularFileForWriting(const std::string& path) {
  // No O_TRUNC here: it would act before the type is known.
  UniqueFd fd(OpenRegularFile(path, O_WRONLY | O_CREAT, 0666));
  if (!fd.Valid()) return -1;
  int result;
  do {
    result = ::ftruncate(fd.Get(), 0);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return Fail(fd, errno);
  return fd.Release();
}

int CreateExclusiveFile(const std::string& path, mode_t mode) {
  // O_EXCL fails on any existing name, a link too; O_NOFOLLOW says so twice.
  return OpenRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

int CreateNumberedFile(const std::string& path, mode_t mode, std::string& made) {
  for (int n = 1; n <= 100; ++n) {
    made = n == 1 ? path : path + "-" + std::to_string(n);
    const int fd = CreateExclusiveFile(made, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno stays EEXIST
}

int CreateSiblingFile(const std::string& path, std::string& tmpPath, mode_t mode) {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ static_cast<std::uint64_t>(getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%012llx",
                  static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFFFull));
    tmpPath = path + suffix;
    const int fd = CreateExclusiveFile(tmpPath, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno stays EEXIST
}

bool RenameOverExpected(const std::string& from, const std::string& to, const FileIdentity& expected,
                        bool* replacedMeanwhile, int* syncFolderError) {
  *replacedMeanwhile = false;
  const unsigned how = expected.exists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), how) != 0) {
    if (errno == EEXIST) {  // a file where there was none
      *replacedMeanwhile = true;
      errno = EAGAIN;
      return false;
    }
    if (errno == ENOENT || errno == EINVAL || errno == ENOSYS) return RenameOver(from, to, syncFolderError);
    return false;
  }
  UniqueFd replaced;
  if (expected.exists) {
    // from now names the file that stood in to's place.
    replaced.Reset(OpenRetrying(from, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0));
    struct stat st {};
    if (!replaced.Valid() || fstat(replaced.Get(), &st) != 0 || !IdentityOf(st).SameSizeAndTime(expected)) {
      // Another program's version: back in its place; ours is the caller's to remove.
      if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0)
        ::rename(from.c_str(), to.c_str());
      *replacedMeanwhile = true;
      errno = EAGAIN;
      return false;
    }
    unlink(from.c_str());
  }
  if (syncFolderError) *syncFolderError = SyncDirectory(FolderOf(to)) ? 0 : errno;
  CloseInBackground(std::move(replaced));
  return true;
}

bool RenameOver(const std::string& from, const std::string& to, int* syncFolderError) {
  UniqueFd replaced(OpenRetrying(to, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0));
  const bool ok = ::rename(from.c_str(), to.c_str()) == 0;
  const int error = errno;
  if (ok && syncFolderError) *syncFolderError = SyncDirectory(FolderOf(to)) ? 0 : errno;
  CloseInBackground(std::move(replaced));
  errno = error;
  return ok;
}

}  // namespace kelvo
