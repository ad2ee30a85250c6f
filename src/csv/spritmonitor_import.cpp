#include "csv/spritmonitor_import.h"

#include "csv/csv_field.h"
#include "csv/import_columns.h"
#include "csv/import_record.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

struct Columns {
  int date, odometer, quantity, total, type, note, company, location;
};

Columns FindColumns(const std::vector<std::string>& header) {
  return {FindColumn(header, {"date"}),     FindColumn(header, {"odometer"}),
          FindColumn(header, {"quantity"}), FindColumn(header, {"total price"}),
          FindColumn(header, {"type"}),     FindColumn(header, {"note"}),
          FindColumn(header, {"company"}),  FindColumn(header, {"location"})};
}

}  // namespace

bool LooksLikeSpritmonitor(const ImportText& text) {
  const std::string_view line = FirstLine(text.text);
  if (GuessDelimiter(line) != ';') return false;
  CsvReader reader(line, ';', text.utf8);
  CsvRow header;
  if (!reader.Next(header)) return false;
  const Columns c = FindColumns(NormalisedHeader(header));
  return c.date >= 0 && c.odometer >= 0 && c.quantity >= 0 && c.total >= 0 && c.type >= 0;
}

ImportFile ReadSpritmonitorFuelings(const ImportText& text) {
  ImportFile file;
  CsvReader reader(text.text, ';', text.utf8);
  CsvRow row;
  reader.Next(row);
  const Columns c = FindColumns(NormalisedHeader(row));
  LocalTimeMaker dates;
  file.Reserve(LineCount(reader.Rest()));
  while (reader.Next(row)) {
    if (IsBlankRow(row)) continue;
    RefuelRecord& record = file.AddLine(row.firstLine);
    std::string& reason = file.lines.back().reason;
    reason = RowTextProblem(text, row);
    ImportValues v;
    if (reason.empty()) {
      const DateResult d = ParseImportDate(FieldAt(row, c.date), v.date, dates);
      if (d != DateResult::Ok) reason = BadDateReason(d, FieldAt(row, c.date));
    }
    auto number = [&](int column, const char* what, std::optional<double>& out) {
      if (!reason.empty()) return;
      const std::string_view t = FieldAt(row, column);
      out = ParseImportNumber(t, true);
      if (!out) reason = BadNumberReason(what, t);
    };
    std::optional<double> odometer;
    number(c.odometer, "里程表读数", odometer);
    number(c.quantity, "加油量", v.volume);
    if (reason.empty() && !IsBlankField(FieldAt(row, c.total))) number(c.total, "金额", v.amount);
    if (reason.empty()) {
      const std::string_view type = FieldAt(row, c.type);
      const std::optional<double> kind = ParseImportNumber(type, false);
      if (kind == 1.0 || kind == 3.0)
        v.full = true;  // a full tank; the first fill-up fills it too
      else if (kind == 2.0)
        v.full = false;
      else
        reason = ReasonText("不是有效的加油记录（类型") + std::string(type) + ReasonText("）");
    }
    if (reason.empty()) {
      v.odometer = *odometer;
      if (!v.amount) v.amount = 0.0;
      const std::string_view company = FieldAt(row, c.company);
      const std::string_view location = FieldAt(row, c.location);
      v.station = std::string(company);
      if (!IsBlankField(location)) v.station += (IsBlankField(company) ? "" : " ") + std::string(location);
      v.notes = FieldAt(row, c.note);
      reason = MakeImportedRecord(std::move(v), record);
    }
  }
  return file;
}

}  // namespace kelvo
