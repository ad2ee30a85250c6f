// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace kelvo {

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {  // no progress and no error: treat as a full device
      errno = ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

ssize_t ReadSome(int fd, void* buf, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buf, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

ssize_t ReadFull(int fd, void* buf, std::size_t size) {
  char* const p = static_cast<char*>(buf);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ReadSome(fd, p + got, size - got);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

bool ReadAll(int fd, std::string& out, std::size_t maxBytes) {
  constexpr std::size_t kStep = 1 << 16;
  // A regular file is read into room made once for its size (and a byte to
  // see its end): grown step by step, a 6 MB log was copied as it grew and
  // some 16 MB of fresh pages mapped, 50-60 ms against 26 in one pass.
  struct stat st {};
  const bool sized = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && out.size() < maxBytes;
  if (sized)
    out.reserve(out.size() +
                std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes - out.size()) + 1);
  for (;;) {
    const std::size_t held = out.size();
    if (held >= maxBytes) {
      char probe;
      const ssize_t n = ReadSome(fd, &probe, 1);
      if (n == 0) return true;
      if (n > 0) errno = EFBIG;
      return false;
    }
    // The room made is filled first; a file that grew since, or a pipe, is
    // read a step at a time.
    const std::size_t room = out.capacity() - held;
    const std::size_t step = std::min(sized && room > 0 ? room : kStep, maxBytes - held);
    out.resize(held + step);
    const ssize_t n = ReadSome(fd, out.data() + held, step);
    out.resize(held + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n == 0) return true;
    if (n < 0) return false;
  }
}

}  // namespace kelvo
