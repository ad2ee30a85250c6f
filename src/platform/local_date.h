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
void AppendLocalDateTime(std::string& out, const LocalDateTime& d);  // the same text
// The same text at p, which has room for kLocalDateTimeRoom characters;
// returns its end.
inline constexpr int kLocalDateTimeRoom = 64;
char* PutLocalDateTime(char* p, const LocalDateTime& d);

// ToLocalDateTime for many dates in date order, with few calls into the C
// library: the UTC offset found at one date holds up to the date 14 days on
// when the offset there is the same (no time zone changes its offset twice
// within 14 days); dates in the last two such spans are worked out from the
// offset.
class LocalDateTimeCache {
 public:
  std::optional<LocalDateTime> At(Time32 t);

 private:
  struct Span {
    std::int64_t from = 1;  // [from, to] with the offset; empty at first
    std::int64_t to = 0;
    std::int64_t offset = 0;
  };
  Span m_spans[2];  // the last two, for dates a little out of order
  int m_older = 0;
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
  void Start(std::int64_t t, std::int64_t offset);
  void ExtendUp(std::int64_t target);
  void ExtendDown(std::int64_t target);

  // The offset m_offset holds on [m_lo, m_hi]; answers are worked out within
  // [m_lo + m_loMargin, m_hi - m_hiMargin]. An end is fixed once the change
  // beyond it has been found.
  std::int64_t m_offset = 0;
  std::int64_t m_lo = 1;
  std::int64_t m_hi = 0;
  std::int64_t m_loMargin = 0;
  std::int64_t m_hiMargin = 0;
  bool m_loFixed = true;
  bool m_hiFixed = true;
};

}  // namespace kelvo
