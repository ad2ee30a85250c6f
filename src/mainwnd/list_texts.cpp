// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/list_texts.h"

#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/window_text.h"

namespace kelvo {

const std::array<ListColumn, kListColumnCount> kListColumns{{
    {KELVO_TR_NOOP("CFuelLogDlg", "序号"), ColumnAlign::Centre, 37},
    {KELVO_TR_NOOP("CFuelLogDlg", "日期"), ColumnAlign::Centre, 100},
    {KELVO_TR_NOOP("CFuelLogDlg", "里程表读数"), ColumnAlign::Centre, 85},
    {KELVO_TR_NOOP("CFuelLogDlg", "行驶里程"), ColumnAlign::Centre, 75},
    {KELVO_TR_NOOP("CFuelLogDlg", "加油量"), ColumnAlign::Centre, 55},
    {KELVO_TR_NOOP("CFuelLogDlg", "燃油类型"), ColumnAlign::Centre, 80},
    {KELVO_TR_NOOP("CFuelLogDlg", "金额"), ColumnAlign::Centre, 60},
    {KELVO_TR_NOOP("CFuelLogDlg", "加满"), ColumnAlign::Centre, 37},
    {KELVO_TR_NOOP("CFuelLogDlg", "油耗估算"), ColumnAlign::Centre, 90},
    {KELVO_TR_NOOP("CFuelLogDlg", "加油站"), ColumnAlign::Left, 200},
}};

std::string ListCellText(const RefuelRecord& record, int row, int column, const TextFormats& formats) {
  switch (column) {
    case 0:
      return FormatInt(row + 1);
    case 1:
      return FormatLocalDate(record.m_date, formats.date);
    // "%d" of the unsigned reading: a reading above 2^31 shows negative, as printf does.
    case 2:
      return PutNumber(formats.km, FormatInt(static_cast<std::int32_t>(record.m_odometer)));
    case 3:
      if (record.m_distance == 0) return formats.unknown;
      return PutNumber(formats.km, FormatInt(record.m_distance));
    case 4:
      return PutNumber(formats.litres, FormatFixed2(record.m_volume));
    case 5:
      if (record.m_fuelType < 0 || record.m_fuelType >= kFuelTypeCount) return {};
      return formats.fuelTypes[static_cast<size_t>(record.m_fuelType)];
    case 6:
      return PutNumber(formats.money, FormatFixed2(record.m_amount));
    case 7:
      return formats.fullFlags[record.m_full != 0 ? 0 : 1];
    case 8:
      if (record.m_consumption < 0.0) return formats.notComputable;
      return PutNumber(formats.consumption, FormatFixed2(record.m_consumption));
    case 9:
      return record.m_station;
    default:
      return {};
  }
}

std::string ListCellText(const RefuelRecord& record, int row, int column, const UnitFormats& uf) {
  const TextFormats& f = uf.formats;
  switch (column) {
    case 2:
      return PutNumber(f.km, FormatInt(static_cast<std::int32_t>(WholeOdometerIn(record.m_odometer, uf.units.distance))));
    case 3:
      if (record.m_distance == 0) return f.unknown;
      return PutNumber(f.km, FormatInt(WholeDistanceIn(record.m_distance, uf.units.distance)));
    case 4:
      return PutNumber(f.litres, FormatFixed2(VolumeIn(record.m_volume, uf.units.volume)));
    case 8:
      return ConsumptionText(record.m_consumption, uf);
    default:
      return ListCellText(record, row, column, f);
  }
}

std::string ListHeadingText(int column, const VehicleSettings& vehicle) {
  if (column < 0 || column >= kListColumnCount) return {};
  const std::string heading = WindowText("CFuelLogDlg", kListColumns[static_cast<size_t>(column)].heading);
  const Units& u = vehicle.units;
  std::string unit;
  if ((column == 2 || column == 3) && u.distance != LengthUnit::kKm) unit = LengthUnitName(u.distance);
  if (column == 4 && u.volume != FuelUnit::kLitre) unit = FuelUnitName(u.volume);
  if (column == 6 && vehicle.currency != VehicleSettings().currency) unit = vehicle.currency;
  if (column == 8 && u.consumption != ConsumptionUnit::kLitresPer100Km) unit = ConsumptionUnitName(u.consumption);
  return unit.empty() ? heading : FillArgs(WindowText("Units", "%1（%2）"), {heading, unit});
}

}  // namespace kelvo
