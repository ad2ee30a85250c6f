// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_lines.h"

#include <cstdint>

#include "log/log_fields.h"
#include "platform/numbers.h"

namespace kelvo {

char* PutLogLine(char* p, const RefuelRecord& r) {
  char* const end = p + kLineNumbersRoom;
  auto field = [&](char* fieldEnd) {
    p = fieldEnd;
    *p++ = '\t';
  };
  field(PutInt(p, r.m_date));
  field(PutInt(p, static_cast<std::int32_t>(r.m_odometer)));
  field(PutFixed2(p, end, r.m_volume));
  field(PutInt(p, r.m_fuelType));
  field(PutFixed2(p, end, r.m_amount));
  *p++ = r.m_full ? '1' : '0';
  *p++ = '\t';
  p = PutEscapedText(p, r.m_station);
  *p++ = '\t';
  p = PutEscapedText(p, r.m_notes);
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

std::string LogLineOf(const RefuelRecord& record) {
  // Formatted in room kept from call to call, so that the line itself gets
  // only its own length (a merge holds a hundred thousand of them).
  thread_local std::string room;
  const size_t needed = LogLineRoom(record);
  if (room.size() < needed) room.resize(needed);
  return std::string(room.data(), PutLogLine(room.data(), record));
}

}  // namespace kelvo
