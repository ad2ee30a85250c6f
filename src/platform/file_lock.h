// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An advisory lock on a lock file: flock on the file, created (0600) when
// missing and never removed, since removing a lock file races with the next
// process that opens it. The kernel drops the lock when the process ends,
// however it ends.
#include <string>

#include "platform/dir_lock.h"
#include "platform/unique_fd.h"

namespace kelvo {

class FileLock {
 public:
  using State = DirLock::State;

  // Tries once, without waiting. A link in the lock file's place is not
  // followed (Unsupported).
  explicit FileLock(const std::string& path);
  // With wait, waits while another process holds it (Held or Unsupported):
  // for short critical sections shared between processes.
  FileLock(const std::string& path, bool wait);

  State GetState() const { return m_state; }

 private:
  UniqueFd m_fd;
  State m_state = State::Unsupported;
};

}  // namespace kelvo
