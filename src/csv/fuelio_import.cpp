#include "csv/fuelio_import.h"

#include "csv/csv_field.h"
#include "csv/import_columns.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

constexpr double kKmPerMile = 1.609344;
constexpr double kLitresPerUsGallon = 3.785411784;
constexpr double kLitresPerImperialGallon = 4.54609;

bool IsSection(const CsvRow& row) { return !row.fields.empty() && row.fields[0].starts_with("## "); }

// The unit in a header name's parentheses, lower case ("Odo (mi)" -> "mi").
std::string UnitOf(std::string_view field) {
  const size_t open = field.rfind('(');
  const size_t close = field.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  return AsciiLower(field.substr(open + 1, close - open - 1));
}

}  // namespace

bool LooksLikeFuelioBackup(std::string_view text) {
  std::string_view line = FirstLine(text);
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  return line.starts_with("## ");
}

ImportFile ReadFuelioBackup(const ImportText& text) {
  ImportFile file;
  CsvReader reader(text.text, ',', text.utf8);
  CsvRow row;
  bool inLog = false;
  while (!inLog && reader.Next(row)) inLog = IsSection(row) && row.fields[0] == "## Log";
  if (!inLog || !reader.Next(row)) {
    file.error = Utf8ToCodePage("Fuelio备份中没有“## Log”部分。");
    return file;
  }
  const std::vector<std::string> header = NormalisedHeader(row);
  const int date = FindColumn(header, {"data", "date"});
  const int odo = FindColumn(header, {"odo"});
  const int fuel = FindColumn(header, {"fuel"});
  const int full = FindColumn(header, {"full"});
  const int price = FindColumn(header, {"price"});
  const int volumePrice = FindColumn(header, {"volumeprice"});
  const int city = FindColumn(header, {"city"});
  const int notes = FindColumn(header, {"notes"});
  if (date < 0 || odo < 0 || fuel < 0) {
    file.error = Utf8ToCodePage(std::string("Fuelio备份第") + std::to_string(row.firstLine) +
                                "行的表头中找不到日期、里程或油量一栏。");
    return file;
  }
  const std::string odoUnit = UnitOf(FieldAt(row, odo));
  const std::string fuelUnit = UnitOf(FieldAt(row, fuel));
  const double kmFactor = (odoUnit == "mi" || odoUnit.find("mile") != std::string::npos) ? kKmPerMile : 1.0;
  double litreFactor = 1.0;
  if (fuelUnit.find("gal") != std::string::npos)
    litreFactor = (fuelUnit.find("imp") != std::string::npos || fuelUnit.find("uk") != std::string::npos)
                      ? kLitresPerImperialGallon
                      : kLitresPerUsGallon;

  LocalTimeMaker dates;
  file.Reserve(LineCount(reader.Rest()));
  while (reader.Next(row) && !IsSection(row)) {
    if (IsBlankRow(row)) continue;
    RefuelRecord& record = file.AddLine(row.firstLine);
    std::string& reason = file.lines.back().reason;
    reason = RowTextProblem(text, row);
    ImportValues v;
    if (reason.empty()) {
      const DateResult d = ParseImportDate(FieldAt(row, date), v.date, dates);
      if (d != DateResult::Ok) reason = BadDateReason(d, FieldAt(row, date));
    }
    auto number = [&](int column, const char* what, std::optional<double>& out, bool required) {
      if (!reason.empty() || column < 0) return;
      const std::string_view t = FieldAt(row, column);
      if (IsBlankField(t) && !required) return;
      out = ParseImportNumber(t, false);
      if (!out) reason = BadNumberReason(what, t);
    };
    std::optional<double> odometer;
    number(odo, "里程表读数", odometer, true);
    number(fuel, "加油量", v.volume, true);
    number(price, "金额", v.amount, false);
    number(volumePrice, "单价", v.unitPrice, false);
    if (reason.empty()) {
      v.odometer = *odometer * kmFactor;
      *v.volume *= litreFactor;
      if (v.unitPrice) *v.unitPrice /= litreFactor;
      // A volume without a total: the total from the price per volume.
      if (v.amount && *v.amount == 0.0 && v.unitPrice && *v.unitPrice > 0.0) v.amount.reset();
      const std::string_view flag = FieldAt(row, full);
      v.full = IsBlankField(flag) || flag.find_first_not_of(" 0") != std::string_view::npos;
      v.station = FieldAt(row, city);
      v.notes = FieldAt(row, notes);
      reason = MakeImportedRecord(std::move(v), record);
    }
  }
  return file;
}

}  // namespace kelvo
