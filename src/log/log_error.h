// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why the log could not be read or written, for the user's message.
#include <string>

namespace kelvo {

// Error values of LoadLog and SaveLog: a system error number (errno), or:
inline constexpr int kLogNotRegularFile = -1;     // "zav.dat" is a folder, pipe, device or socket
inline constexpr int kLogReplacedMeanwhile = -2;  // another program replaced "zav.dat" while it was saved

// The reason as the user reads it, in the code page: the system's own text
// for an error number, ours for the values above.
std::string LogErrorText(int error);

}  // namespace kelvo
