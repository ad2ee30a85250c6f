// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A record as the log file holds it: its line exactly as SaveLog writes it
// (CR LF included). Two records are the same record when their lines are
// equal; the merge and the undo steps compare records so.
#include <cstddef>
#include <string>

#include "log/refuel_record.h"

namespace kelvo {

std::string LogLineOf(const RefuelRecord& record);

// Room for a line's numbers and tabs: even two 309-digit amounts fit.
inline constexpr size_t kLineNumbersRoom = 768;
// The most a record's line can take: the numbers, the escaped texts (twice
// their size) and CR LF.
inline size_t LogLineRoom(const RefuelRecord& record) {
  return kLineNumbersRoom + 2 * (record.m_station.size() + record.m_notes.size()) + 4;
}
// Writes record's line at p, which has LogLineRoom(record) bytes; returns the
// end of the line. A text field is written as "%s" writes it: a stray NUL
// ends it.
char* PutLogLine(char* p, const RefuelRecord& record);

}  // namespace kelvo
