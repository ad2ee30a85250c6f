// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records added to the log of a vehicle that no window has open (an import
// that keeps the vehicles of a file apart). The folder's lock and the real
// log's are taken as a window takes them, so that no window opens the log
// meanwhile; the records go where Add would put them and the log is written
// whole by SaveLog, as a window's import writes its own.
#include <string>
#include <vector>

#include "log/refuel_record.h"

namespace kelvo {

// Adds records to the log in folder (made when there is none). False, with
// the box's text (code page) in message, when a window has the folder or
// its log open, the log cannot be read, or it could not be saved; the log
// then stays as it was.
bool AddToVehicleLog(const std::string& folder, std::vector<RefuelRecord> records, std::string& message);

}  // namespace kelvo
