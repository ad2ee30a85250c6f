#include "csv/import_record.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "log/record_texts.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/numbers.h"

namespace kelvo {

namespace {

std::string_view TrimmedView(std::string_view s) {
  while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The value the log would hold after saving it with two decimals: the text
// as the log writes it, read back.
double TwoDecimals(double v) {
  // A value that is already the double nearest some hundredths (as most read
  // from a file are) is written as those hundredths and reads back as itself.
  const double hundredths = std::nearbyint(v * 100.0);
  if (std::fabs(hundredths) < 1e15 && hundredths / 100.0 == v) return v;
  char text[400];
  char* const end = PutFixed2(text, text + sizeof text - 1, v);
  if (const std::optional<double> plain = ParsePlainDecimal(std::string_view(text, end - text)))
    return *plain;
  *end = '\0';
  return ParseStrtod(text);
}

std::string OutOfRange(const char* what, const char* range) {
  return ReasonText(std::string(what) + "超出范围（" + range + "）");
}

// Line breaks as the log keeps them: CR LF.
std::string WithCrLf(std::string text) {
  if (text.find_first_of("\r\n") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

bool ReadInt(std::string_view& s, int minDigits, int maxDigits, int& value) {
  int n = 0;
  value = 0;
  while (n < maxDigits && n < static_cast<int>(s.size()) && s[n] >= '0' && s[n] <= '9') {
    value = value * 10 + (s[n] - '0');
    ++n;
  }
  if (n < minDigits) return false;
  s.remove_prefix(n);
  return true;
}

bool Take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

const std::string& ReasonText(const std::string& utf8) {
  static std::unordered_map<std::string, std::string> converted;
  auto it = converted.find(utf8);
  if (it == converted.end()) it = converted.emplace(utf8, Utf8ToCodePage(utf8)).first;
  return it->second;
}

std::optional<double> ParseImportNumber(std::string_view text, bool commaDecimal) {
  text = TrimmedView(text);
  if (text.empty() || text.size() > 64) return std::nullopt;
  // Most numbers are plain decimals with a point: read without a copy.
  const size_t comma = commaDecimal ? text.find(',') : std::string_view::npos;
  if (comma == std::string_view::npos)
    if (const std::optional<double> plain = ParsePlainDecimal(text)) return plain;
  char buf[72];
  std::memcpy(buf, text.data(), text.size());
  buf[text.size()] = '\0';
  // A single decimal comma, and no point, is read as a point.
  if (comma != std::string_view::npos && text.find('.') == std::string_view::npos &&
      text.find(',', comma + 1) == std::string_view::npos) {
    buf[comma] = '.';
    if (const std::optional<double> plain = ParsePlainDecimal(std::string_view(buf, text.size())))
      return plain;
  }
  const char* end = nullptr;
  const double v = ParseStrtod(buf, &end);
  if (end == buf || end != buf + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

DateResult ParseImportDate(std::string_view text, Time32& date, LocalTimeMaker& dates) {
  std::string_view s = TrimmedView(text);
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  std::string_view probe = s;
  int first = 0;
  if (!ReadInt(probe, 1, 4, first)) return DateResult::Unreadable;
  const size_t firstDigits = s.size() - probe.size();
  if (firstDigits == 4 && !probe.empty() && (probe.front() == '-' || probe.front() == '/')) {
    const char sep = probe.front();
    year = first;
    s = probe;
    if (!Take(s, sep) || !ReadInt(s, 1, 2, month) || !Take(s, sep) || !ReadInt(s, 1, 2, day))
      return DateResult::Unreadable;
  } else if (firstDigits <= 2 && !probe.empty() && probe.front() == '.') {
    day = first;
    s = probe;
    if (!Take(s, '.') || !ReadInt(s, 1, 2, month) || !Take(s, '.') || !ReadInt(s, 4, 4, year))
      return DateResult::Unreadable;
  } else {
    return DateResult::Unreadable;
  }
  if (!s.empty()) {
    if (s.front() != ' ' && s.front() != 'T') return DateResult::Unreadable;
    while (!s.empty() && (s.front() == ' ' || s.front() == 'T')) s.remove_prefix(1);
    if (!ReadInt(s, 1, 2, hour) || !Take(s, ':') || !ReadInt(s, 2, 2, minute)) return DateResult::Unreadable;
    if (Take(s, ':') && !ReadInt(s, 2, 2, second)) return DateResult::Unreadable;
    if (!s.empty()) return DateResult::Unreadable;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return DateResult::Unreadable;
  const std::optional<Time32> t = dates.Make(year, month, day, hour, minute, second);
  if (!t) {
    // A real day that the log cannot hold, or no day at all (31 February).
    return MakeLocalTime(2000, month, day, 12, 0, 0) ? DateResult::OutOfRange : DateResult::Unreadable;
  }
  date = *t;
  return DateResult::Ok;
}

std::optional<bool> ParseFullFlag(std::string_view text) {
  const std::string lower = AsciiLower(TrimmedView(text));
  // Compared as views: lengths first, most texts then need no byte compare.
  const std::string_view t = lower;
  if (t.empty() || t == "1" || t == "yes" || t == "y" || t == "true" || t == std::string_view(CP("是")))
    return true;
  if (t == "0" || t == "no" || t == "n" || t == "false" || t == std::string_view(CP("否"))) return false;
  return std::nullopt;
}

int ParseFuelType(std::string_view text) {
  std::string_view t = TrimmedView(text);
  for (int i = 0; i < kFuelTypeCount; ++i)
    if (t == std::string_view(FuelTypeName(i))) return i;
  if (!t.empty() && t.back() == '#') t.remove_suffix(1);
  if (t == "90") return 0;
  if (t == "97") return 2;
  return 1;
}

std::string BadDateReason(DateResult result, std::string_view text) {
  if (result == DateResult::OutOfRange) return ReasonText("日期超出日志能保存的范围：") + std::string(text);
  if (TrimmedView(text).empty()) return ReasonText("缺少日期");
  return ReasonText("日期无法识别：") + std::string(text);
}

std::string BadNumberReason(const char* what, std::string_view text) {
  if (TrimmedView(text).empty()) return ReasonText(std::string("缺少") + what);
  return ReasonText(std::string(what) + "不是数字：") + std::string(text);
}

std::string MakeImportedRecord(ImportValues&& v, RefuelRecord& record) {
  record = RefuelRecord{};
  record.m_date = v.date;

  const double odometer = std::nearbyint(v.odometer);
  if (!(odometer >= 0.0 && odometer <= kOdometerMax)) return OutOfRange("里程表读数", "0至1000000");
  record.m_odometer = static_cast<std::uint32_t>(odometer);

  const bool priceUsable = v.unitPrice.has_value() && *v.unitPrice > 1e-6;
  if (!v.volume && !(v.amount && priceUsable)) return ReasonText("缺少加油量（或金额与单价）");
  if ((!v.volume || !v.amount) && v.unitPrice && !(*v.unitPrice >= 0.0 && *v.unitPrice <= kUnitPriceMax))
    return OutOfRange("单价", "0至100");

  // As the record dialog works them out: the volume from amount and unit
  // price, the amount from unit price and volume.
  const double volume = v.volume ? *v.volume : *v.amount / *v.unitPrice;
  double amount = 0.0;
  if (v.amount)
    amount = *v.amount;
  else if (v.unitPrice)
    amount = std::floor(*v.unitPrice * volume * 100.0 + 0.5) / 100.0;
  if (!(volume >= 0.0 && volume <= kVolumeMax)) return OutOfRange("加油量", "0至100");
  if (!(amount >= 0.0 && amount <= kAmountMax)) return OutOfRange("金额", "0至500");
  record.m_volume = TwoDecimals(volume);
  record.m_amount = TwoDecimals(amount);
  record.m_fuelType = v.fuelType;
  record.m_full = v.full ? 1 : 0;

  record.m_station = std::move(v.station);
  record.m_notes = WithCrLf(std::move(v.notes));
  Trim(record.m_station);
  Trim(record.m_notes);
  if (record.m_station.find('\0') != std::string::npos || record.m_notes.find('\0') != std::string::npos)
    return ReasonText("文字中含有空字符");
  if (record.m_station.size() > static_cast<size_t>(kStationMaxBytes))
    return ReasonText("加油站名称超过255字节");
  return {};
}

}  // namespace kelvo
