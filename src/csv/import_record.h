// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the row function reads a line into, and how that becomes a record
// within the log's limits.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/record_texts.h"
#include "log/refuel_record.h"
#include "platform/local_date.h"

namespace kelvo {

// One line of an imported file: its number, and the reason (code page) why
// it cannot be used.
struct ImportLine {
  int line = 0;
  std::string reason;   // empty: the line's record is usable
  bool missed = false;  // a fill-up before this one went unrecorded (its notes say so)
  // The full column's value was none of the flag words (Fuelio's 2): the
  // row is kept as not full (ImportFile::oddFullValues names the values).
  bool oddFull = false;
};

// A whole imported file. error (code page) is set when the file as a whole
// cannot be read (then lines is empty). The records are kept apart from the
// lines so that the usable ones can be handed on without moving them.
struct ImportFile {
  std::vector<ImportLine> lines;
  std::vector<RefuelRecord> records;  // records[i]: lines[i]'s record
  std::string error;
  bool cancelled = false;  // the work was cancelled part-way: lines hold what was done
  // The first few full values that were no flag word, each once (code page).
  std::vector<std::string> oddFullValues;

  // A new line numbered `line`, and its record to fill in.
  RefuelRecord& AddLine(int line) {
    lines.push_back({line, {}, false, false});
    return records.emplace_back();
  }
  void Reserve(size_t count) {
    lines.reserve(count);
    records.reserve(count);
  }
};

// Where the lines of a file go one by one as they are read (see
// ReadImportLines), for a caller that keeps less than a whole ImportFile.
class ImportLineSink {
 public:
  virtual ~ImportLineSink() = default;
  // The record (default) that line is read into.
  virtual RefuelRecord& NextRecord(int line) = 0;
  // How that line went: reason (code page) empty when its record is usable;
  // oddFull the full value that was no flag word (ImportLine::oddFull), else
  // empty.
  virtual void LineRead(int line, std::string reason, bool missed, std::string_view oddFull) = 0;
};

// Adds value to the first few full values that were no flag word, each once.
inline void NoteOddFullValue(std::vector<std::string>& values, std::string_view value) {
  constexpr size_t kNamedValues = 5;
  if (values.size() < kNamedValues && std::find(values.begin(), values.end(), value) == values.end())
    values.emplace_back(value);
}

// The values of one line, in the log's units (km, litres, yuan).
struct ImportValues {
  Time32 date = 0;
  double odometer = 0.0;
  std::optional<double> volume;  // set by VolumeAndAmount
  std::optional<double> amount;  // set by VolumeAndAmount; none: 0
  bool full = true;
  int fuelType = 1;     // 93#无铅汽油 unless the file names another
  std::string station;  // code page
  std::string notes;    // code page
};

// The volume and the amount of a line from what it gives: its volume, total
// and unit price as the file writes them, the volume and the price in the
// file's volume unit (litresPerUnit litres each). A unit price counts only
// where the volume or the total is missing: then it must lie within the
// record dialog's range, and gives the total from the volume (as the dialog
// works it out) or the volume from the total. A total of 0 beside a unit
// price is one not written. Sets values.volume and values.amount; returns
// the reason (code page) when the unit price is out of range, else empty.
// largestPerLitre: the vehicle's largest unit price, per litre.
std::string VolumeAndAmount(std::optional<double> volume, std::optional<double> amount,
                            std::optional<double> unitPrice, double litresPerUnit, ImportValues& values,
                            double largestPerLitre = kUnitPriceMax);

// Checks the values against the record dialog's ranges and the log's texts
// and builds the record (volume and amount kept to two decimals as the log
// stores them). Returns the reason (code page) when the line cannot be used,
// else empty.
// largestAmount: the vehicle's.
std::string MakeImportedRecord(ImportValues&& values, RefuelRecord& record, double largestAmount = kAmountMax);

enum class DateResult { Ok, Unreadable, OutOfRange };

// Reasons (code page) the row function gives.
std::string BadDateReason(DateResult result, std::string_view text);
std::string BadNumberReason(const char* what, std::string_view text);  // what: UTF-8
std::string OutOfRangeReason(const char* what, const char* low,
                             const char* high);  // UTF-8: "单价", "0", "100"

}  // namespace kelvo
