// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace kelvo {

FileLock::FileLock(const std::string& path)
    : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600)),
      m_state(TryLockExclusive(m_fd)) {}

FileLock::FileLock(const std::string& path, bool wait) : FileLock(path) {
  if (!wait || m_state != State::Busy) return;
  m_fd.Reset(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  int rc = -1;
  if (m_fd.Valid()) {
    do rc = ::flock(m_fd.Get(), LOCK_EX);
    while (rc != 0 && errno == EINTR);
  }
  if (rc == 0) {
    m_state = State::Held;
  } else {
    m_state = State::Unsupported;
    m_fd.Reset();
  }
}

}  // namespace kelvo
