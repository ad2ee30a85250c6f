// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Moving a file into another folder.
#include <string>

namespace kelvo {

// Moves the file at path into folder under its own name, copying it where a
// rename cannot cross file systems. False with errno set; a file of that
// name already in folder is never replaced.
bool MoveIntoFolder(const std::string& path, const std::string& folder);

}  // namespace kelvo
