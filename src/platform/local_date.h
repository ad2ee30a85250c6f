#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kelvo {

// A record's date: signed 32-bit seconds since 1970-01-01 UTC.
using Time32 = std::int32_t;

// The local calendar date as "%Y年%m月%d日" in the code page; empty when the
// value cannot be converted to local time.
std::string FormatLocalDate(Time32 t);

// A record date in the local calendar (month 1..12); nothing when it cannot
// be converted.
struct LocalDateTime {
  int year, month, day, hour, minute, second;
};
std::optional<LocalDateTime> ToLocalDateTime(Time32 t);

// The local date and time as "yyyy-MM-dd HH:mm:ss" (ASCII); empty when the
// value cannot be converted to local time.
std::string FormatLocalDateTime(Time32 t);

// A local calendar date and time of day (month 1..12) as a record date;
// nothing when the fields are no real date and time or the moment lies
// outside what a record date can hold.
std::optional<Time32> MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace kelvo
