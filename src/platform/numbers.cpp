#include "platform/numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <climits>
#include <cmath>

namespace kelvo {
namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

}  // namespace

std::string FormatInt(std::int32_t v) { return ToChars(v); }
std::string FormatUInt(std::uint32_t v) { return ToChars(v); }
// Below 2^40 the product v * 100 is off by at most 2^-13, so when it lies
// clearly away from a half, rounding the product gives printf's digits; the
// rest (near halves, huge values, inf, nan) takes the exact general path.
char* PutFixed2(char* p, char* end, double v) {
  const double x = std::fabs(v) * 100.0;
  const double whole = std::floor(x);
  if (x < 0x1p40 && std::fabs(x - whole - 0.5) >= 1e-3 && end - p >= 24) {
    const auto cents = static_cast<std::uint64_t>(whole) + (x - whole > 0.5 ? 1 : 0);
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, end, cents / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + cents % 100 / 10);
    *p++ = static_cast<char>('0' + cents % 10);
    return p;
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
  while (p != end && IsCSpace(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  std::int64_t value = 0;
  for (; p != end && IsDigit(*p); ++p) {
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
  while (IsCSpace(*p)) ++p;
  const char* q = p;
  if (*q == '+' || *q == '-') ++q;
  // Decimal only: hex, inf and nan are no number here.
  if (!(IsDigit(*q) || (*q == '.' && IsDigit(q[1])))) {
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

}  // namespace kelvo
