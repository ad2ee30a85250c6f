// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/vehicle_comparison_texts.h"

#include "log/log_error.h"
#include "log/summary_texts.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/window_text.h"
#include "vehicle/unit_texts.h"

namespace kelvo {

// Turns the vehicle comparison into texts: column headings, a remark on how each log was read, the
// cells of a row and the tips of chart points. Both forms of MakeComparisonRowTexts work out the
// summary texts from a row's totals and pass them to ComparisonCells, which places them by column.
// The units come from the caller and the currency from the row's own settings, so money is
// labelled but not converted between vehicles. Consumption points go through ConsumptionPointsIn
// before ComparisonPointTip, which prints their values as they are.
std::string ComparisonHeading(int column) {
  // Indexed by column, so the order must follow the kCol constants. The table holds the source
  // texts and WindowText looks each one up at every call, under the same context name as here.
  static const char* const kHeadings[kComparisonColumnCount] = {
      KELVO_TR_NOOP("CVehicleComparisonWindow", "车辆"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "记录数"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "第一次加油"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "最近一次加油"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "总里程"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "总油量"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "总油费"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "平均油耗"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "每公里油费"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "近12个月月均油费"),
      KELVO_TR_NOOP("CVehicleComparisonWindow", "说明"),
  };
  // A column outside the table gives an empty heading instead of a read past the array.
  return column >= 0 && column < kComparisonColumnCount
             ? WindowText("CVehicleComparisonWindow", kHeadings[column])
             : std::string();
}

std::string ComparisonHeading(int column, const Units& units) {
  std::string unit;
  // The unit stays empty for km, litres and l/100 km, which leaves the plain heading. With miles
  // the distance column reads "总里程（英里）".
  if (column == kColDistance && units.distance != LengthUnit::kKm) unit = LengthUnitName(units.distance);
  if (column == kColVolume && units.volume != FuelUnit::kLitre) unit = FuelUnitName(units.volume);
  if (column == kColConsumption && units.consumption != ConsumptionUnit::kLitresPer100Km)
    unit = ConsumptionUnitName(units.consumption);
  // This heading has the distance unit inside its wording, so it is replaced whole rather than
  // given a unit in brackets.
  if (column == kColCostPerKm && units.distance == LengthUnit::kMile)
    return WindowText("CVehicleComparisonWindow", "每英里油费");
  const std::string heading = ComparisonHeading(column);
  return unit.empty() ? heading : FillArgs(WindowText("Units", "%1（%2）"), {heading, unit});
}

std::string ComparedLogStateText(const VehicleFigures& row) {
  // Has no default case, so a compiler that checks enum switches can point out a state added
  // without a text.
  switch (row.state) {
    case ComparedLogState::kWhole:
      return {};
    case ComparedLogState::kFolderMissing:
      // File names are UTF-8 on the desktops Kelvo runs on; the text is code page.
      return FillArgs(WindowText("CVehicleComparisonWindow", "找不到文件夹：%1"),
                      {IsUtf8(row.folder) ? Utf8ToCodePage(row.folder) : row.folder});
    case ComparedLogState::kUnreadable:
      return FillArgs(WindowText("CVehicleComparisonWindow", "无法读取记录文件：%1"),
                      {LogErrorText(row.error)});
    case ComparedLogState::kLinesUnread:
      return FillArgs(WindowText("CVehicleComparisonWindow", "记录文件中有%1行无法读取，未计入"),
                      {FormatInt(row.unreadLines)});
    case ComparedLogState::kChanging:
      return WindowText("CVehicleComparisonWindow", "读取时记录文件正在被改写，数字可能不完整");
  }
  return {};
}

std::string ComparisonPointTip(const std::string& name, const ConsumptionPoint& point,
                               const TextFormats& formats) {
  // The value is formatted without conversion: point must already be in the unit that
  // formats.consumption names.
  return FillArgs(WindowText("CVehicleComparisonWindow", "%1 %2：%3"),
                  {name, FormatLocalDate(point.date, formats.date),
                   PutNumber(formats.consumption, FormatFixed2(point.value))});
}

namespace {

// summary: the row's totals as the vehicle's summary puts them (the same
// rounding, the same care for a wrapped odometer total), in f's units.
ComparisonRowTexts ComparisonCells(const VehicleFigures& row, const TextFormats& f, const SummaryTexts& summary) {
  ComparisonRowTexts texts;
  texts.cells[kColVehicle] = row.name;
  texts.cells[kColState] = ComparedLogStateText(row);
  // Without a readable log the totals are still their initial zeros; returning here keeps them
  // from appearing as real figures beside the remark.
  if (!row.HasFigures()) return texts;
  texts.cells[kColRecords] = FormatInt(row.records);
  // An empty log has figures but no dates: its record count shows 0 and both date cells are left
  // unset.
  if (row.first) texts.cells[kColFirst] = FormatLocalDate(*row.first, f.date);
  if (row.last) texts.cells[kColLast] = FormatLocalDate(*row.last, f.date);
  texts.cells[kColDistance] = summary.totalDistance;
  texts.cells[kColVolume] = summary.totalVolume;
  texts.cells[kColAmount] = summary.totalAmount;
  texts.cells[kColConsumption] = summary.avgConsumption;
  texts.cells[kColCostPerKm] = summary.costPerKm;
  // The monthly amount is not among the summary's values, so it is formatted here, with the same
  // money format as the total.
  texts.cells[kColMonthly] = PutNumber(f.money, FormatFixed2(row.monthlyAmount));
  return texts;
}

}  // namespace

ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const TextFormats& formats) {
  return ComparisonCells(row, formats,
                  MakeSummaryTexts(row.totalDistance, row.days, row.totalVolume, row.totalAmount, formats));
}

ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const Units& units) {
  VehicleSettings shown;
  shown.units = units;
  // Only the currency is taken from the row's settings. Its own units are passed over, so that
  // rows made with the same units argument can be compared down a column.
  shown.currency = row.settings.currency;
  if (shown.IsDefault()) return MakeComparisonRowTexts(row, WindowFormats());
  // Built for this row alone, because rows may differ in currency; the single set cached by
  // WindowUnitFormats is left as it is.
  const UnitFormats uf = MakeUnitFormats(shown);
  return ComparisonCells(row, uf.formats,
                  MakeSummaryTexts(row.totalDistance, row.days, row.totalVolume, row.totalAmount, uf));
}

// Points without a value in unit are dropped, so the result can be shorter than points and its
// indexes need not match. In km/l, 8 becomes 12.5 and 0 disappears; in l/100 km the 0 stays.
std::vector<ConsumptionPoint> ConsumptionPointsIn(const std::vector<ConsumptionPoint>& points,
                                                  ConsumptionUnit unit) {
  std::vector<ConsumptionPoint> out;
  out.reserve(points.size());
  for (const ConsumptionPoint& p : points)
    if (const std::optional<double> v = ConsumptionIn(p.value, unit)) out.push_back({p.date, *v});
  return out;
}

}  // namespace kelvo
