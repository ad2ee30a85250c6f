// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/directories.h"
#include "platform/fd_io.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"

namespace kelvo {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them

ReplaceResult& Fail(ReplaceResult& result, ReplaceStep step, int error) {
  result.step = step;
  result.error = error;
  return result;
}

// The old file's owner and group on the new file, where this user may give
// them (root, or a group of the user's), then its mode when the new file
// does not have it yet: a file system that refuses chmod still takes a file
// whose mode is already right.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != geteuid() || old.st_gid != getegid()) {
    // When neither may be given the new file stays the user's own.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  struct stat now {};
  if (fstat(fd, &now) != 0) return false;
  // A change of owner may have cleared the set-id bits: compare after it.
  if ((now.st_mode & 07777) == (old.st_mode & 07777)) return true;
  return fchmod(fd, old.st_mode & 07777) == 0;
}

// Puts bytes aside in the backup folder, synced, name and all.
bool WriteBackup(const ReplaceOptions& options, const std::string& realPath, const std::string& bytes,
                 std::string& path) {
  errno = 0;
  const std::string folder = options.backupFolder(realPath);
  if (folder.empty()) {
    if (errno == 0) errno = ENOENT;
    return false;
  }
  UniqueFd fd(CreateNumberedFile(folder + options.backupName, 0600, path));
  if (!fd.Valid()) return false;
  bool ok = WriteAll(fd.Get(), bytes) && fsync(fd.Get()) == 0;
  if (!fd.Close()) ok = false;
  if (ok && SyncDirectory(folder)) return true;
  const int error = errno;
  unlink(path.c_str());
  errno = error;
  return false;
}

// The identity of the file open as fd, with the hash of the bytes its
// writer wrote, taken through a descriptor of its own opened on the same
// file (not by its name) for reading only, which is returned (-1 on failure).
int IdentifyFd(int fd, const ContentHasher& written, FileIdentity& identity) {
  UniqueFd reader(OpenRegularFile("/proc/self/fd/" + std::to_string(fd), O_RDONLY));
  struct stat st {};
  if (!reader.Valid() || fstat(reader.Get(), &st) != 0) return -1;
  identity = IdentityOf(st);
  identity.hash = written.Hash();
  identity.hashed = true;
  return reader.Release();
}

// Writes bytes over the whole of fd's file, cut to their length, synced.
bool WriteWhole(int fd, const std::string& bytes) {
  return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

// The in-place write, after firstStep failed with firstError on the way to a
// new file: the old bytes go aside first, and come back on any failure.
ReplaceResult& ReplaceInPlace(ReplaceResult& result, ReplaceStep firstStep, int firstError,
                              const ContentWriter& write, const ReplaceOptions& options) {
  result.inPlace = true;
  UniqueFd fd(OpenRegularFile(result.realPath, O_RDWR | O_NOFOLLOW));
  if (!fd.Valid()) {
    if (errno == EINVAL) return Fail(result, ReplaceStep::kNotRegular, EINVAL);
    // Not even the file may be written: the first reason (the folder's) is the one to tell.
    if (errno == EACCES || errno == EPERM || errno == EROFS) {
      result.inPlace = false;
      return Fail(result, firstStep, firstError);
    }
    return Fail(result, ReplaceStep::kWriteInPlace, errno);
  }
  std::string old;
  if (!ReadAll(fd.Get(), old, old.max_size())) return Fail(result, ReplaceStep::kBackup, errno);
  if (!WriteBackup(options, result.realPath, old, result.backupPath)) {
    const int error = errno;
    result.backupPath.clear();
    return Fail(result, ReplaceStep::kBackup, error);
  }
  ContentHasher hasher;
  if (lseek(fd.Get(), 0, SEEK_SET) == 0) {
    const off_t written = write(fd.Get(), options.identify ? &hasher : nullptr);
    if (written >= 0 && ftruncate(fd.Get(), written) == 0 && fsync(fd.Get()) == 0) {
      // The copy was only needed while the file was half old, half new.
      unlink(result.backupPath.c_str());
      result.backupPath.clear();
      if (options.identify) UniqueFd(IdentifyFd(fd.Get(), hasher, result.identity));
      return result;
    }
  }
  const int error = errno;
  result.restored = WriteWhole(fd.Get(), old);
  return Fail(result, ReplaceStep::kWriteInPlace, error);
}

}  // namespace

ContentWriter BytesWriter(std::string_view bytes) {
  return [bytes](int fd, ContentHasher* hasher) {
    if (!WriteAll(fd, bytes.data(), bytes.size())) return off_t{-1};
    if (hasher) hasher->Add(bytes);
    return static_cast<off_t>(bytes.size());
  };
}

bool ResolveLinks(std::string path, std::string& target) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = std::move(path);
      return true;
    }
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) == link.size()) continue;  // changed meanwhile: read it again
    link.resize(static_cast<size_t>(n));
    if (!link.empty() && link[0] == '/') {
      path = std::move(link);
    } else {
      const size_t slash = path.rfind('/');
      path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
  }
  errno = ELOOP;
  return false;
}

ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& write,
                          const ReplaceOptions& options) {
  ReplaceResult result;
  if (!ResolveLinks(path, result.realPath)) return Fail(result, ReplaceStep::kResolve, errno);
  struct stat old {};
  const bool exists = lstat(result.realPath.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(result, ReplaceStep::kInspect, errno);
  // A folder, pipe or device in the file's place is not ours to replace.
  if (exists && !S_ISREG(old.st_mode)) {
    return Fail(result, ReplaceStep::kNotRegular, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  }
  const bool mayWriteInPlace = exists && options.backupFolder;

  // Created with no more permissions than the old file has (the umask may
  // take some away; KeepOwnerAndMode gives them back), so that no other
  // user can open it while it is written, nor after a crash.
  std::string tmpPath;
  UniqueFd fd(
      CreateSiblingFile(result.realPath, tmpPath, exists ? (old.st_mode & 0777) : options.newFileMode));
  if (!fd.Valid()) {
    const int error = errno;
    if (mayWriteInPlace) return ReplaceInPlace(result, ReplaceStep::kCreate, error, write, options);
    return Fail(result, ReplaceStep::kCreate, error);
  }
  ReplaceStep failed = ReplaceStep::kNone;
  ContentHasher hasher;
  if (exists && !KeepOwnerAndMode(fd.Get(), old))
    failed = ReplaceStep::kOwnerAndMode;
  else if (write(fd.Get(), options.identify ? &hasher : nullptr) < 0)
    failed = ReplaceStep::kWrite;
  else if (options.durable && fdatasync(fd.Get()) != 0)
    failed = ReplaceStep::kSync;
  int error = errno;
  // Our own descriptor, still open after the rename: the file's identity
  // comes from it, never from the path.
  UniqueFd held;
  if (failed == ReplaceStep::kNone && options.identify) {
    held.Reset(IdentifyFd(fd.Get(), hasher, result.identity));
  }
  if (!fd.Close() && failed == ReplaceStep::kNone) {
    failed = ReplaceStep::kSync;
    error = errno;
  }
  // Until the folder is synced the rename itself may be lost on power loss.
  int syncFolderError = 0;
  int* const syncFolder = options.durable ? &syncFolderError : nullptr;
  bool replacedMeanwhile = false;
  if (failed == ReplaceStep::kNone &&
      !(options.expected != nullptr && options.expected->known
            ? RenameOverExpected(tmpPath, result.realPath, *options.expected, &replacedMeanwhile, syncFolder)
            : RenameOver(tmpPath, result.realPath, syncFolder))) {
    failed = replacedMeanwhile ? ReplaceStep::kReplacedMeanwhile : ReplaceStep::kRename;
    error = errno;
  }
  if (failed != ReplaceStep::kNone) {
    unlink(tmpPath.c_str());
    if (failed == ReplaceStep::kRename && mayWriteInPlace)
      return ReplaceInPlace(result, ReplaceStep::kRename, error, write, options);
    return Fail(result, failed, error);
  }
  // The rename moved the change time on. When size and modification time
  // are still those written, nothing but the rename touched the file, and
  // its change time now is the one to compare with later; otherwise the
  // next comparison goes by the bytes.
  struct stat renamed {};
  if (held.Valid() && fstat(held.Get(), &renamed) == 0) {
    FileIdentity now = IdentityOf(renamed);
    if (now.SameSizeAndTime(result.identity)) result.identity.changed = now.changed;
  }
  if (syncFolderError != 0) return Fail(result, ReplaceStep::kSyncFolder, syncFolderError);
  return result;
}

}  // namespace kelvo
