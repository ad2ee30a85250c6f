// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing arbitrary bytes as a CSV file. Reading UTF-8 field by field gives
// the rows that reading the text converted as a whole gives; every line ends
// as a record within the log's limits or as a reason, under the guessed
// choices and under choices changed as the preview changes them; every row
// falls to one vehicle, and the preview of one vehicle's rows accounts for
// each of them; the preview accounts for every line, and the added records
// stay in date order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_field.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "csv/import_vehicles.h"
#include "fuzz_support.h"
#include "log/record_change.h"
#include "log/record_texts.h"
#include "log/refuel_record.h"
#include "platform/codepage.h"

using namespace kelvo;
using namespace kelvo::fuzz;

namespace {

struct Row {
  std::vector<std::string> fields;
  int firstLine;
  int lastLine;
  bool unterminatedQuote;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(std::string_view text, char delimiter, bool fromUtf8) {
  CsvReader reader(text, delimiter, fromUtf8);
  std::vector<Row> rows;
  CsvRow row;
  while (reader.Next(row))
    rows.push_back(
        {{row.fields.begin(), row.fields.end()}, row.firstLine, row.lastLine, row.unterminatedQuote});
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);

  const char delimiter = in.empty() ? ',' : ",;\t"[static_cast<unsigned char>(in[0]) % 3];
  Check(Rows(in, delimiter, true) == Rows(Utf8ToCodePage(in), delimiter, false),
        "fields read from UTF-8 differ from the fields of the converted text");

  // The locale, and the changes made in the preview, from the input's last bytes.
  const unsigned char last = in.empty() ? 0 : static_cast<unsigned char>(in.back());
  const ImportLocale locale{(last & 1) ? DateOrder::kMonthDay : DateOrder::kDayMonth,
                            (last & 2) ? DecimalMark::kComma : DecimalMark::kPoint};
  const ImportSource source = ReadImportSource(in, locale);
  Check(source.error.empty() || source.columns.empty(), "an error with columns");
  Check(source.guess.meanings.size() == source.columns.size(), "a column without its meaning");
  if (source.error.empty()) {
    ImportChoices choices = source.guess;
    for (size_t i = 1; i + 1 < in.size() && i < 8 && !source.columns.empty(); i += 2)
      SetColumnMeaning(source, choices, static_cast<unsigned char>(in[in.size() - 1 - i]) % source.columns.size(),
                       static_cast<ColumnMeaning>(static_cast<unsigned char>(in[in.size() - 2 - i]) % kColumnMeaningCount));
    for (size_t m = 1; m < kColumnMeaningCount; ++m) {
      int holders = 0;
      for (const ColumnMeaning c : choices.meanings) holders += c == static_cast<ColumnMeaning>(m);
      Check(holders <= 1, "a meaning held by two columns");
    }
    if (last & 4) SetPriceReading(source, choices, (last & 8) ? PriceReading::kTotal : PriceReading::kUnitPrice);
    if (last & 16) choices.distanceUnit = {DistanceUnit::kMiles, ChoiceSource::kUser};
    if (last & 32) choices.volumeUnit = {VolumeUnit::kImperialGallons, ChoiceSource::kUser};
    const ImportFile changed = MakeImportRows(source, choices);
    Check(changed.lines.size() == source.rows.rows.size(), "a row without its line");
    const ImportVehicles vehicles = FindImportVehicles(source, choices);
    size_t held = 0;
    for (const ImportVehicle& v : vehicles.found) {
      held += v.rows.size();
      for (size_t k = 1; k < v.rows.size(); ++k) Check(v.rows[k - 1] < v.rows[k], "a vehicle's rows out of order");
    }
    Check(held == (vehicles.found.empty() ? 0 : source.rows.rows.size()), "a row of no vehicle, or of two");
    if (vehicles.Split() && MissingColumnsText(choices).empty()) {
      const ImportPreview one = MakeImportPreviewUnder({}, source, choices, nullptr, vehicles.LogRows());
      Check(one.toAdd.size() + one.problems.size() + static_cast<size_t>(one.alreadyInLog) ==
                vehicles.LogRows()->size(),
            "the preview of one vehicle lost rows");
    }
    for (size_t i = 0; i < changed.lines.size(); ++i) {
      if (!changed.lines[i].reason.empty()) continue;
      const RefuelRecord& r = changed.records[i];
      Check(r.m_odometer <= kOdometerMax && r.m_volume >= 0.0 && r.m_volume <= kVolumeMax && r.m_amount >= 0.0 &&
                r.m_amount <= kAmountMax,
            "a record outside the log's limits under changed choices");
    }
  }

  ImportFile file = ReadImportBytes(in, locale);
  Check(file.lines.size() == file.records.size(), "a line without its record");
  Check(file.error.empty() || file.lines.empty(), "an error with lines");
  for (size_t i = 0; i < file.lines.size(); ++i) {
    Check(file.lines[i].line >= 1 && (i == 0 || file.lines[i].line > file.lines[i - 1].line),
          "line numbers out of order");
    if (!file.lines[i].reason.empty()) continue;
    const RefuelRecord& r = file.records[i];
    Check(r.m_odometer <= kOdometerMax && r.m_volume >= 0.0 && r.m_volume <= kVolumeMax &&
              r.m_amount >= 0.0 && r.m_amount <= kAmountMax,
          "a record outside the log's limits");
    Check(r.m_station.size() <= static_cast<size_t>(kStationMaxBytes), "a station name too long");
    Check(r.m_station.find('\0') == std::string::npos && r.m_notes.find('\0') == std::string::npos,
          "a text with a zero byte");
  }

  const size_t lines = file.lines.size();
  ImportPreview preview = MakeImportPreview({}, std::move(file));
  Check(preview.toAdd.size() + preview.problems.size() + static_cast<size_t>(preview.alreadyInLog) == lines,
        "the preview lost lines");
  CRecordArray log;
  RecordChange change = Insertion(std::move(preview.toAdd));
  ApplyChange(log, change);
  for (size_t i = 1; i < log.size(); ++i)
    Check(log[i - 1].m_date <= log[i].m_date, "records out of date order");
  return 0;
}
