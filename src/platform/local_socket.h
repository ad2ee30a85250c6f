// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Unix domain stream sockets for a line or two between our own processes.
// (Qt's local sockets live in QtNetwork, whose libraries, Kerberos and proxy
// among them, cost the program's start more than this whole file.)
#include <string>

#include "platform/unique_fd.h"

namespace kelvo {

// A socket listening at path, non-blocking, readable by its user only; a
// socket file already there (left by a killed process) is replaced. Invalid
// with errno set when the path is too long or the socket cannot be made.
UniqueFd ListenLocalSocket(const std::string& path);
// The next connection waiting on a listening socket; invalid when none.
UniqueFd AcceptLocalConnection(int listening);
// A connection to the socket at path; invalid with errno set when nothing
// listens there.
UniqueFd ConnectLocalSocket(const std::string& path);

// Writes line on fd, then reads one line back (up to '\n', at most maxBytes)
// within timeoutMs; "" when none came. The other side's line is read the
// same way with an empty line to send.
std::string ExchangeLines(int fd, const std::string& line, int timeoutMs, std::size_t maxBytes = 64);
// Sends a short line without waiting; false when it could not go whole (the
// other side gone: no SIGPIPE).
bool SendLine(int fd, const std::string& line);

}  // namespace kelvo
