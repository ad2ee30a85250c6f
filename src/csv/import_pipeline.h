// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The import, one pipeline for every file it reads:
//
//   bytes -> text -> sections -> header row -> column meanings -> rows -> records with reasons
//
// ReadImportSource does the first steps once per file and guesses every
// choice (what each column means, the date order, the decimal mark, the
// units, how a column named only "price" is read), saying for each what
// decided it. MakeImportRows turns the rows into records under a set of
// choices; it is cheap enough to run again on every change the user makes
// in the preview (see import_preview_choices.h). Another fuel log's layout is a description fed to the same
// steps (see import_layout.h), never a reader of its own.
//
// Texts are code page bytes (GB18030) unless a comment says otherwise.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/import_record.h"
#include "csv/import_text.h"

namespace kelvo {

struct ImportLayout;
// The spreadsheet's layout (see import_layout.h): column names in many
// languages, what a file in no other layout is read as.
const ImportLayout& SpreadsheetLayout();

// What a column of the file holds. Each meaning but kIgnored belongs to one
// column at most.
enum class ColumnMeaning : std::uint8_t {
  kIgnored,
  kDate,      // a date, perhaps with a time of day
  kTime,      // a time of day, for the date column's day
  kDateTime,  // a date and a time of day
  kOdometer,
  kTrip,  // the distance since the previous fill-up (read, not stored)
  kVolume,
  kAmount,     // the total paid
  kUnitPrice,  // per litre, or per the file's volume unit
  kFull,       // set: the tank was filled to the brim
  kPartial,    // set: it was not
  kMissed,     // set: a fill-up before this one went unrecorded
  kTank,       // which tank (1, 2): decides the volume's unit in files of two-tank cars
  kStation,
  kNotes,
  kGrade,
  // A date split over columns side by side: each holds one number.
  kDay,
  kMonth,
  kYear,
  kHour,
  kMinute,
  // Which vehicle the row is of (Fuelly's car_name): each vehicle's rows go
  // to a log of its own (see import_vehicles.h), never into one together.
  kVehicle,
};
inline constexpr int kColumnMeaningCount = 22;

// The meaning's name as the preview shows it (code page): "日期", "里程表读数", ...
std::string ColumnMeaningText(ColumnMeaning meaning);

// The order of day and month in dates such as 05/03/2024 and 05.03.24.
// Dates that start with a four-digit year are read year, month, day whatever
// the order.
enum class DateOrder : std::uint8_t { kDayMonth, kMonthDay };
enum class DecimalMark : std::uint8_t { kPoint, kComma };
enum class DistanceUnit : std::uint8_t { kKilometres, kMiles };
// Kilograms and cubic metres (gas) cannot become litres: rows in them are
// refused with that reason.
enum class VolumeUnit : std::uint8_t { kLitres, kUsGallons, kImperialGallons, kKilograms, kCubicMetres };
// How the column named only "price" (价格, Preis, prix, ...) is read.
enum class PriceReading : std::uint8_t { kUnitPrice, kTotal };

// What decided a choice, for the preview to say.
enum class ChoiceSource : std::uint8_t {
  kFile,     // the file: its header names or its values
  kLayout,   // the layout recognised says so
  kLocale,   // nothing in the file decides: the system locale's
  kDefault,  // nothing decides: the usual (km, litres, unit price)
  kUser,     // chosen in the preview; applies to every column
};

template <typename T>
struct ImportChoice {
  T value{};
  ChoiceSource source = ChoiceSource::kDefault;
};

struct ImportChoices {
  std::vector<ColumnMeaning> meanings;  // one per column of ImportSource::columns
  ImportChoice<DateOrder> dateOrder;
  // Numbers: a column whose values decide their mark ("12,5", "1.234,56")
  // keeps it unless the user chose one (source kUser); the other columns take
  // this one.
  ImportChoice<DecimalMark> decimalMark;
  ImportChoice<DistanceUnit> distanceUnit;
  // The volume's unit; in a two-tank file a tank whose unit the file names
  // (ImportSource::tankUnits) keeps its own.
  ImportChoice<VolumeUnit> volumeUnit;
  // Mirrored in the meaning of ImportSource::priceColumn (kUnitPrice or
  // kAmount): change it through SetPriceReading (import_preview_choices.h).
  ImportChoice<PriceReading> priceReading;
};

// What the system's locale says where the file does not: taken from the
// desktop by the caller (the core does not ask the process locale).
struct ImportLocale {
  DateOrder dateOrder = DateOrder::kDayMonth;
  DecimalMark decimalMark = DecimalMark::kPoint;
};

// One column of the file, for the preview.
struct ImportColumn {
  std::string header;      // as the header row writes it
  std::string samples[2];  // its first two values that are not blank ("" when fewer)
  // Decided by the column's own values; nothing when they decide nothing.
  std::optional<DecimalMark> decimalMark;
  // The unit its header (or the file elsewhere) names for it: "Odo (mi)",
  // Fuelly's "gallons", Fuelio's vehicle codes.
  std::optional<DistanceUnit> distanceUnit;
  std::optional<VolumeUnit> volumeUnit;
  // Its name (or unit) says what it holds, be it a column to leave out
  // ("l/100km"): its values are not asked.
  bool named = false;
  // Why its meaning in ImportSource::guess was read from its values (code
  // page); empty when its name said it, or it has none.
  std::string guessReason;
};

// The rows under the header row: each row's fields, unquoted and in the
// code page, held in one buffer.
struct ImportRows {
  enum class Text : std::uint8_t { kOk, kUnclosedQuote, kBadBytes };
  struct Row {
    int firstLine = 0;  // lines counted from 1 in the file; a quoted line break counts
    int lastLine = 0;
    std::uint32_t firstField = 0;  // into fields
    std::uint32_t fieldCount = 0;
    Text text = Text::kOk;
  };
  struct Span {
    std::uint32_t offset;
    std::uint32_t size;
  };
  std::vector<Row> rows;  // blank rows left out
  std::vector<Span> fields;
  // The file's text, and the fields unquoted or converted, at offsets from
  // bytes.size() on: kept apart, a large file's text is never copied to join
  // them (that served the "CSV import" bench row).
  std::string bytes;
  std::string copied;
  bool utf8 = true;  // the text was UTF-8 (a Unicode or 8-bit Western file), else GB18030

  // The field of row at column; empty when the row is shorter.
  std::string_view Field(const Row& row, int column) const {
    if (column < 0 || static_cast<std::uint32_t>(column) >= row.fieldCount) return {};
    const Span& s = fields[row.firstField + static_cast<std::uint32_t>(column)];
    if (s.offset < bytes.size()) return std::string_view(bytes).substr(s.offset, s.size);
    return std::string_view(copied).substr(s.offset - bytes.size(), s.size);
  }
};

// Everything read from a file once.
struct ImportSource {
  std::string error;       // set when the file as a whole cannot be read (then no columns)
  bool cancelled = false;  // the read was cancelled (see ImportProgress)

  const ImportLayout* layout = &SpreadsheetLayout();  // the layout recognised; never null
  // What the file was read in: kFile when its bytes decided, kUser when
  // chosen (ReadImportSource's encoding).
  ImportChoice<TextEncoding> encoding;
  std::vector<std::string> sections;  // the names of the file's sections ("Log"), when it has any
  std::string section;                // the section read; empty when the file has none
  int headerLine = 0;                 // the header row's line; 0: the file has none
  char delimiter = ',';
  std::vector<ImportColumn> columns;
  ImportRows rows;

  ImportChoices guess;   // what the file, its layout and the locale decide
  ImportLocale locale;   // the locale the guess was made with
  int priceColumn = -1;  // the column named only "price"; -1 when there is none
  // Units of tank 1, 2, ... where the file has them (Fuelio); a row's kTank
  // value picks one. Nothing for a tank whose unit the file gives in a form
  // not known here: its rows are refused (tank 1 takes volumeUnit).
  std::vector<std::optional<VolumeUnit>> tankUnits;
};

// Progress of a long read or conversion, shared with another thread: done out
// of total (bytes while reading, rows while converting). Setting cancel makes
// the work stop soon; its result then has cancelled set.
struct ImportProgress {
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> total{0};
  std::atomic<bool> cancel{false};
};

// The file's bytes: UTF-8 with or without a byte-order mark, UTF-16 LE or BE
// with one, or an 8-bit encoding. Bytes that are not UTF-8 are read as
// GB18030, UTF-8 and Windows-1252 each: the reading whose header row names
// more known columns wins, then the one with fewer unlikely characters
// (UnlikelyCharacters), then GB18030, UTF-8 and Windows-1252 in that order.
// encoding, when given, is the user's choice for a file without a byte-order
// mark.
ImportSource ReadImportSource(std::string_view bytes, const ImportLocale& locale,
                              ImportProgress* progress = nullptr,
                              std::optional<TextEncoding> encoding = std::nullopt);
// The same from a file; a file that cannot be read sets error.
ImportSource ReadImportSourceFile(const std::string& path, const ImportLocale& locale,
                                  ImportProgress* progress = nullptr,
                                  std::optional<TextEncoding> encoding = std::nullopt);

// The encoding's name as the preview shows it: "UTF-8", "GB18030", ...
const char* TextEncodingName(TextEncoding encoding);

// The rows as records under choices: a record or a reason for every row, in
// the file's order. choices.meanings has one entry per column.
ImportFile MakeImportRows(const ImportSource& source, const ImportChoices& choices,
                          ImportProgress* progress = nullptr);

// The same, each row handed to sink as it is read; no ImportFile is made.
// False when the work was cancelled through progress (the rows up to there
// are handed on); a source with error has no rows. only: the rows to read
// (indices into source.rows.rows, ascending: one vehicle's), else all.
bool ReadImportLines(const ImportSource& source, const ImportChoices& choices, ImportLineSink& sink,
                     ImportProgress* progress = nullptr, const std::vector<std::uint32_t>* only = nullptr);

// What is missing for any record to be made under choices ("找不到里程表读数一栏"),
// else empty: the preview shows it in place of the rows' reasons.
std::string MissingColumnsText(const ImportChoices& choices);

// The whole pipeline with the guess: ReadImportSource then MakeImportRows.
// A file that cannot be read, or whose guess lacks a needed column, gives
// error and no lines.
ImportFile ReadImportBytes(std::string_view bytes, const ImportLocale& locale = {});
ImportFile ReadImportFile(const std::string& path, const ImportLocale& locale = {});

// The note added to the notes of a fill-up after an unrecorded one (code
// page): "此前漏记一次加油", on a line of its own.
const std::string& MissedFillUpNote();

}  // namespace kelvo
