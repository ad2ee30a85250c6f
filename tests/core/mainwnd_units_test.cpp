// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's figures in a vehicle's units, on one small log, against
// figures worked out by hand (1 mi = 1.609344 km, 1 US gal = 3.785411784 l,
// 1 imp gal = 4.54609 l):
//   #1 2024-01-05  1000 km  40.00 l  300.00  full   stretch to #2: 40 l / 500 km = 8.00 l/100 km
//   #2 2024-02-05  1500 km  40.00 l  320.00  full   stretch to #3: 0 l / 300 km = 0.00 l/100 km
//   #3 2024-03-05  1800 km   0.00 l    0.00  full   no stretch after it
// Totals (the first fill-up's fuel left out): 800 km, 60 days, 40.00 l, 320.00.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/fuel_log_data.h"
#include "mainwnd/chart_series.h"
#include "mainwnd/list_texts.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "vehicle/unit_texts.h"

namespace kelvo::window_units_test {
namespace {

using namespace kelvo::test;

Time32 Day(int y, int mo, int d) { return *MakeLocalTime(y, mo, d, 8, 0, 0); }

FuelLogData FixtureLog() {
  FuelLogData log;
  log.m_records = {
      MakeRecord({.date = Day(2024, 1, 5), .odometer = 1000, .volume = 40, .fuelType = 1, .amount = 300, .full = 1}),
      MakeRecord({.date = Day(2024, 2, 5), .odometer = 1500, .volume = 40, .fuelType = 1, .amount = 320, .full = 1}),
      MakeRecord({.date = Day(2024, 3, 5), .odometer = 1800, .volume = 0, .fuelType = 1, .amount = 0, .full = 1}),
  };
  log.Recalculate();
  return log;
}

VehicleSettings Vehicle(LengthUnit d, FuelUnit v, ConsumptionUnit c, const char* currency) {
  VehicleSettings s;
  s.units = {d, v, c};
  s.currency = Utf8ToCodePage(currency);
  return s;
}

struct Row {
  const char* odometer;
  const char* distance;
  const char* volume;
  const char* amount;
  const char* consumption;
};

struct Combination {
  const char* name;
  VehicleSettings vehicle;
  Row rows[3];
  // Total distance, days, per day, volume, consumption, amount, per volume, per distance.
  const char* summary[8];
  std::vector<std::string> consumptionTips;
  std::vector<std::string> priceTips;
  const char* firstSpendingTip;
  const char* consumptionAxis;
};

std::vector<Combination> Combinations() {
  return {
      {"metric yuan",
       VehicleSettings(),
       {{"1000公里", "未知", "40.00升", "300.00元", "8.00升/百公里"},
        {"1500公里", "500公里", "40.00升", "320.00元", "0.00升/百公里"},
        {"1800公里", "300公里", "0.00升", "0.00元", "不可计算"}},
       {"800公里", "60天", "13.33公里/天", "40.00升", "5.00升/百公里", "320.00元", "8.00元/升", "0.40元/公里"},
       {"2024年01月05日：8.00升/百公里", "2024年02月05日：0.00升/百公里"},
       {"2024年01月05日：7.50元/升", "2024年02月05日：8.00元/升"},
       "2024年01月：300.00元",
       "升/百公里"},
      {"miles, US gallons, mpg, dollars",
       Vehicle(LengthUnit::kMile, FuelUnit::kUsGallon, ConsumptionUnit::kMpgUs, "$"),
       {{"621英里", "未知", "10.57加仑", "$300.00", "29.40英里/加仑"},  // 621.37 mi; 8 l/100 km = 29.40 mpg
        {"932英里", "311英里", "10.57加仑", "$320.00", "不可计算"},    // 932.06 mi, 310.69 mi; 0 l: no mpg
        {"1118英里", "186英里", "0.00加仑", "$0.00", "不可计算"}},     // 1118.47 mi, 186.41 mi
       // 497.10 mi; /60 = 8.285; 10.567 gal; 5 l/100 km = 47.04 mpg; 8 x 3.785 = 30.28; 0.4 x 1.609 = 0.64
       {"497英里", "60天", "8.28英里/天", "10.57加仑", "47.04英里/加仑", "$320.00", "$30.28/加仑", "$0.64/英里"},
       {"2024年01月05日：29.40英里/加仑"},  // the 0 l stretch has no point in mpg
       {"2024年01月05日：$28.39/加仑", "2024年02月05日：$30.28/加仑"},  // 7.50 and 8.00 a litre
       "2024年01月：$300.00",
       "英里/加仑（越高越好）"},
      {"km, imperial gallons, km per litre, forints",
       Vehicle(LengthUnit::kKm, FuelUnit::kImpGallon, ConsumptionUnit::kKmPerLitre, "Ft"),
       {{"1000公里", "未知", "8.80加仑", "300.00 Ft", "12.50公里/升"},  // 8.799 gal; 100 / 8
        {"1500公里", "500公里", "8.80加仑", "320.00 Ft", "不可计算"},
        {"1800公里", "300公里", "0.00加仑", "0.00 Ft", "不可计算"}},
       // 36.37 = 8 x 4.54609
       {"800公里", "60天", "13.33公里/天", "8.80加仑", "20.00公里/升", "320.00 Ft", "36.37 Ft/加仑", "0.40 Ft/公里"},
       {"2024年01月05日：12.50公里/升"},
       {"2024年01月05日：34.10 Ft/加仑", "2024年02月05日：36.37 Ft/加仑"},  // 7.5 x 4.54609 = 34.096
       "2024年01月：300.00 Ft",
       "公里/升（越高越好）"},
      {"miles, litres, imperial mpg, yuan",
       Vehicle(LengthUnit::kMile, FuelUnit::kLitre, ConsumptionUnit::kMpgImp, "元"),
       {{"621英里", "未知", "40.00升", "300.00元", "35.31英里/加仑"},  // 12.5 x 4.54609 / 1.609344
        {"932英里", "311英里", "40.00升", "320.00元", "不可计算"},
        {"1118英里", "186英里", "0.00升", "0.00元", "不可计算"}},
       // 5 l/100 km: 20 x 4.54609 / 1.609344 = 56.50 mpg
       {"497英里", "60天", "8.28英里/天", "40.00升", "56.50英里/加仑", "320.00元", "8.00元/升", "0.64元/英里"},
       {"2024年01月05日：35.31英里/加仑"},
       {"2024年01月05日：7.50元/升", "2024年02月05日：8.00元/升"},
       "2024年01月：300.00元",
       "英里/加仑（越高越好）"},
  };
}

TEST(WindowInUnits, EveryListCellSummaryValueAndChartPointOfEachCombination) {
  ScopedTimeZone tz("Asia/Shanghai");
  const FuelLogData log = FixtureLog();
  for (const Combination& c : Combinations()) {
    SCOPED_TRACE(c.name);
    const UnitFormats uf = MakeUnitFormats(c.vehicle);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const RefuelRecord& r = log.m_records[static_cast<size_t>(i)];
      const Row& row = c.rows[i];
      EXPECT_EQ(ListCellText(r, i, 2, uf), Utf8ToCodePage(row.odometer));
      EXPECT_EQ(ListCellText(r, i, 3, uf), Utf8ToCodePage(row.distance));
      EXPECT_EQ(ListCellText(r, i, 4, uf), Utf8ToCodePage(row.volume));
      EXPECT_EQ(ListCellText(r, i, 6, uf), Utf8ToCodePage(row.amount));
      EXPECT_EQ(ListCellText(r, i, 8, uf), Utf8ToCodePage(row.consumption));
      // The columns without units are the window's own.
      for (int column : {0, 1, 5, 7, 9}) EXPECT_EQ(ListCellText(r, i, column, uf), ListCellText(r, i, column));
    }

    const SummaryTexts s = MakeSummaryTexts(log.m_totalDistance, log.m_days, log.m_totalVolume, log.m_totalAmount, uf);
    const std::string got[8] = {s.totalDistance, s.days,        s.dailyDistance, s.totalVolume,
                                s.avgConsumption, s.totalAmount, s.avgPrice,      s.costPerKm};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], Utf8ToCodePage(c.summary[k])) << "summary value " << k;

    const ChartSeries series = SeriesInUnits(MakeChartSeries(log.m_records), c.vehicle.units);
    std::vector<std::string> tips;
    for (const ChartPoint& p : series.consumption) tips.push_back(CodePageToUtf8(ConsumptionTip(p, c.vehicle)));
    EXPECT_EQ(tips, c.consumptionTips);
    tips.clear();
    for (const ChartPoint& p : series.unitPrice) tips.push_back(CodePageToUtf8(UnitPriceTip(p, c.vehicle)));
    EXPECT_EQ(tips, c.priceTips);
    EXPECT_EQ(CodePageToUtf8(SpendingTip(series.spending.front(), c.vehicle)), c.firstSpendingTip);
    EXPECT_EQ(CodePageToUtf8(ConsumptionAxisTitle(c.vehicle)), c.consumptionAxis);
  }
}

TEST(WindowInUnits, MetricYuanIsTheWindowsOwnTextsByteForByte) {
  ScopedTimeZone tz("Asia/Shanghai");
  const FuelLogData log = FixtureLog();
  const UnitFormats uf = MakeUnitFormats(VehicleSettings());
  for (int i = 0; i < 3; ++i) {
    for (int column = 0; column < kListColumnCount; ++column) {
      const RefuelRecord& r = log.m_records[static_cast<size_t>(i)];
      EXPECT_EQ(ListCellText(r, i, column, uf), ListCellText(r, i, column, WindowFormats()));
    }
  }
  const SummaryTexts a = MakeSummaryTexts(log.m_totalDistance, log.m_days, log.m_totalVolume, log.m_totalAmount, uf);
  const SummaryTexts b = MakeSummaryTexts(log.m_totalDistance, log.m_days, log.m_totalVolume, log.m_totalAmount,
                                          WindowFormats());
  EXPECT_EQ(a.totalDistance + a.days + a.dailyDistance + a.totalVolume + a.avgConsumption + a.totalAmount +
                a.avgPrice + a.costPerKm,
            b.totalDistance + b.days + b.dailyDistance + b.totalVolume + b.avgConsumption + b.totalAmount +
                b.avgPrice + b.costPerKm);
  for (int column = 0; column < kListColumnCount; ++column)
    EXPECT_EQ(ListHeadingText(column, VehicleSettings()), Utf8ToCodePage(kListColumns[static_cast<size_t>(column)].heading));
}

TEST(WindowInUnits, HeadingsNameAUnitOtherThanMetricYuan) {
  const VehicleSettings v = Vehicle(LengthUnit::kMile, FuelUnit::kUsGallon, ConsumptionUnit::kMpgUs, "$");
  EXPECT_EQ(ListHeadingText(2, v), CP("里程表读数（英里）"));
  EXPECT_EQ(ListHeadingText(3, v), CP("行驶里程（英里）"));
  EXPECT_EQ(ListHeadingText(4, v), CP("加油量（加仑）"));
  EXPECT_EQ(ListHeadingText(6, v), CP("金额（$）"));
  EXPECT_EQ(ListHeadingText(8, v), CP("油耗估算（英里/加仑）"));
  EXPECT_EQ(ListHeadingText(1, v), CP("日期"));
}

TEST(WindowInUnits, WrappedTotalDistanceInMilesShowsTheShortfallAndNoAverages) {
  const VehicleSettings v = Vehicle(LengthUnit::kMile, FuelUnit::kUsGallon, ConsumptionUnit::kMpgUs, "$");
  // The last reading 1609 km below the first: -1000 mi.
  const SummaryTexts s = MakeSummaryTexts(static_cast<std::uint32_t>(-1609), 10, 37.85, 50.0, MakeUnitFormats(v));
  EXPECT_EQ(s.totalDistance, CP("-1000英里"));
  EXPECT_EQ(s.dailyDistance, CP("0.00英里/天"));
  EXPECT_EQ(s.avgConsumption, CP("不可计算"));
  EXPECT_EQ(s.costPerKm, CP("$0.00/英里"));
}

}  // namespace
}  // namespace kelvo::window_units_test
