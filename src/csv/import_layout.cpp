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

// Where a trailing "(unit)", "[unit]" or "（unit）" starts, and the unit inside.
size_t UnitStart(std::string_view s, std::string_view& unit) {
  s = AsciiTrimmed(s);
  for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"},
                                    {"[", "]"},
                                    {"（", "）"},
                                    {"【", "】"}}) {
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

namespace {

bool IsCurrency(std::string_view u) {
  for (const std::string_view c : {"元", "￥", "¥", "rmb", "cny", "yuan", "€", "eur", "euro", "euros", "$", "usd",
                                   "us$", "£", "gbp", "chf", "fr", "r$", "brl", "zl", "zł", "pln", "kr", "sek",
                                   "nok", "dkk", "czk", "kc", "huf", "ft", "aud", "cad", "a$", "c$"})
    if (u == c) return true;
  return false;
}

// "€/l", "元/升", "$/gal", "eur per l": a price per volume unit.
bool IsPricePerVolume(std::string_view u) {
  for (const std::string_view per : {"/", " per ", " pro ", " par ", " por ", " al "}) {
    const size_t at = u.find(per);
    if (at == std::string_view::npos) continue;
    const std::string_view money = AsciiTrimmed(u.substr(0, at)), volume = AsciiTrimmed(u.substr(at + per.size()));
    if ((money.empty() || IsCurrency(money)) && VolumeUnitNamed(volume)) return true;
  }
  return false;
}

}  // namespace

std::optional<ColumnMeaning> MeaningOfUnit(std::string_view u) {
  if (u.empty()) return std::nullopt;
  if (IsPricePerVolume(u)) return ColumnMeaning::kUnitPrice;
  if (IsCurrency(u)) return ColumnMeaning::kAmount;
  if (VolumeUnitNamed(u)) return ColumnMeaning::kVolume;
  if (DistanceUnitNamed(u)) return ColumnMeaning::kOdometer;
  return std::nullopt;
}

HeaderName ReadHeaderName(const ImportLayout& layout, std::string_view utf8) {
  HeaderName h;
  h.folded = FoldedHeaderName(utf8);
  h.unit = HeaderUnit(utf8);
  h.known = FindLayoutColumn(layout, h.folded);
  if (!h.known && h.unit.empty() && MeaningOfUnit(h.folded)) {
    // The name is a unit alone: "元/L", "€".
    h.unit = h.folded;
  } else if (!h.known && h.unit.empty()) {
    // A unit after a comma, a slash or "in": "Volume, gal", "Kosten/€",
    // "Preis in €". The last such split whose unit is one.
    for (const std::string_view sep : {",", "/", " in ", " en ", " em "}) {
      const size_t at = h.folded.rfind(sep);
      if (at == std::string::npos || at == 0) continue;
      std::string unit(AsciiTrimmed(std::string_view(h.folded).substr(at + sep.size())));
      if (!MeaningOfUnit(unit)) continue;
      // "miles / gallon", "km/l": a consumption, not a value in a unit.
      const std::string_view before = AsciiTrimmed(std::string_view(h.folded).substr(0, at));
      if (sep == "/" && (DistanceUnitNamed(before) || VolumeUnitNamed(before))) break;
      // "Price / gal": per that volume.
      if (sep == "/" && VolumeUnitNamed(unit)) unit = "/" + unit;
      h.unit = unit;
      h.folded = std::string(AsciiTrimmed(std::string_view(h.folded).substr(0, at)));
      h.known = FindLayoutColumn(layout, h.folded);
      break;
    }
  }
  const std::optional<ColumnMeaning> byUnit = MeaningOfUnit(h.unit);
  if (h.known) {
    h.meaning = h.known->meaning;
    // "Price (€/l)": the unit says which price.
    if (h.known->onlyPrice && byUnit == ColumnMeaning::kUnitPrice) h.onlyPrice = false;
    else h.onlyPrice = h.known->onlyPrice;
  } else if (byUnit) {
    h.meaning = *byUnit;
    h.byUnit = true;
  }
  return h;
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
