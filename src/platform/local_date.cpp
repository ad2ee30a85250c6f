#include "platform/local_date.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/codepage.h"

namespace kelvo {

std::string FormatLocalDate(Time32 t) {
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
  out.reserve(15);
  put(out, tm.tm_year + 1900, 4);
  out += CP("年");
  put(out, tm.tm_mon + 1, 2);
  out += CP("月");
  put(out, tm.tm_mday, 2);
  out += CP("日");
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
  for (const Span& span : m_spans) {
    if (t < span.from || t > span.to) continue;
    // Days since 1970 to the civil calendar (proleptic Gregorian).
    const std::int64_t local = t + span.offset;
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
  std::time_t ahead = value + 14 * 86400;
  std::tm later{};
  // The older span makes way: a date entered late then costs one lookup,
  // and the dates after it are back in the span they left.
  Span& span = m_spans[m_older];
  m_older ^= 1;
  span = {t, t, tm.tm_gmtoff};
  if (localtime_r(&ahead, &later) != nullptr && later.tm_gmtoff == tm.tm_gmtoff) span.to = ahead;
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<Time32> MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // With a 64-bit time_t every year up to 9999 converts; mktime moves
  // 31 February on to March, and such a day is no date.
  if (tm.tm_mday != day || tm.tm_mon != month - 1 || tm.tm_year != year - 1900) return std::nullopt;
  if (t < std::numeric_limits<Time32>::min() || t > std::numeric_limits<Time32>::max()) return std::nullopt;
  return static_cast<Time32>(t);
}

}  // namespace kelvo
