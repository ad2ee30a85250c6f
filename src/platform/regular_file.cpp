#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kelvo {
namespace {

// open() without blocking (a pipe with no writer, a device that waits for a
// carrier) and without taking a terminal; then the type on the descriptor
// itself, so nothing can be swapped in between.
int OpenNonBlocking(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const int error = known ? EINVAL : errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

int OpenRegularFileForReading(const std::string& path) { return OpenNonBlocking(path, O_RDONLY, 0); }

int CreateRegularFileForWriting(const std::string& path) {
  // No O_TRUNC here: it would act before the type is known.
  const int fd = OpenNonBlocking(path, O_WRONLY | O_CREAT, 0666);
  if (fd < 0) return -1;
  int result;
  do {
    result = ::ftruncate(fd, 0);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace kelvo
