#include "csv/spreadsheet_import.h"

#include <array>

#include "csv/csv_field.h"
#include "csv/import_columns.h"
#include "csv/import_record.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

enum Column { kDate, kOdometer, kVolume, kAmount, kUnitPrice, kFull, kStation, kNotes, kGrade, kColumnKinds };

struct ColumnNames {
  Column column;
  std::vector<std::string_view> names;  // normalised, UTF-8
};

const std::array<ColumnNames, kColumnKinds>& HeaderNames() {
  static const std::array<ColumnNames, kColumnKinds> names{{
      {kDate, {"日期", "date", "日期时间", "时间", "datetime", "date time", "加油日期"}},
      {kOdometer, {"里程表读数", "里程", "里程表", "odometer", "mileage", "odo"}},
      {kVolume, {"加油量", "油量", "volume", "litres", "liters", "quantity", "fuel volume"}},
      {kAmount, {"金额", "amount", "cost", "total", "total cost", "总价"}},
      {kUnitPrice, {"单价", "unit price", "price", "price per litre", "price per liter", "油价"}},
      {kFull, {"加满", "是否加满", "full", "full tank"}},
      {kStation, {"加油站", "station", "gas station", "filling station"}},
      {kNotes, {"备注", "notes", "note", "comment", "comments"}},
      {kGrade, {"燃油类型", "fuel type", "grade", "fuel grade", "油品"}},
  }};
  return names;
}

}  // namespace

ImportFile ReadSpreadsheetCsv(const ImportText& text) {
  ImportFile file;
  std::string_view rest = text.text;
  const char delimiter = GuessDelimiter(FirstLine(rest));
  CsvReader reader(rest, delimiter, text.utf8);
  CsvRow row;
  bool haveHeader = false;
  while (!haveHeader && reader.Next(row)) haveHeader = !IsBlankRow(row);
  if (!haveHeader) {
    file.error = Utf8ToCodePage("文件中没有任何内容。");
    return file;
  }

  std::array<int, kColumnKinds> at;
  at.fill(-1);
  const std::vector<std::string> header = NormalisedHeader(row);
  for (int i = 0; i < static_cast<int>(header.size()); ++i) {
    for (const ColumnNames& kind : HeaderNames())
      for (std::string_view alias : kind.names)
        if (header[static_cast<size_t>(i)] == alias && at[kind.column] < 0) at[kind.column] = i;
  }
  const char* missing = nullptr;
  if (at[kDate] < 0)
    missing = "日期（date）";
  else if (at[kOdometer] < 0)
    missing = "里程表读数（odometer）";
  else if (at[kVolume] < 0 && (at[kAmount] < 0 || at[kUnitPrice] < 0))
    missing = "加油量（volume），或金额（amount）与单价（price）";
  if (missing != nullptr) {
    file.error = Utf8ToCodePage(std::string("第") + std::to_string(row.firstLine) + "行的表头中找不到" +
                                missing + "一栏。");
    return file;
  }

  const bool commaDecimal = delimiter != ',';
  auto field = [&](Column c) { return FieldAt(row, at[c]); };
  auto number = [&](Column c, const char* what, std::optional<double>& out, std::string& reason) {
    const std::string_view t = field(c);
    if (at[c] < 0 || IsBlankField(t)) return;
    out = ParseImportNumber(t, commaDecimal);
    if (!out && reason.empty()) reason = BadNumberReason(what, t);
  };

  LocalTimeMaker dates;
  file.Reserve(LineCount(reader.Rest()));
  while (reader.Next(row)) {
    if (IsBlankRow(row)) continue;
    RefuelRecord& record = file.AddLine(row.firstLine);
    std::string& reason = file.lines.back().reason;
    reason = RowTextProblem(text, row);

    ImportValues v;
    if (reason.empty()) {
      const DateResult d = ParseImportDate(field(kDate), v.date, dates);
      if (d != DateResult::Ok) reason = BadDateReason(d, field(kDate));
    }
    std::optional<double> odometer;
    if (reason.empty()) {
      number(kOdometer, "里程表读数", odometer, reason);
      if (!odometer && reason.empty()) reason = BadNumberReason("里程表读数", {});
    }
    if (reason.empty()) {
      v.odometer = *odometer;
      number(kVolume, "加油量", v.volume, reason);
      number(kAmount, "金额", v.amount, reason);
      number(kUnitPrice, "单价", v.unitPrice, reason);
    }
    if (reason.empty() && at[kFull] >= 0) {
      const std::optional<bool> full = ParseFullFlag(field(kFull));
      if (full)
        v.full = *full;
      else
        reason = ReasonText("加满一栏无法识别：") + std::string(field(kFull));
    }
    if (reason.empty()) {
      if (at[kGrade] >= 0) v.fuelType = ParseFuelType(field(kGrade));
      v.station = field(kStation);
      v.notes = field(kNotes);
      reason = MakeImportedRecord(std::move(v), record);
    }
  }
  return file;
}

}  // namespace kelvo
