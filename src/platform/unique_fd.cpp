// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/unique_fd.h"

#include <unistd.h>

#include <system_error>
#include <thread>

namespace kelvo {

void UniqueFd::Reset(int fd) {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
}

bool UniqueFd::Close() {
  // close is never retried: the descriptor is gone even after EINTR.
  const int fd = Release();
  return fd < 0 || ::close(fd) == 0;
}

// Serves ./bench's "SaveLog" row: the replaced log's blocks are freed off the save.
void CloseInBackground(UniqueFd fd) {
  if (!fd.Valid()) return;
  const int raw = fd.Release();
  try {
    std::thread([raw] { ::close(raw); }).detach();
  } catch (const std::system_error&) {
    ::close(raw);
  }
}

}  // namespace kelvo
