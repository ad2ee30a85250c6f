// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pipeline's last step: every row through one row function, to a record
// within the log's limits or a reason.
#include <cmath>

#include "csv/import_choices.h"
#include "csv/import_layout.h"
#include "csv/import_pipeline.h"
#include "csv/import_values.h"
#include "log/refuel_record.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/numbers.h"
#include "platform/window_text.h"
#include "vehicle/units.h"

namespace kelvo {

namespace {

// Rows between two progress reports, each also a check for cancel. The check falls on row 0 too,
// so a cancel set beforehand stops the run before a row is read.
constexpr size_t kProgressStep = 4096;

// What the rows are read with, worked out once for all of them.
struct RowReader {
  // References, not copies: the source and the choices must outlive the reader.
  const ImportSource& source;
  const ImportChoices& choices;
  const ImportLayout& layout;
  const ImportRows& rows;
  // The column index of each meaning, negative where the file has none, looked up here once rather
  // than for each row.
  int column[kColumnMeaningCount];
  DecimalMark marks[kColumnMeaningCount];
  LocalTimeMaker dates;

  // Dereferences s.layout, which a source with an error may not have set; ReadImportLines checks
  // source.error before it makes a reader.
  RowReader(const ImportSource& s, const ImportChoices& c)
      : source(s), choices(c), layout(*s.layout), rows(s.rows) {
    for (int m = 0; m < kColumnMeaningCount; ++m) {
      column[m] = ColumnOf(c, static_cast<ColumnMeaning>(m));
      marks[m] = ColumnMark(s, c, column[m]);
    }
  }

  // Callers ask for meanings that may have no column, so a negative index reaches rows.Field, and
  // they rely on getting a blank field back.
  std::string_view Field(const ImportRows::Row& row, ColumnMeaning m) const {
    return rows.Field(row, column[static_cast<int>(m)]);
  }

  // A number of the column with meaning m; a blank field or no column leaves
  // out empty. Returns the reason when the field holds no number.
  std::string Number(const ImportRows::Row& row, ColumnMeaning m, const char* what,
                     std::optional<double>& out) {
    // A missing column and a blank field look alike to the caller: no reason, and out still empty.
    // A caller that must have the value checks out itself, as Read does for the odometer.
    const int c = column[static_cast<int>(m)];
    if (c < 0) return {};
    const std::string_view t = rows.Field(row, c);
    if (IsBlank(t)) return {};
    const bool distance = m == ColumnMeaning::kOdometer || m == ColumnMeaning::kTrip;
    out = ParseImportNumber(t, marks[static_cast<int>(m)], distance);
    if (!out) return BadNumberReason(what, t);
    return {};
  }

  // A yes/no column: empty stays as it was; reason set for another text.
  std::string Flag(const ImportRows::Row& row, ColumnMeaning m, const char* what,
                   std::optional<bool>& out) const {
    const std::string_view t = Field(row, m);
    if (IsBlank(t)) return {};
    // Text that is no flag word leaves out empty as well as giving a reason, so a caller that
    // keeps the row must set the value itself.
    out = ParseImportFlag(t);
    if (!out)
      return FillArgs(WindowText("CImportPreviewDlg", "%1一栏无法识别：%2"),
                      {WindowText("CImportPreviewDlg", what), t});
    return {};
  }

  // A date split over columns: day, month and year, perhaps hour and minute.
  std::string SplitDate(const ImportRows::Row& row, Time32& date) {
    // Hour and minute stay 0 when their columns are missing or blank, which makes the time
    // midnight.
    int parts[5] = {};
    const ColumnMeaning meanings[5] = {ColumnMeaning::kYear, ColumnMeaning::kMonth, ColumnMeaning::kDay,
                                       ColumnMeaning::kHour, ColumnMeaning::kMinute};
    std::string text;
    for (int i = 0; i < 5; ++i) {
      const std::string_view f = Trimmed(Field(row, meanings[i]));
      // Builds the date as one text for the reason: 2024, 3, 5, 14, 30 becomes "2024-3-5 14:30". A
      // blank year, month or day is not skipped but goes on to the number check; after a failure
      // the text ends at the failing part, as in "2024-x".
      if (i < 3 || !f.empty()) {
        if (!text.empty()) text += i == 3 ? " " : i == 4 ? ":" : "-";
        text += f;
      }
      if (f.empty() && i >= 3) continue;
      const std::optional<double> n = ParseImportNumber(f, DecimalMark::kPoint);
      // Only whole numbers from 0 to 9999 pass, which also keeps the cast to int in range. A month
      // of 13 passes here and is left to MakeImportDate.
      if (!n || *n != std::floor(*n) || *n < 0 || *n > 9999) return BadDateReason(DateResult::Unreadable, text);
      parts[i] = static_cast<int>(*n);
    }
    DateParts p;
    // Years below 100 get a century, with the turn at 70: 24 becomes 2024, 69 becomes 2069, 70
    // becomes 1970 and 99 becomes 1999. From 100 on the year is taken as written.
    p.year = parts[0] < 100 ? parts[0] + (parts[0] < 70 ? 2000 : 1900) : parts[0];
    p.month = parts[1];
    p.day = parts[2];
    p.hour = parts[3];
    p.minute = parts[4];
    const DateResult result = MakeImportDate(p, date, dates);
    if (result != DateResult::Ok) return BadDateReason(result, text);
    return {};
  }

  std::string Date(const ImportRows::Row& row, Time32& date) {
    // The split columns are used only when neither a date nor a date-and-time column is assigned.
    if (column[static_cast<int>(ColumnMeaning::kDate)] < 0 && column[static_cast<int>(ColumnMeaning::kDateTime)] < 0)
      return SplitDate(row, date);
    // With both columns assigned, date-and-time wins, and the separate time column is then not
    // used, since the time is expected in the same field.
    const ColumnMeaning m = column[static_cast<int>(ColumnMeaning::kDateTime)] >= 0 ? ColumnMeaning::kDateTime
                                                                                    : ColumnMeaning::kDate;
    const std::string_view text = Field(row, m);
    DateParts parts;
    if (!ReadDateParts(text, choices.dateOrder.value, parts))
      return BadDateReason(DateResult::Unreadable, text);
    const std::string_view time = Field(row, ColumnMeaning::kTime);
    if (m == ColumnMeaning::kDate && !IsBlank(time) && !ReadTimeOfDay(time, parts))
      return FillArgs(WindowText("CImportPreviewDlg", "时间无法识别：%1"), {time});
    const DateResult result = MakeImportDate(parts, date, dates);
    if (result != DateResult::Ok) return BadDateReason(result, text);
    return {};
  }

  // The row's volume unit: its tank's, where the file has the tanks' units;
  // nothing for a tank whose unit is not known here.
  std::optional<VolumeUnit> UnitOf(const ImportRows::Row& row, int& tankNumber) const {
    // Only tanks from 2 up take their unit from the file. With two tank units, "2" gives
    // tankUnits[1], while "1", "3", "1.5" or a word falls through to the chosen volume unit. So
    // the user's choice governs tank 1 but does not override the others.
    const std::string_view tank = Field(row, ColumnMeaning::kTank);
    tankNumber = 1;
    if (!IsBlank(tank) && source.tankUnits.size() >= 2) {
      const std::optional<double> n = ParseImportNumber(tank, DecimalMark::kPoint);
      // The range is checked before the cast and the index below, so the index stays within
      // tankUnits.
      if (n && *n >= 2 && *n <= static_cast<double>(source.tankUnits.size()) && *n == std::floor(*n)) {
        // Set even when the unit turns out to be unknown, so that Read can name the tank in its
        // reason.
        tankNumber = static_cast<int>(*n);
        return source.tankUnits[static_cast<size_t>(*n) - 1];
      }
    }
    return choices.volumeUnit.value;
  }

  // The row function: the record of a row, or why there is none.
  std::string Read(const ImportRows::Row& row, RefuelRecord& record, bool& missed, std::string_view& oddFull) {
    // Rows with broken text are refused before any field is looked at, since an unclosed quote may
    // have swallowed the fields and lines after it.
    if (row.text == ImportRows::Text::kUnclosedQuote) return WindowText("CImportPreviewDlg", "引号没有结束");
    if (row.text == ImportRows::Text::kBadBytes)
      return rows.utf8 ? WindowText("CImportPreviewDlg", "含有不是UTF-8文字的字节")
                       : WindowText("CImportPreviewDlg", "含有不是GB18030文字的字节");

    ImportValues v;
    // The checks run one after another and the first reason is returned, so a row has at most one.
    // The record is filled only by the last call, so these early returns leave it untouched.
    std::string reason = Date(row, v.date);
    if (!reason.empty()) return reason;

    std::optional<double> odometer, volume, amount, price;
    if (!(reason = Number(row, ColumnMeaning::kOdometer, KELVO_TR_NOOP("CImportPreviewDlg", "里程表读数"),
                          odometer))
             .empty())
      return reason;
    // Number gives no reason for a missing column, so this tells a file without an odometer column
    // from a row whose odometer field is blank, which the next check refuses.
    if (column[static_cast<int>(ColumnMeaning::kOdometer)] < 0)
      return WindowText("CImportPreviewDlg", "文件只有每次的行驶里程，没有里程表读数");
    if (!odometer) return BadNumberReason(KELVO_TR_NOOP("CImportPreviewDlg", "里程表读数"), {});
    if (!(reason = Number(row, ColumnMeaning::kVolume, KELVO_TR_NOOP("CImportPreviewDlg", "加油量"), volume))
             .empty())
      return reason;
    if (!(reason = Number(row, ColumnMeaning::kAmount, KELVO_TR_NOOP("CImportPreviewDlg", "金额"), amount))
             .empty())
      return reason;
    if (!(reason = Number(row, ColumnMeaning::kUnitPrice, KELVO_TR_NOOP("CImportPreviewDlg", "单价"), price))
             .empty())
      return reason;

    int tank = 1;
    // An empty unit means a tank whose unit the file gives but could not be read. The row is
    // refused rather than read in the wrong unit.
    const std::optional<VolumeUnit> rowUnit = UnitOf(row, tank);
    if (!rowUnit)
      return FillArgs(WindowText("CImportPreviewDlg", "油箱%1的油量单位未知，无法换算为升"),
                      {FormatInt(tank)});
    const VolumeUnit unit = *rowUnit;
    const double litres = LitresPer(unit);
    // A factor of 0 marks a unit with no conversion to litres. Every such unit but kilograms gets
    // the cubic metre text, so another unit with factor 0 would need a text of its own.
    if (litres == 0.0)
      return unit == VolumeUnit::kKilograms
                 ? WindowText("CImportPreviewDlg", "油量单位为千克（kg），无法换算为升")
                 : WindowText("CImportPreviewDlg", "油量单位为立方米（m³），无法换算为升");
    // Volume, amount and price may each still be empty here; VolumeAndAmount either sets the
    // values in v or says why it can't.
    if (!(reason = VolumeAndAmount(volume, amount, price, litres, v, choices.largestPricePerLitre)).empty()) return reason;
    const double kmPer = choices.distanceUnit.value == DistanceUnit::kMiles ? kMileInKm : 1.0;
    v.odometer = *odometer * kmPer;

    // Full unless the file says otherwise; a partial fill-up is never full.
    const std::string_view fullText = Field(row, ColumnMeaning::kFull);
    // Set when one of the layout's own codes matched, so that the same field is not read again as
    // a yes/no word and reported as odd.
    bool fillCode = false;
    for (const FillCode& code : layout.fillCodes) {
      if (Trimmed(fullText) != code.text) continue;
      if (code.kind == FillCode::kNoFillUp)
        return FillArgs(WindowText("CImportPreviewDlg", "不是有效的加油记录（类型%1）"), {Trimmed(fullText)});
      v.full = code.kind == FillCode::kFull;
      fillCode = true;
    }
    std::optional<bool> full, partial, wasMissed;
    // A full or partial value that is no flag word (Fuelio's 2, a level it
    // worked out) keeps the row, as not full: a partial fill-up is never
    // taken as full, and the preview names the value.
    if (!fillCode && !Flag(row, ColumnMeaning::kFull, KELVO_TR_NOOP("CImportPreviewDlg", "加满"), full).empty()) {
      // Flag left this empty; an explicit false makes the row not full further down.
      full = false;
      oddFull = Trimmed(Field(row, ColumnMeaning::kFull));
    }
    if (!Flag(row, ColumnMeaning::kPartial, KELVO_TR_NOOP("CImportPreviewDlg", "未加满"), partial).empty()) {
      partial = true;
      // Replaces an odd value from the full column, so at most one value is reported for a row.
      oddFull = Trimmed(Field(row, ColumnMeaning::kPartial));
    }
    // Unlike the two flags above, a missed value that can't be read refuses the row.
    if (!(reason = Flag(row, ColumnMeaning::kMissed, KELVO_TR_NOOP("CImportPreviewDlg", "漏记"), wasMissed))
             .empty())
      return reason;
    // Partial is applied last so that it wins: full "yes" with partial "yes" gives not full.
    // Partial "no" changes nothing and does not make a row full.
    if (full) v.full = *full;
    if (partial && *partial) v.full = false;

    // Without a grade column the fuel type keeps the default of ImportValues.
    if (column[static_cast<int>(ColumnMeaning::kGrade)] >= 0)
      v.fuelType = ParseFuelType(Field(row, ColumnMeaning::kGrade));
    v.station = Field(row, ColumnMeaning::kStation);
    v.notes = Field(row, ColumnMeaning::kNotes);
    // Set before the record is made, so a row refused by the last step can still be reported as
    // missed.
    missed = wasMissed && *wasMissed;
    if (missed) {
      // On a line of its own after what the notes hold.
      Trim(v.notes);
      // Notes of "a" become "a", a line break and the note; empty notes become the note alone,
      // with no blank line before it.
      if (!v.notes.empty()) v.notes += "\n";
      v.notes += MissedFillUpNote();
    }
    return MakeImportedRecord(std::move(v), record, choices.largestAmount);
  }
};

}  // namespace

const std::string& MissedFillUpNote() { return CP("此前漏记一次加油"); }

std::string ColumnMeaningText(ColumnMeaning meaning) {
  // There is no default case, so a compiler that checks enum switches can point out a meaning
  // added without a text.
  switch (meaning) {
    case ColumnMeaning::kIgnored:
      return WindowText("CImportPreviewDlg", "（不使用）");
    case ColumnMeaning::kDate:
      return WindowText("CImportPreviewDlg", "日期");
    case ColumnMeaning::kTime:
      return WindowText("CImportPreviewDlg", "时间");
    case ColumnMeaning::kDateTime:
      return WindowText("CImportPreviewDlg", "日期和时间");
    case ColumnMeaning::kOdometer:
      return WindowText("CImportPreviewDlg", "里程表读数");
    case ColumnMeaning::kTrip:
      return WindowText("CImportPreviewDlg", "行驶里程");
    case ColumnMeaning::kVolume:
      return WindowText("CImportPreviewDlg", "加油量");
    case ColumnMeaning::kAmount:
      return WindowText("CImportPreviewDlg", "金额");
    case ColumnMeaning::kUnitPrice:
      return WindowText("CImportPreviewDlg", "单价");
    case ColumnMeaning::kFull:
      return WindowText("CImportPreviewDlg", "加满");
    case ColumnMeaning::kPartial:
      return WindowText("CImportPreviewDlg", "未加满");
    case ColumnMeaning::kMissed:
      return WindowText("CImportPreviewDlg", "此前漏记");
    case ColumnMeaning::kTank:
      return WindowText("CImportPreviewDlg", "油箱");
    case ColumnMeaning::kStation:
      return WindowText("CImportPreviewDlg", "加油站");
    case ColumnMeaning::kNotes:
      return WindowText("CImportPreviewDlg", "备注");
    case ColumnMeaning::kGrade:
      return WindowText("CImportPreviewDlg", "燃油类型");
    case ColumnMeaning::kDay:
      return WindowText("CImportPreviewDlg", "日期中的日");
    case ColumnMeaning::kMonth:
      return WindowText("CImportPreviewDlg", "日期中的月");
    case ColumnMeaning::kYear:
      return WindowText("CImportPreviewDlg", "日期中的年");
    case ColumnMeaning::kHour:
      return WindowText("CImportPreviewDlg", "时间中的时");
    case ColumnMeaning::kMinute:
      return WindowText("CImportPreviewDlg", "时间中的分");
    case ColumnMeaning::kVehicle:
      return WindowText("CImportPreviewDlg", "车辆");
  }
  return WindowText("CImportPreviewDlg", "（不使用）");
}

// Returns false only when cancelled; a source with an error gives true and no lines, so callers
// look at source.error themselves. The entries of only are indexes into source.rows.rows, not line
// numbers, and are not range-checked.
bool ReadImportLines(const ImportSource& source, const ImportChoices& choices, ImportLineSink& sink,
                     ImportProgress* progress, const std::vector<std::uint32_t>* only) {
  if (!source.error.empty()) return true;
  RowReader reader(source, choices);
  const std::vector<ImportRows::Row>& rows = source.rows.rows;
  const size_t count = only ? only->size() : rows.size();
  // Counted in rows here, whereas reading the source counts the same fields in bytes of text.
  if (progress) progress->total = count;
  for (size_t i = 0; i < count; ++i) {
    if (progress && i % kProgressStep == 0) {
      progress->done = i;
      if (progress->cancel) return false;
    }
    const ImportRows::Row& row = rows[only ? (*only)[i] : i];
    const int line = row.firstLine;
    bool missed = false;
    std::string_view oddFull;
    // Read writes straight into the record the sink hands out, so a sink has given out a record
    // even for a row that is then refused. LineRead follows for the same row and tells which it
    // was.
    std::string reason = reader.Read(row, sink.NextRecord(line), missed, oddFull);
    // A refused row is not imported, so its odd value must not be listed among those taken as not
    // full.
    if (!reason.empty()) oddFull = {};
    sink.LineRead(line, std::move(reason), missed, oddFull);
  }
  if (progress) progress->done = count;
  return true;
}

ImportFile MakeImportRows(const ImportSource& source, const ImportChoices& choices,
                          ImportProgress* progress) {
  struct FileSink final : ImportLineSink {
    ImportFile& file;
    explicit FileSink(ImportFile& f) : file(f) {}
    RefuelRecord& NextRecord(int line) override { return file.AddLine(line); }
    void LineRead(int, std::string reason, bool missed, std::string_view oddFull) override {
      // The line added by NextRecord for the same row; this holds only while the two calls
      // alternate.
      ImportLine& line = file.lines.back();
      line.reason = std::move(reason);
      line.missed = missed;
      line.oddFull = !oddFull.empty();
      if (line.oddFull) NoteOddFullValue(file.oddFullValues, oddFull);
    }
  };
  ImportFile file;
  // ReadImportLines returns true for such a source, so without this the result would be an empty
  // file with no error.
  if (!source.error.empty()) {
    file.error = source.error;
    return file;
  }
  file.Reserve(source.rows.rows.size());
  FileSink sink(file);
  // After a cancel the file keeps the lines read so far, so cancelled must be checked before they
  // are used.
  file.cancelled = !ReadImportLines(source, choices, sink, progress);
  return file;
}

std::string MissingColumnsText(const ImportChoices& choices) {
  // A split date needs day, month and year together; hour and minute are optional. Only the first
  // thing missing is reported, in the order date, odometer, volume.
  const bool date =
      ColumnOf(choices, ColumnMeaning::kDate) >= 0 || ColumnOf(choices, ColumnMeaning::kDateTime) >= 0 ||
      (ColumnOf(choices, ColumnMeaning::kDay) >= 0 && ColumnOf(choices, ColumnMeaning::kMonth) >= 0 &&
       ColumnOf(choices, ColumnMeaning::kYear) >= 0);
  if (!date) return WindowText("CImportPreviewDlg", "找不到日期（date）一栏。");
  // Trip distances alone: each row is refused with that reason.
  if (ColumnOf(choices, ColumnMeaning::kOdometer) < 0 && ColumnOf(choices, ColumnMeaning::kTrip) < 0)
    return WindowText("CImportPreviewDlg", "找不到里程表读数（odometer）一栏。");
  // Volume may be absent only if both amount and unit price are there to work it out from; one of
  // them alone is not enough.
  if (ColumnOf(choices, ColumnMeaning::kVolume) < 0 &&
      (ColumnOf(choices, ColumnMeaning::kAmount) < 0 || ColumnOf(choices, ColumnMeaning::kUnitPrice) < 0))
    return WindowText("CImportPreviewDlg", "找不到加油量（volume），或金额（amount）与单价（price）一栏。");
  return {};
}

namespace {

ImportFile WithGuess(const ImportSource& source) {
  ImportFile file;
  if (!source.error.empty()) {
    file.error = source.error;
    return file;
  }
  // Checked before any row is read, so a file lacking a column gives one error instead of the same
  // reason on each row.
  const std::string missing = MissingColumnsText(source.guess);
  if (!missing.empty()) {
    file.error = FillArgs(WindowText("CImportPreviewDlg", "第%1行的表头中%2"),
                          {FormatInt(source.headerLine), missing});
    return file;
  }
  return MakeImportRows(source, source.guess);
}

}  // namespace

ImportFile ReadImportBytes(std::string_view bytes, const ImportLocale& locale) {
  // The source is a temporary that lives until WithGuess returns, which covers the references the
  // row reader holds into it.
  return WithGuess(ReadImportSource(bytes, locale));
}

ImportFile ReadImportFile(const std::string& path, const ImportLocale& locale) {
  // A file that can't be read arrives as source.error, which WithGuess passes on as the file's
  // error.
  return WithGuess(ReadImportSourceFile(path, locale));
}

}  // namespace kelvo
