// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log's reader, beside FuelLogData::LoadLog: whether a file would be
// read whole.
#include <string>

namespace kelvo {

// True when path is a regular file that is not empty, ends with a line end,
// and every line of which the loader reads whole as a record: no line
// dropped, no bytes after a NUL, no fields after the eighth, every number
// read to the end of its field and the brim-full flag 0 or 1 (or empty).
bool IsCompleteLogFile(const std::string& path);

}  // namespace kelvo
