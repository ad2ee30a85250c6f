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

namespace kelvo {

std::string ComparisonHeading(int column) {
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
  return column >= 0 && column < kComparisonColumnCount
             ? WindowText("CVehicleComparisonWindow", kHeadings[column])
             : std::string();
}

std::string ComparedLogStateText(const VehicleFigures& row) {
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
  return FillArgs(WindowText("CVehicleComparisonWindow", "%1 %2：%3"),
                  {name, FormatLocalDate(point.date, formats.date),
                   PutNumber(formats.consumption, FormatFixed2(point.value))});
}

ComparisonRowTexts MakeComparisonRowTexts(const VehicleFigures& row, const TextFormats& formats) {
  ComparisonRowTexts texts;
  texts.cells[kColVehicle] = row.name;
  texts.cells[kColState] = ComparedLogStateText(row);
  if (!row.HasFigures()) return texts;
  // The summary's own texts: the same rounding, the same care for a wrapped
  // odometer total.
  const SummaryTexts summary =
      MakeSummaryTexts(row.totalDistance, row.days, row.totalVolume, row.totalAmount, formats);
  texts.cells[kColRecords] = FormatInt(row.records);
  if (row.first) texts.cells[kColFirst] = FormatLocalDate(*row.first, formats.date);
  if (row.last) texts.cells[kColLast] = FormatLocalDate(*row.last, formats.date);
  texts.cells[kColDistance] = summary.totalDistance;
  texts.cells[kColVolume] = summary.totalVolume;
  texts.cells[kColAmount] = summary.totalAmount;
  texts.cells[kColConsumption] = summary.avgConsumption;
  texts.cells[kColCostPerKm] = summary.costPerKm;
  texts.cells[kColMonthly] = PutNumber(formats.money, FormatFixed2(row.monthlyAmount));
  return texts;
}

}  // namespace kelvo
