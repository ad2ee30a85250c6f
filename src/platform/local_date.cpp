// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/local_date.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/codepage.h"

namespace kelvo {

std::string FormatLocalDate(Time32 t) { return FormatLocalDate(t, CP("%Y年%m月%d日")); }

std::string FormatLocalDate(Time32 t, std::string_view format) {
  std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return {};
  // "%04d" then "%02d", as the date has always been written.
  auto put = [](std::string& out, int n, int width) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    for (auto length = end - digits; length < width; ++length) out += '0';
    out.append(digits, end);
  };
  std::string out;
  out.reserve(format.size() + 4);
  for (size_t i = 0; i < format.size(); ++i) {
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    if (format[i] == '%' && (next == 'Y' || next == 'm' || next == 'd')) {
      if (next == 'Y') put(out, tm.tm_year + 1900, 4);
      if (next == 'm') put(out, tm.tm_mon + 1, 2);
      if (next == 'd') put(out, tm.tm_mday, 2);
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::optional<LocalDateTime> ToLocalDateTime(Time32 t) {
  std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return std::nullopt;
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

char* PutLocalDateTime(char* p, const LocalDateTime& d) {
  auto put = [&p](int n, int width) {
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    for (auto length = end - digits; length < width; ++length) *p++ = '0';
    for (char* q = digits; q != end; ++q) *p++ = *q;
  };
  put(d.year, 4);
  *p++ = '-';
  put(d.month, 2);
  *p++ = '-';
  put(d.day, 2);
  *p++ = ' ';
  put(d.hour, 2);
  *p++ = ':';
  put(d.minute, 2);
  *p++ = ':';
  put(d.second, 2);
  return p;
}

void AppendLocalDateTime(std::string& out, const LocalDateTime& d) {
  char text[kLocalDateTimeRoom];
  out.append(text, PutLocalDateTime(text, d));
}

std::string FormatLocalDateTime(Time32 t) {
  const std::optional<LocalDateTime> d = ToLocalDateTime(t);
  std::string out;
  if (d) AppendLocalDateTime(out, *d);
  return out;
}

std::optional<LocalDateTime> LocalDateTimeCache::At(Time32 t) {
  if (!m_span.Empty()) m_span.Follow(t);
  if (m_span.Holds(t)) {
    // Days since 1970 to the civil calendar (proleptic Gregorian).
    const std::int64_t local = t + m_span.Offset();
    std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const std::int64_t secs = local - days * 86400;
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return LocalDateTime{year,
                         month,
                         day,
                         static_cast<int>(secs / 3600),
                         static_cast<int>(secs / 60 % 60),
                         static_cast<int>(secs % 60)};
  }
  std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return std::nullopt;
  m_span.Start(t, tm.tm_gmtoff);
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {

bool FieldsInRange(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
         hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// mktime's moment for the fields (in range), nothing when it moved the day:
// mktime moves 31 February on to March, and such a day is no date.
std::optional<std::int64_t> Mktime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  // With a 64-bit time_t every year up to 9999 converts.
  const std::time_t t = std::mktime(&tm);
  if (tm.tm_mday != day || tm.tm_mon != month - 1 || tm.tm_year != year - 1900) return std::nullopt;
  return t;
}

std::optional<Time32> ToTime32(std::int64_t t) {
  if (t < std::numeric_limits<Time32>::min() || t > std::numeric_limits<Time32>::max()) return std::nullopt;
  return static_cast<Time32>(t);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (year > 0).
std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = y / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<std::int64_t> OffsetAt(std::int64_t t) {
  const std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return std::nullopt;
  return tm.tm_gmtoff;
}

// No time zone has changed its offset twice within 3 days (since 1901 the
// closest two changes are 3.99 days apart), so the same offset at two
// moments at most 3 days apart holds all the way between them.
constexpr std::int64_t kStep = 3 * 86400;
// No change has moved the clock by more than a day: beyond this margin from
// a span's end no moment outside the span shares a local time with one inside.
constexpr std::int64_t kMargin = 2 * 86400;
// How far beyond its span a date may lie and still have the span followed to
// it (a few localtime_r calls) rather than asking mktime.
constexpr std::int64_t kReach = 92 * 86400;

}  // namespace

std::optional<Time32> MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  if (!FieldsInRange(year, month, day, hour, minute, second)) return std::nullopt;
  const std::optional<std::int64_t> t = Mktime(year, month, day, hour, minute, second);
  return t ? ToTime32(*t) : std::nullopt;
}

std::optional<Time32> LocalTimeMaker::Make(int year, int month, int day, int hour, int minute, int second) {
  if (!FieldsInRange(year, month, day, hour, minute, second) || day > DaysInMonth(year, month))
    return std::nullopt;
  const std::int64_t local = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  const std::int64_t t = local - m_span.Offset();
  if (!m_span.Empty()) {
    m_span.Follow(t);
    // Inside, t is the only moment with this local time: what mktime gives.
    if (m_span.HoldsAlone(t)) return ToTime32(t);
  }
  const std::optional<std::int64_t> made = Mktime(year, month, day, hour, minute, second);
  if (!made) return std::nullopt;
  if (const std::optional<std::int64_t> offset = OffsetAt(*made)) m_span.Start(*made, *offset);
  return ToTime32(*made);
}

void OffsetSpan::Start(std::int64_t t, std::int64_t offset) {
  m_offset = offset;
  m_lo = m_hi = t;
  m_loMargin = m_hiMargin = kMargin;
  m_loFixed = m_hiFixed = false;
}

void OffsetSpan::Follow(std::int64_t t) {
  if (t > m_hi - m_hiMargin && t - m_hi < kReach) Extend(t, +1);
  if (t < m_lo + m_loMargin && m_lo - t < kReach) Extend(t, -1);
}

void OffsetSpan::Extend(std::int64_t target, int direction) {
  std::int64_t& edge = direction > 0 ? m_hi : m_lo;
  std::int64_t& margin = direction > 0 ? m_hiMargin : m_loMargin;
  bool& fixed = direction > 0 ? m_hiFixed : m_loFixed;
  // Until target lies inside the margin on this side.
  while (!fixed && direction * (target - edge) + margin > 0) {
    const std::int64_t probe = edge + direction * kStep;
    const std::optional<std::int64_t> offset = OffsetAt(probe);
    if (offset == m_offset) {
      edge = probe;
      continue;
    }
    fixed = true;
    if (!offset) return;
    // The one change between edge and probe: the span ends just before it,
    // and the margin shrinks to the size of the change.
    std::int64_t same = edge;
    std::int64_t other = probe;
    while (std::abs(other - same) > 1) {
      const std::int64_t mid = same + (other - same) / 2;
      (OffsetAt(mid) == m_offset ? same : other) = mid;
    }
    edge = same;
    margin = *offset > m_offset ? *offset - m_offset : m_offset - *offset;
  }
}

}  // namespace kelvo
