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

std::string FormatLocalDateTime(Time32 t) {
  const std::optional<LocalDateTime> d = ToLocalDateTime(t);
  if (!d) return {};
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d->year, d->month, d->day,
                              d->hour, d->minute, d->second);
  return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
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
