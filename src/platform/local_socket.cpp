// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/fd_io.h"

namespace kelvo {

namespace {

bool AddressOf(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

UniqueFd ListenLocalSocket(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return {};
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!fd.Valid()) return {};
  // Only a socket may be replaced: another kind of file there is no leftover of ours.
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) unlink(path.c_str());
  // Made with no access for others from the start (the folder is the user's too).
  const mode_t old = umask(0177);
  const bool bound = bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  umask(old);
  if (!bound || listen(fd.Get(), 8) != 0) return {};
  return fd;
}

UniqueFd AcceptLocalConnection(int listening) {
  return UniqueFd(accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

UniqueFd ConnectLocalSocket(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return {};
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!fd.Valid()) return {};
  // A local connect completes at once or fails (EAGAIN: the backlog is full).
  if (connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
  return fd;
}

std::string ExchangeLines(int fd, const std::string& line, int timeoutMs, std::size_t maxBytes) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto waitFor = [&](short events) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd, events, 0};
      const int n = poll(&p, 1, static_cast<int>(left.count()));
      if (n > 0) return true;
      if (n < 0 && errno != EINTR) return false;
    }
  };
  for (size_t sent = 0; sent < line.size();) {
    const ssize_t n = send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(POLLOUT)) return {};
    } else {
      return {};
    }
  }
  std::string reply;
  char c;
  while (reply.size() < maxBytes) {
    const ssize_t n = ReadSome(fd, &c, 1);
    if (n == 1) {
      reply += c;
      if (c == '\n') return reply;
    } else if (n < 0 && errno == EAGAIN) {
      if (!waitFor(POLLIN)) return {};
    } else {
      return {};
    }
  }
  return {};
}

bool SendLine(int fd, const std::string& line) {
  ssize_t n;
  do n = send(fd, line.data(), line.size(), MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(line.size());
}

}  // namespace kelvo
