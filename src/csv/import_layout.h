// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A layout: how another program (or this one) writes its fill-ups, told as
// data that the pipeline reads the file with. Adding a layout is one file
// (layout_<name>.cpp) defining its description, and one line in
// KnownLayouts(). Names are UTF-8, matched as FoldedHeaderName makes them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/import_pipeline.h"

namespace kelvo {

// A header name as the layouts' tables write it: blanks around it and a
// unit in parentheses or brackets dropped, letters in lower case and without accents
// (ä -> a, ç -> c), runs of blanks and underscores as one blank. UTF-8 in
// and out.
std::string FoldedHeaderName(std::string_view utf8);
// The unit in a header name's parentheses or brackets, folded: "Odo (mi)"
// -> "mi"; empty when there is none.
std::string HeaderUnit(std::string_view utf8);

// A distance or volume unit named by a folded text ("mi", "us gallons",
// "kg"); nothing for any other.
std::optional<DistanceUnit> DistanceUnitNamed(std::string_view folded);
std::optional<VolumeUnit> VolumeUnitNamed(std::string_view folded);

struct LayoutColumn {
  const char* name;  // folded
  ColumnMeaning meaning;
  // The unit the name itself says (Fuelly's "miles" and "gallons").
  std::optional<DistanceUnit> distance = std::nullopt;
  std::optional<VolumeUnit> volume = std::nullopt;
  // A name that is only "price" (价格, Preis, prix, ...): the unit price or
  // the total, as the column's values decide (ImportSource::priceColumn).
  bool onlyPrice = false;
};

// A value of the full column that is no yes or no (Spritmonitor's types).
struct FillCode {
  const char* text;
  enum Kind { kFull, kPartial, kNoFillUp } kind;
};

// Units named in another section of the file (Fuelio's "## Vehicle": a
// header row and one row of values, the units as codes).
struct UnitsSection {
  const char* section;                   // folded section name
  const char* distance;                  // folded column names
  std::vector<const char*> tankVolumes;  // the volume unit of tank 1, 2, ...
  std::vector<std::pair<const char*, DistanceUnit>> distanceCodes;
  std::vector<std::pair<const char*, VolumeUnit>> volumeCodes;
};

struct ImportLayout {
  const char* name = "";  // shown in the preview
  // The sections (folded names) that hold its fill-ups, when it writes
  // sections; the file's other sections are not read.
  std::vector<const char*> sections = {};
  // The file is in this layout when its header row holds every name of one
  // of these sets, or (with no sets) when the section read is one of its
  // sections. Neither: the spreadsheet, taken when no other fits.
  std::vector<std::vector<const char*>> marks = {};
  // Its own names, looked up before the spreadsheet's.
  std::vector<LayoutColumn> columns = {};
  std::optional<DistanceUnit> distance = std::nullopt;
  std::optional<VolumeUnit> volume = std::nullopt;
  std::optional<DecimalMark> decimalMark = std::nullopt;
  std::vector<FillCode> fillCodes = {};
  std::optional<UnitsSection> units = std::nullopt;
  // Texts in single quotes ('Aral'): the quotes are no part of the value.
  bool singleQuotes = false;
};

// Every layout, the spreadsheet last: its column names (Chinese, English,
// German, French, Italian, Portuguese and Spanish) are also what every other
// layout falls back on. SpreadsheetLayout() (import_pipeline.h) gives it.
const std::vector<const ImportLayout*>& KnownLayouts();

// A folded name's column in a layout (its own names, then the
// spreadsheet's); nullptr when neither knows it.
const LayoutColumn* FindLayoutColumn(const ImportLayout& layout, std::string_view folded);

// What a unit says a column holds where its name does not: a price per
// volume ("元/l", "€/l") the unit price, a currency ("元", "€", "eur") the
// amount, a volume unit the volume, a distance unit the odometer (a trip
// distance once its values show it). Folded text in.
std::optional<ColumnMeaning> MeaningOfUnit(std::string_view folded);

// A header name as read: its name in the layout (or the spreadsheet), with
// a unit in brackets or after a comma, slash or "in" ("Odo [mi]", "Volume,
// gal", "Preis in €") taken off; else what the unit alone says.
struct HeaderName {
  std::string folded;  // the name without its unit
  std::string unit;    // folded; empty when none
  const LayoutColumn* known = nullptr;
  ColumnMeaning meaning = ColumnMeaning::kIgnored;
  bool onlyPrice = false;  // a name that is only "price", its unit no help
  bool byUnit = false;     // the meaning is the unit's, the name is unknown
};
HeaderName ReadHeaderName(const ImportLayout& layout, std::string_view utf8);

// The descriptions, one file each.
extern const ImportLayout kKelvoLayout;
extern const ImportLayout kFuelioLayout;
extern const ImportLayout kSpritmonitorGermanLayout;
extern const ImportLayout kSpritmonitorEnglishLayout;
extern const ImportLayout kFuellyLayout;
extern const ImportLayout kDrivvoLayout;
extern const ImportLayout kLubeLoggerLayout;
extern const ImportLayout kSpreadsheetLayout;

}  // namespace kelvo
