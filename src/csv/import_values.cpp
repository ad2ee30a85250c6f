// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_values.h"

#include <array>
#include <cmath>
#include <string>

#include "log/record_texts.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/numbers.h"

namespace kelvo {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && StartsWithNoCase(s.substr(s.size() - suffix.size()), suffix);
}

// Currency signs and codes, in the code page; longer ones first where one
// begins another.
const std::vector<std::string>& Currencies() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (const char* utf8 : {"US$", "R$", "CHF", "EUR", "USD", "GBP", "CNY", "RMB", "JPY", "BRL", "PLN", "CZK",
                             "SEK", "NOK", "DKK", "HUF", "AUD", "CAD", "NZD", "INR", "RUB", "MXN", "ZAR", "TRY",
                             "€", "£", "¥", "￥", "元", "$", "zł", "Kč", "₽", "₹", "kr", "Fr."})
      out.push_back(Utf8ToCodePage(utf8));
    return out;
  }();
  return list;
}

// The text without a currency before or after the number, and blanks.
std::string_view WithoutCurrency(std::string_view t) {
  t = Trimmed(t);
  // Most values carry none: only look when an end is no digit.
  if (t.empty() || (IsAsciiDigit(t.front()) && IsAsciiDigit(t.back()))) return t;
  for (const std::string& c : Currencies()) {
    if (StartsWithNoCase(t, c)) {
      t = Trimmed(t.substr(c.size()));
      break;
    }
  }
  for (const std::string& c : Currencies()) {
    if (EndsWithNoCase(t, c)) {
      t = Trimmed(t.substr(0, t.size() - c.size()));
      break;
    }
  }
  return t;
}

bool IsGroupMark(char c) { return c == ' ' || c == '\''; }

// The number in t with dec as decimal mark and group (or a blank or an
// apostrophe) between groups of three digits, as "[-]digits[.digits]" in out.
bool Normalise(std::string_view t, char dec, char group, std::string& out) {
  out.clear();
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') out += '-';
    ++i;
  }
  int run = 0;          // digits since the start or the last group mark
  bool grouped = false;  // a group mark was seen
  bool any = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (IsAsciiDigit(c)) {
      out += c;
      ++run;
      any = true;
    } else if (c == group || IsGroupMark(c)) {
      if (run == 0 || run > 3 || (grouped && run != 3)) return false;
      grouped = true;
      run = 0;
    } else {
      break;
    }
  }
  if (grouped && run != 3) return false;
  if (i < t.size() && t[i] == dec) {
    out += '.';
    ++i;
    size_t digits = 0;
    for (; i < t.size() && IsAsciiDigit(t[i]); ++i, ++digits) out += t[i];
    any = any || digits > 0;
  }
  return any && i == t.size();
}

bool ReadInt(std::string_view& s, int minDigits, int maxDigits, int& value, int* digits = nullptr) {
  int n = 0;
  value = 0;
  while (n < maxDigits && n < static_cast<int>(s.size()) && IsAsciiDigit(s[n])) {
    value = value * 10 + (s[n] - '0');
    ++n;
  }
  if (n < minDigits) return false;
  if (n == maxDigits && n < static_cast<int>(s.size()) && IsAsciiDigit(s[n])) return false;
  s.remove_prefix(n);
  if (digits) *digits = n;
  return true;
}

bool Take(std::string_view& s, std::string_view what) {
  if (!StartsWithNoCase(s, what)) return false;
  s.remove_prefix(what.size());
  return true;
}

void SkipBlanks(std::string_view& s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

int FullYear(int year, int digits) {
  if (digits != 2) return year;
  return year < 70 ? 2000 + year : 1900 + year;
}

// The three parts of a date and its separator, before any time.
struct RawDate {
  int a = 0, b = 0, c = 0;
  int aDigits = 0, cDigits = 0;
  char sep = 0;  // '-', '/', '.', or 'Y' for 年/月/日
};

bool ReadRawDate(std::string_view& s, RawDate& d) {
  if (!ReadInt(s, 1, 4, d.a, &d.aDigits)) return false;
  if (d.aDigits == 4 && Take(s, CP("年"))) {
    d.sep = 'Y';
    if (!ReadInt(s, 1, 2, d.b) || !Take(s, CP("月")) || !ReadInt(s, 1, 2, d.c, &d.cDigits)) return false;
    Take(s, CP("日"));
    return true;
  }
  if (s.empty() || (s.front() != '-' && s.front() != '/' && s.front() != '.')) return false;
  d.sep = s.front();
  s.remove_prefix(1);
  if (!ReadInt(s, 1, 2, d.b) || s.empty() || s.front() != d.sep) return false;
  s.remove_prefix(1);
  if (!ReadInt(s, 1, 4, d.c, &d.cDigits)) return false;
  if (d.aDigits == 4) return d.cDigits <= 2;
  return d.aDigits <= 2 && (d.cDigits == 2 || d.cDigits == 4);
}

}  // namespace

std::optional<double> ParseImportNumber(std::string_view text, DecimalMark mark, bool distance) {
  std::string_view t = WithoutCurrency(text);
  if (t.empty() || t.size() > 64) return std::nullopt;
  // Most numbers are plain decimals with a point: read without a copy.
  if (mark == DecimalMark::kPoint)
    if (const std::optional<double> plain = ParsePlainDecimal(t)) return plain;
  char dec = mark == DecimalMark::kPoint ? '.' : ',';
  char group = mark == DecimalMark::kPoint ? ',' : '.';
  if (distance && dec == ',') {
    // "47,671": a comma before exactly three digits and the end (or a point).
    const size_t comma = t.find(',');
    const size_t after = t.find_first_not_of("0123456789", comma + 1);
    const size_t end = after == std::string_view::npos ? t.size() : after;
    if (comma != std::string_view::npos && end - comma - 1 == 3 && (end == t.size() || t[end] == '.' || t[end] == ',')) {
      dec = '.';
      group = ',';
    }
  }
  thread_local std::string normal;
  if (!Normalise(t, dec, group, normal)) return std::nullopt;
  if (const std::optional<double> plain = ParsePlainDecimal(normal)) return plain;
  const char* end = nullptr;
  const double v = ParseStrtod(normal.c_str(), &end);
  if (end != normal.c_str() + normal.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<DecimalMark> DecimalMarkOf(std::string_view text) {
  const std::string_view t = WithoutCurrency(text);
  const size_t lastPoint = t.rfind('.'), lastComma = t.rfind(',');
  if (lastPoint == std::string_view::npos && lastComma == std::string_view::npos) return std::nullopt;
  std::string normal;
  // The mark that reads the whole text as one number, when only one does;
  // a single mark before three digits reads either way.
  const bool point = Normalise(t, '.', ',', normal);
  const bool comma = Normalise(t, ',', '.', normal);
  if (point == comma) return std::nullopt;
  return point ? DecimalMark::kPoint : DecimalMark::kComma;
}

bool ReadTimeOfDay(std::string_view s, DateParts& parts) {
  s = Trimmed(s);
  int hour = 0, minute = 0, second = 0;
  if (!ReadInt(s, 1, 2, hour) || !Take(s, ":") || !ReadInt(s, 2, 2, minute)) return false;
  if (Take(s, ":")) {
    if (!ReadInt(s, 2, 2, second)) return false;
    if (Take(s, ".") || Take(s, ",")) {
      int fraction = 0;
      if (!ReadInt(s, 1, 9, fraction)) return false;
    }
  }
  SkipBlanks(s);
  if (Take(s, "am") || Take(s, "a.m.")) {
    if (hour < 1 || hour > 12) return false;
    if (hour == 12) hour = 0;
  } else if (Take(s, "pm") || Take(s, "p.m.")) {
    if (hour < 1 || hour > 12) return false;
    if (hour != 12) hour += 12;
  }
  Take(s, "Z");
  if (!s.empty() || hour > 23 || minute > 59 || second > 59) return false;
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;
  return true;
}

bool ReadDateParts(std::string_view text, DateOrder order, DateParts& parts) {
  std::string_view s = Trimmed(text);
  RawDate d;
  if (!ReadRawDate(s, d)) return false;
  parts = DateParts{};
  if (d.aDigits == 4) {
    parts.year = d.a;
    parts.month = d.b;
    parts.day = d.c;
  } else {
    parts.year = FullYear(d.c, d.cDigits);
    const bool dayFirst = d.sep == '.' || order == DateOrder::kDayMonth;
    parts.day = dayFirst ? d.a : d.b;
    parts.month = dayFirst ? d.b : d.a;
  }
  if (!s.empty()) {
    if (s.front() != ' ' && s.front() != 'T' && s.front() != ',') return false;
    while (!s.empty() && (s.front() == ' ' || s.front() == 'T' || s.front() == ',')) s.remove_prefix(1);
    if (!ReadTimeOfDay(s, parts)) return false;
  }
  return parts.month >= 1 && parts.month <= 12 && parts.day >= 1 && parts.day <= 31;
}

std::optional<DateOrder> DateOrderOf(std::string_view text) {
  std::string_view s = Trimmed(text);
  RawDate d;
  if (!ReadRawDate(s, d) || d.aDigits == 4 || d.sep == '.') return std::nullopt;
  if (d.a > 12 && d.b <= 12) return DateOrder::kDayMonth;
  if (d.b > 12 && d.a <= 12) return DateOrder::kMonthDay;
  return std::nullopt;
}

DateResult MakeImportDate(const DateParts& p, Time32& date, LocalTimeMaker& dates) {
  const std::optional<Time32> t = dates.Make(p.year, p.month, p.day, p.hour, p.minute, p.second);
  if (!t) {
    // A real day that the log cannot hold, or no day at all (31 February).
    return MakeLocalTime(2000, p.month, p.day, 12, 0, 0) ? DateResult::OutOfRange : DateResult::Unreadable;
  }
  date = *t;
  return DateResult::Ok;
}

DateResult ParseImportDate(std::string_view text, DateOrder order, Time32& date, LocalTimeMaker& dates) {
  DateParts parts;
  if (!ReadDateParts(text, order, parts)) return DateResult::Unreadable;
  return MakeImportDate(parts, date, dates);
}

std::optional<bool> ParseImportFlag(std::string_view text) {
  const std::string_view t = Trimmed(text);
  if (t.empty() || t.size() > 8) return std::nullopt;
  char lower[8];
  for (size_t i = 0; i < t.size(); ++i)
    lower[i] = (t[i] >= 'A' && t[i] <= 'Z') ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
  const std::string_view l(lower, t.size());
  for (const std::string_view yes : {"1", "yes", "y", "true", "ja", "j", "sim", "s", "oui", "si", "x"})
    if (l == yes) return true;
  for (const std::string_view no : {"0", "no", "n", "false", "nein", "nao", "non"})
    if (l == no) return false;
  // Compared after the ASCII lowering above: other letters as written, in both cases.
  // Chinese apps also write whether the pump clicked off (已跳枪) or the tank was filled.
  static const std::array<std::string, 8> yesCp{Utf8ToCodePage("是"),  Utf8ToCodePage("sí"),     Utf8ToCodePage("sì"),
                                                 Utf8ToCodePage("да"), Utf8ToCodePage("Да"),     Utf8ToCodePage("已跳枪"),
                                                 Utf8ToCodePage("加满"), Utf8ToCodePage("已加满")};
  static const std::array<std::string, 7> noCp{Utf8ToCodePage("否"),     Utf8ToCodePage("não"), Utf8ToCodePage("nÃo"),
                                                Utf8ToCodePage("нет"),    Utf8ToCodePage("Нет"), Utf8ToCodePage("未跳枪"),
                                                Utf8ToCodePage("未加满")};
  for (const std::string& yes : yesCp)
    if (l == yes) return true;
  for (const std::string& no : noCp)
    if (l == no) return false;
  return std::nullopt;
}

int ParseFuelType(std::string_view text) {
  std::string_view t = Trimmed(text);
  for (int i = 0; i < kFuelTypeCount; ++i)
    if (t == std::string_view(FuelTypeName(i))) return i;
  if (!t.empty() && t.back() == '#') t.remove_suffix(1);
  if (t == "90") return 0;
  if (t == "97") return 2;
  return 1;
}

}  // namespace kelvo
