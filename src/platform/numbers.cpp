// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/bytestring.h"

namespace kelvo {
namespace {

template <typename T, typename... Format>
std::string ToChars(T v, Format... format) {
  char buf[400];  // "%.2f" of DBL_MAX needs 312 characters
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format...);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// A dialog field as the strict parses read it: at most 31 bytes, up to the
// first zero byte (the field's text is copied into a 32-byte buffer).
std::string FieldPrefix(std::string_view text) {
  text = text.substr(0, std::min<size_t>(text.find('\0'), 31));
  return std::string(text);
}

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

const char* SkipBlanks(const char* p) {
  while (IsSpaceOrTab(*p)) ++p;
  return p;
}

// strtoul with a 32-bit unsigned long: white space, sign, digits; saturates
// on overflow; a minus sign negates modulo 2^32. *end as strtoul sets it.
std::uint32_t StrToUL32(const char* s, const char** end) {
  const char* p = s;
  while (IsAsciiSpace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!IsAsciiDigit(*p)) {
    *end = s;
    return 0;
  }
  std::uint64_t value = 0;
  bool overflow = false;
  for (; IsAsciiDigit(*p); ++p) {
    value = value * 10 + static_cast<unsigned>(*p - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) {
      overflow = true;
      value = std::numeric_limits<std::uint32_t>::max();
    }
  }
  *end = p;
  if (overflow) return std::numeric_limits<std::uint32_t>::max();
  const auto result = static_cast<std::uint32_t>(value);
  return negative ? static_cast<std::uint32_t>(0u - result) : result;
}

}  // namespace

std::string FormatInt(std::int32_t v) { return ToChars(v); }
std::string FormatUInt(std::uint32_t v) { return ToChars(v); }
namespace {

// The pairs 00..99: numbers are written two digits at a time.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

void PutPair(char* p, std::uint32_t v) { std::memcpy(p, kDigitPairs + 2 * v, 2); }

// Exactly four digits of v < 10^4.
void PutFour(char* p, std::uint32_t v) {
  PutPair(p, v / 100);
  PutPair(p + 2, v % 100);
}

// v < 10^4 without leading zeros.
char* PutUpToFour(char* p, std::uint32_t v) {
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) {
    PutPair(p, v);
    return p + 2;
  }
  const std::uint32_t high = v / 100;
  if (high < 10) {
    *p = static_cast<char>('0' + high);
    PutPair(p + 1, v % 100);
    return p + 3;
  }
  PutPair(p, high);
  PutPair(p + 2, v % 100);
  return p + 4;
}

// Numbers are cut into groups of four digits that are written independently
// of each other, rather than two digits at a time from the right, each pair
// waiting for the division before it: this serves ./bench's "SaveLog" row
// (a log line's date has ten digits, its odometer reading eight).
char* PutUnsigned64(char* p, std::uint64_t v) {
  constexpr std::uint32_t k1e4 = 10000, k1e8 = 100000000;
  if (v < k1e4) return PutUpToFour(p, static_cast<std::uint32_t>(v));
  std::uint32_t low8;
  if (v < k1e8) {
    p = PutUpToFour(p, static_cast<std::uint32_t>(v) / k1e4);
    PutFour(p, static_cast<std::uint32_t>(v) % k1e4);
    return p + 4;
  }
  if (v <= UINT32_MAX) {
    p = PutUpToFour(p, static_cast<std::uint32_t>(v) / k1e8);
    low8 = static_cast<std::uint32_t>(v) % k1e8;
  } else {
    p = PutUnsigned64(p, v / k1e8);
    low8 = static_cast<std::uint32_t>(v % k1e8);
  }
  PutFour(p, low8 / k1e4);
  PutFour(p + 4, low8 % k1e4);
  return p + 8;
}

}  // namespace

char* PutInt(char* p, std::int64_t v) {
  if (v >= 0) return PutUnsigned64(p, static_cast<std::uint64_t>(v));
  *p++ = '-';
  return PutUnsigned64(p, 0 - static_cast<std::uint64_t>(v));
}

// Below 2^40 the product v * 100 is off by at most 2^-13, so when it lies
// clearly away from a half, rounding the product gives printf's digits; the
// rest (near halves, huge values, inf, nan) takes the exact general path.
char* PutFixed2(char* p, char* end, double v) {
  const double x = std::fabs(v) * 100.0;
  if (x < 0x1p40 && end - p >= 24) {
    // Below 2^40 the cast is the floor, and much cheaper than calling it.
    const auto whole = static_cast<std::uint64_t>(x);
    const double fraction = x - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) >= 1e-3) {
      const std::uint64_t cents = whole + (fraction > 0.5 ? 1 : 0);
      if (std::signbit(v)) *p++ = '-';
      p = PutUnsigned64(p, cents / 100);
      *p++ = '.';
      std::memcpy(p, kDigitPairs + 2 * (cents % 100), 2);
      return p + 2;
    }
  }
  const auto [last, ec] = std::to_chars(p, end, v, std::chars_format::fixed, 2);
  return ec == std::errc() ? last : p;
}

std::string FormatFixed2(double v) {
  char buf[400];
  return std::string(buf, PutFixed2(buf, buf + sizeof buf, v));
}
std::string FormatG15(double v) { return ToChars(v, std::chars_format::general, 15); }

std::int32_t ParseAtol(std::string_view s) {
  const char* p = s.data();
  const char* const end = p + s.size();
  while (p != end && IsAsciiSpace(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  std::int64_t value = 0;
  for (; p != end && IsAsciiDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    if (value > std::int64_t{INT32_MAX} + 1) value = std::int64_t{INT32_MAX} + 1;  // saturate
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseAtol(const char* s) { return ParseAtol(std::string_view(s)); }

double ParseStrtod(const char* s, const char** end) {
  const char* p = s;
  while (IsAsciiSpace(*p)) ++p;
  const char* q = p;
  if (*q == '+' || *q == '-') ++q;
  // Decimal only: hex, inf and nan are no number here.
  if (!(IsAsciiDigit(*q) || (*q == '.' && IsAsciiDigit(q[1])))) {
    if (end) *end = s;
    return 0.0;
  }
  if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
    if (end) *end = q + 1;
    return *p == '-' ? -0.0 : 0.0;
  }
  char* stop = nullptr;
  double v = strtod_l(p, &stop, CLocale());
  if (end) *end = stop;
  return v;
}

// Such a decimal is an exact integer divided by an exact power of ten, which
// IEEE division rounds just as strtod rounds the decimal.
std::optional<double> ParsePlainDecimal(std::string_view text) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::int64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsAsciiDigit(c)) {
      if (++digits > 15) return std::nullopt;
      mantissa = mantissa * 10 + (c - '0');
      fraction += point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  const double value = static_cast<double>(mantissa) / kPow10[fraction];
  return negative ? -value : value;
}

bool DdxParseUInt(std::string_view text, std::uint32_t& value) {
  const std::string field = FieldPrefix(text);
  const char* start = SkipBlanks(field.c_str());
  const char first = *start;
  if (first == '-') return false;
  const char* end = nullptr;
  const std::uint32_t parsed = StrToUL32(start, &end);
  if (parsed == 0 && first != '0') return false;
  if (*SkipBlanks(end) != '\0') return false;
  value = parsed;
  return true;
}

bool DdxParseReal(std::string_view text, double& value) {
  const std::string field = FieldPrefix(text);
  const char* start = SkipBlanks(field.c_str());
  const char first = *start;
  const char* end = nullptr;
  const double parsed = ParseStrtod(start, &end);
  if (parsed == 0.0 && first != '0') return false;
  if (*SkipBlanks(end) != '\0') return false;
  value = parsed;
  return true;
}

}  // namespace kelvo
