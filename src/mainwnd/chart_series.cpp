// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/chart_series.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "log/record_texts.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/window_text.h"
#include "vehicle/unit_texts.h"

namespace kelvo {

namespace {

// The first moment of the month after (year, month), as a record date; the
// end of the range when that lies beyond it.
std::int64_t NextMonthStart(LocalTimeMaker& dates, int year, int month) {
  const int y = month == 12 ? year + 1 : year;
  const int m = month == 12 ? 1 : month + 1;
  const std::optional<Time32> t = dates.Make(y, m, 1, 0, 0, 0);
  return t ? *t : std::int64_t{std::numeric_limits<Time32>::max()} + 1;
}

}  // namespace

ChartSeries MakeChartSeries(const CRecordArray& records) {
  ChartSeries series;
  series.unitPrice.reserve(records.size());
  series.consumption.reserve(records.size() / 2);
  std::int64_t monthEnd = std::numeric_limits<std::int64_t>::min();  // the current month's end
  LocalTimeMaker dates;
  for (const RefuelRecord& r : records) {
    if (r.m_full && r.m_consumption >= 0.0) series.consumption.push_back({r.m_date, r.m_consumption});
    if (r.m_volume > 1e-6) series.unitPrice.push_back({r.m_date, r.m_amount / r.m_volume});

    // The records are in date order: a new month needs the calendar only
    // once, the rest of its records compare with its end.
    if (r.m_date >= monthEnd) {
      const std::optional<LocalDateTime> d = ToLocalDateTime(r.m_date);
      if (!d) continue;
      if (!series.spending.empty()) {
        // Months without a fill-up between the last one and this one.
        MonthAmount gap = series.spending.back();
        for (;;) {
          gap.month = gap.month == 12 ? 1 : gap.month + 1;
          if (gap.month == 1) ++gap.year;
          if (gap.year > d->year || (gap.year == d->year && gap.month >= d->month)) break;
          series.spending.push_back({gap.year, gap.month, 0.0});
        }
      }
      series.spending.push_back({d->year, d->month, 0.0});
      monthEnd = NextMonthStart(dates, d->year, d->month);
    }
    series.spending.back().amount += r.m_amount;
  }
  return series;
}

std::string ConsumptionTip(const ChartPoint& point) {
  return FillArgs(WindowText("CChartWindow", "%1：%2升/百公里"),
                  {FormatLocalDate(point.date, WindowFormats().date), FormatFixed2(point.value)});
}

std::string UnitPriceTip(const ChartPoint& point) {
  return FillArgs(WindowText("CChartWindow", "%1：%2元/升"),
                  {FormatLocalDate(point.date, WindowFormats().date), FormatFixed2(point.value)});
}

std::string SpendingTip(const MonthAmount& month) {
  return FillArgs(WindowText("CChartWindow", "%1年%2月：%3元"),
                  {FormatInt(month.year), (month.month < 10 ? "0" : "") + FormatInt(month.month),
                   FormatFixed2(month.amount)});
}

ChartSeries SeriesInUnits(ChartSeries series, const Units& units) {
  std::vector<ChartPoint> consumption;
  consumption.reserve(series.consumption.size());
  for (const ChartPoint& p : series.consumption) {
    if (const std::optional<double> v = ConsumptionIn(p.value, units.consumption)) consumption.push_back({p.date, *v});
  }
  series.consumption = std::move(consumption);
  for (ChartPoint& p : series.unitPrice) p.value = PricePerVolumeIn(p.value, units.volume);
  return series;
}

std::string ConsumptionTip(const ChartPoint& point, const VehicleSettings& vehicle) {
  if (vehicle.IsDefault()) return ConsumptionTip(point);
  const UnitFormats& uf = WindowUnitFormats(vehicle);
  return FillArgs(WindowText("Units", "%1：%2"), {FormatLocalDate(point.date, WindowFormats().date),
                                                 PutNumber(uf.formats.consumption, FormatFixed2(point.value))});
}

std::string UnitPriceTip(const ChartPoint& point, const VehicleSettings& vehicle) {
  if (vehicle.IsDefault()) return UnitPriceTip(point);
  const UnitFormats& uf = WindowUnitFormats(vehicle);
  return FillArgs(WindowText("Units", "%1：%2"), {FormatLocalDate(point.date, WindowFormats().date),
                                                 PutNumber(uf.formats.perLitre, FormatFixed2(point.value))});
}

std::string SpendingTip(const MonthAmount& month, const VehicleSettings& vehicle) {
  if (vehicle.currency == VehicleSettings().currency) return SpendingTip(month);
  return FillArgs(WindowText("Units", "%1年%2月：%3"),
                  {FormatInt(month.year), (month.month < 10 ? "0" : "") + FormatInt(month.month),
                   PutNumber(MoneyFormat(vehicle.currency), FormatFixed2(month.amount))});
}

std::string ConsumptionAxisTitle(const VehicleSettings& vehicle) {
  const ConsumptionUnit unit = vehicle.units.consumption;
  if (!HigherIsBetter(unit)) return WindowText("CChartWindow", "升/百公里");
  return FillArgs(WindowText("Units", "%1（越高越好）"), {ConsumptionUnitName(unit)});
}

std::string SpendingAxisTitle(const VehicleSettings& vehicle) {
  if (vehicle.currency == VehicleSettings().currency) return WindowText("CChartWindow", "元");
  return vehicle.currency;
}

std::string UnitPriceAxisTitle(const VehicleSettings& vehicle) {
  if (vehicle.currency == VehicleSettings().currency && vehicle.units.volume == FuelUnit::kLitre)
    return WindowText("CChartWindow", "元/升");
  return PerVolumeUnitText(vehicle.currency, vehicle.units.volume);
}

std::string MonthLabel(const MonthAmount& month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
  return text;
}

}  // namespace kelvo
