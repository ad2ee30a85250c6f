#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/codepage.h"

namespace kelvo {

namespace {

bool WriteLoop(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return CP("文件或文件夹不存在");
    case EACCES:
    case EPERM:
      return CP("没有权限");
    case ENOSPC:
    case EDQUOT:
      return CP("磁盘空间不足");
    case EFBIG:
      return CP("文件太大");
    case EISDIR:
      return CP("这是一个文件夹");
    case EROFS:
      return CP("文件系统只读");
    case EINVAL:
      return CP("不是普通文件");
    default:
      return std::strerror(error);
  }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
  // Non-blocking open: a pipe or device in the file's place must not hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    reason = FileErrorReason(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode) ? FileErrorReason(EISDIR) : FileErrorReason(EINVAL);
    ::close(fd);
    return false;
  }
  bytes.clear();
  bytes.reserve(static_cast<size_t>(st.st_size) + 1);
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = FileErrorReason(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    reason = FileErrorReason(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    return false;
  }
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ static_cast<std::uint64_t>(getpid()));
  std::string tmpPath;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%012llx",
                  static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFFFull));
    tmpPath = path + suffix;
    fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    reason = FileErrorReason(errno);
    return false;
  }
  int error = 0;
  if (!WriteLoop(fd, bytes)) error = errno;
  if (error == 0 && exists && fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(tmpPath.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tmpPath.c_str());
    reason = FileErrorReason(error);
    return false;
  }
  return true;
}

}  // namespace kelvo
