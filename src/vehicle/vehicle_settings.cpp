// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/vehicle_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "platform/codepage.h"
#include "platform/numbers.h"
#include "platform/whole_file.h"
#include "platform/window_text.h"

namespace kelvo {
namespace {

// The words of the file, in the order of each enum.
constexpr std::string_view kDistanceWords[] = {"km", "mi"};
constexpr std::string_view kVolumeWords[] = {"l", "usgal", "impgal"};
// A word's position is the enum's value, so the two must keep the same order: "km/l" at index 1 is
// read as the enumerator with value 1, and WordOf writes it back the same way.
constexpr std::string_view kConsumptionWords[] = {"l/100km", "km/l", "mpg-us", "mpg-imp"};

// The match is exact, capitals included; without one, out keeps its value.
template <typename Enum, size_t N>
bool ReadWord(std::string_view value, const std::string_view (&words)[N], Enum& out) {
  for (size_t i = 0; i < N; ++i) {
    if (words[i] == value) {
      out = static_cast<Enum>(i);
      return true;
    }
  }
  return false;
}

// A value outside the table is written as the table's first word, so the lookup stays within the
// array.
template <typename Enum, size_t N>
std::string_view WordOf(Enum value, const std::string_view (&words)[N]) {
  const auto i = static_cast<size_t>(value);
  return i < N ? words[i] : words[0];
}

// Accepts values above 0 up to and including limit. Written as !(v > 0) so that a NaN is refused
// as well. On failure out is left alone.
bool ReadBound(std::string_view value, double limit, double& out) {
  const std::optional<double> v = ParsePlainDecimal(value);
  if (!v || !(*v > 0.0) || *v > limit) return false;
  out = *v;
  return true;
}

// Settings files are tiny; anything larger is no settings file.
constexpr std::size_t kMaxFileBytes = 4096;

}  // namespace

VehicleSettings::VehicleSettings() : currency(CP("元")) {}

// The units play no part, but the bounds do: 元 with a largest amount of 800 instead of 500 is not
// the default.
bool VehicleSettings::HasDefaultCurrency() const {
  const VehicleSettings defaults;
  return currency == defaults.currency && largestAmount == defaults.largestAmount &&
         largestUnitPrice == defaults.largestUnitPrice;
}

bool IsValidCurrency(const std::string& text) {
  // Checked in UTF-8 so that the limit counts characters and not bytes: "元" takes three bytes
  // there and counts as one.
  const std::string utf8 = CodePageToUtf8(text);
  if (utf8.empty() || utf8.find('%') != std::string::npos) return false;
  if (utf8.front() == ' ' || utf8.back() == ' ') return false;
  int chars = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data()) + i;
    const size_t n = Utf8SequenceLength(p, p + (utf8.size() - i));
    // A length of 0 means bytes that form no UTF-8 character; it also has to be caught because i
    // would not move on.
    if (n == 0 || *p < 0x20 || *p == 0x7F) return false;
    // U+FFFD: bytes that did not decode.
    if (n == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] == 0xBD) return false;
    i += n;
    ++chars;
  }
  return chars <= kCurrencyMaxChars;
}

std::string VehicleSettingsPath(const std::string& realLogPath) { return realLogPath + ".kelvo-units"; }

// Written in UTF-8, with the currency converted from the code page; ParseVehicleSettings skips the
// first line because of its '#'.
std::string VehicleSettingsText(const VehicleSettings& s) {
  std::string text = "# Kelvo: this vehicle's units and currency\n";
  text += "distance=" + std::string(WordOf(s.units.distance, kDistanceWords)) + "\n";
  text += "volume=" + std::string(WordOf(s.units.volume, kVolumeWords)) + "\n";
  text += "consumption=" + std::string(WordOf(s.units.consumption, kConsumptionWords)) + "\n";
  text += "currency=" + CodePageToUtf8(s.currency) + "\n";
  text += "largest-amount=" + FormatFixed2(s.largestAmount) + "\n";
  text += "largest-unit-price=" + FormatFixed2(s.largestUnitPrice) + "\n";
  return text;
}

// Collects the values in a local copy and hands it over at the end, so out is unchanged when a
// line is refused. A missing key keeps its default, and of a key given twice the last one counts.
bool ParseVehicleSettings(std::string_view text, VehicleSettings& out) {
  if (!IsUtf8(text)) return false;
  VehicleSettings s;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Accepts files saved with CR LF line ends; the CR would otherwise become part of the value
    // and "km" would not match.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // Splits at the first '=', so a currency may itself contain one.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    bool ok = true;
    if (key == "distance") {
      ok = ReadWord(value, kDistanceWords, s.units.distance);
    } else if (key == "volume") {
      ok = ReadWord(value, kVolumeWords, s.units.volume);
    } else if (key == "consumption") {
      ok = ReadWord(value, kConsumptionWords, s.units.consumption);
    } else if (key == "currency") {
      // Converted first because IsValidCurrency takes code page text; s is a local copy, so a
      // refused currency does not reach the caller.
      s.currency = Utf8ToCodePage(value);
      ok = IsValidCurrency(s.currency);
    } else if (key == "largest-amount") {
      ok = ReadBound(value, kLargestAmountLimit, s.largestAmount);
    } else if (key == "largest-unit-price") {
      ok = ReadBound(value, kLargestUnitPriceLimit, s.largestUnitPrice);
    }
    // Keys of a later version are passed over.
    if (!ok) return false;
  }
  out = s;
  return true;
}

VehicleSettingsRead ReadVehicleSettings(const std::string& path) {
  VehicleSettingsRead read;
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, bytes, reason, kMaxFileBytes)) {
    // No file (nor a link to one): the defaults.
    struct stat st {};
    // stat follows links, so a link whose target is gone counts as no file. Other failures, such
    // as a file over kMaxFileBytes, are reported as unreadable.
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) return read;
    read.unreadable = true;
    read.reason = reason;
    return read;
  }
  if (!ParseVehicleSettings(bytes, read.settings)) {
    // What could not be understood is not used in part: the caller gets the full defaults together
    // with the reason.
    read.settings = VehicleSettings();
    read.unreadable = true;
    read.reason = WindowText("VehicleSettings", "内容无法识别");
  }
  return read;
}

bool WriteVehicleSettings(const std::string& path, const VehicleSettings& settings, std::string& reason) {
  return WriteFileAtomically(path, VehicleSettingsText(settings), reason);
}

}  // namespace kelvo
