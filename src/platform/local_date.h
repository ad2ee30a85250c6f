// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// A record's date: signed 32-bit seconds since 1970-01-01 UTC.
using Time32 = std::int32_t;

// The local calendar date as "%Y年%m月%d日" in the code page; empty when the
// value cannot be converted to local time.
std::string FormatLocalDate(Time32 t);
// The same with format's "%Y", "%m" and "%d" replaced by the year (four
// digits), the month and the day (two digits); format is code-page bytes.
std::string FormatLocalDate(Time32 t, std::string_view format);

// A record date in the local calendar (month 1..12); nothing when it cannot
// be converted.
struct LocalDateTime {
  int year, month, day, hour, minute, second;
};
std::optional<LocalDateTime> ToLocalDateTime(Time32 t);

// The local date and time as "yyyy-MM-dd HH:mm:ss" (ASCII); empty when the
// value cannot be converted to local time.
std::string FormatLocalDateTime(Time32 t);
void AppendLocalDateTime(std::string& out, const LocalDateTime& d);  // the same text
// The same text at p, which has room for kLocalDateTimeRoom characters;
// returns its end.
inline constexpr int kLocalDateTimeRoom = 64;
char* PutLocalDateTime(char* p, const LocalDateTime& d);

// The stretch of time around a moment where the UTC offset stays what it is
// there, followed with localtime_r probes three days apart (no time zone has
// changed its offset twice within three days) and its ends, once found, to
// the second. Within a margin of each end (the size of the change there, two
// days before it is found) no moment outside shares a local time with one
// inside. The time zone must not change while a span is in use.
class OffsetSpan {
 public:
  bool Empty() const { return m_lo > m_hi; }
  void Start(std::int64_t t, std::int64_t offset);
  // Follows the span towards t when t lies within reach of it.
  void Follow(std::int64_t t);
  std::int64_t Offset() const { return m_offset; }
  bool Holds(std::int64_t t) const { return t >= m_lo && t <= m_hi; }
  bool HoldsAlone(std::int64_t t) const { return t >= m_lo + m_loMargin && t <= m_hi - m_hiMargin; }

 private:
  // Moves the upper (direction +1) or lower (-1) end towards target.
  void Extend(std::int64_t target, int direction);

  std::int64_t m_offset = 0;
  std::int64_t m_lo = 1;
  std::int64_t m_hi = 0;
  std::int64_t m_loMargin = 0;
  std::int64_t m_hiMargin = 0;
  bool m_loFixed = true;  // an end is fixed once the change beyond it is found
  bool m_hiFixed = true;
};

// ToLocalDateTime for many dates near each other, with few calls into the C
// library: dates within the offset span of an earlier one are worked out
// from the calendar and the offset.
class LocalDateTimeCache {
 public:
  std::optional<LocalDateTime> At(Time32 t);

 private:
  OffsetSpan m_span;
};

// A local calendar date and time of day (month 1..12) as a record date;
// nothing when the fields are no real date and time or the moment lies
// outside what a record date can hold.
std::optional<Time32> MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

// MakeLocalTime for many dates, near each other, with few calls into the C
// library (mktime reads the time zone file's status on every call). Around
// an answer from mktime the UTC offset is followed with localtime_r probes;
// a date whose moment lies where the offset is known to be constant, and far
// enough from its ends that no other moment has the same local time, is
// worked out from the calendar and the offset. Every other date goes to
// mktime. The time zone must not change while one maker is in use.
class LocalTimeMaker {
 public:
  std::optional<Time32> Make(int year, int month, int day, int hour, int minute, int second);

 private:
  OffsetSpan m_span;
};

}  // namespace kelvo
