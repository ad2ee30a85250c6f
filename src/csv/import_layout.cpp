// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_layout.h"

#include "platform/bytestring.h"

namespace kelvo {

namespace {

// The accented Latin letters (U+00C0..U+00FF, UTF-8 C3 80..C3 BF) without
// their accents, in lower case; "" where a letter keeps its bytes.
constexpr const char* kLatin1Folded[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y",
};

// Lower case, accents dropped, blanks and underscores as one blank.
std::string Fold(std::string_view s) {
  s = AsciiTrimmed(s);
  std::string out;
  bool blank = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '_' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    if (c == 0xC3 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
      const char* folded = kLatin1Folded[static_cast<unsigned char>(s[i + 1]) - 0x80];
      if (*folded) {
        out += folded;
        ++i;
        continue;
      }
    }
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xB3) {  // ³
      out += '3';
      ++i;
      continue;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  }
  return out;
}

// Where a trailing "(unit)" or "（unit）" starts, and the unit inside.
size_t UnitStart(std::string_view s, std::string_view& unit) {
  s = AsciiTrimmed(s);
  for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
    if (!s.ends_with(close)) continue;
    const size_t at = s.rfind(open);
    if (at == std::string_view::npos || at == 0) continue;
    unit = s.substr(at + open.size(), s.size() - close.size() - at - open.size());
    return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string FoldedHeaderName(std::string_view utf8) {
  std::string_view unit;
  std::string_view s = AsciiTrimmed(utf8);
  const size_t at = UnitStart(s, unit);
  if (at != std::string_view::npos) s = s.substr(0, at);
  return Fold(s);
}

std::string HeaderUnit(std::string_view utf8) {
  std::string_view unit;
  if (UnitStart(utf8, unit) == std::string_view::npos) return {};
  return Fold(unit);
}

std::optional<DistanceUnit> DistanceUnitNamed(std::string_view u) {
  for (const std::string_view km : {"km", "kilometres", "kilometers", "kilometre", "kilometer", "公里"})
    if (u == km) return DistanceUnit::kKilometres;
  for (const std::string_view mi : {"mi", "mile", "miles", "英里"})
    if (u == mi) return DistanceUnit::kMiles;
  return std::nullopt;
}

std::optional<VolumeUnit> VolumeUnitNamed(std::string_view u) {
  for (const std::string_view l : {"l", "lt", "ltr", "litre", "litres", "liter", "liters", "升"})
    if (u == l) return VolumeUnit::kLitres;
  for (const std::string_view g : {"gal", "gallon", "gallons", "us gal", "us gallon", "us gallons", "usgal"})
    if (u == g) return VolumeUnit::kUsGallons;
  for (const std::string_view g : {"imp gal", "imp gallon", "imp gallons", "uk gal", "uk gallon", "uk gallons",
                                   "imperial gallon", "imperial gallons"})
    if (u == g) return VolumeUnit::kImperialGallons;
  if (u == "kg") return VolumeUnit::kKilograms;
  if (u == "m3") return VolumeUnit::kCubicMetres;
  return std::nullopt;
}

const std::vector<const ImportLayout*>& KnownLayouts() {
  static const std::vector<const ImportLayout*> layouts = {
      &kKelvoLayout, &kFuelioLayout,     &kSpritmonitorGermanLayout, &kSpritmonitorEnglishLayout,
      &kFuellyLayout, &kLubeLoggerLayout, &kDrivvoLayout,             &kSpreadsheetLayout,
  };
  return layouts;
}

const ImportLayout& SpreadsheetLayout() { return kSpreadsheetLayout; }

const LayoutColumn* FindLayoutColumn(const ImportLayout& layout, std::string_view folded) {
  for (const LayoutColumn& c : layout.columns)
    if (folded == c.name) return &c;
  if (&layout != &kSpreadsheetLayout)
    for (const LayoutColumn& c : kSpreadsheetLayout.columns)
      if (folded == c.name) return &c;
  return nullptr;
}

}  // namespace kelvo
