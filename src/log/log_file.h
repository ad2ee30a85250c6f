// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log's file, in the start folder.

namespace kelvo {

inline constexpr const char* kLogFileName = "zav.dat";

}  // namespace kelvo
