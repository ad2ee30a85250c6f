// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "log/fuel_log_data.h"
#include "mainwnd/chart_series.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "support/guards.h"
#include "support/make_record.h"

namespace kelvo {
namespace {

using namespace test;

Time32 Day(int y, int mo, int d) { return *MakeLocalTime(y, mo, d, 8, 0, 0); }

std::vector<std::pair<Time32, double>> Pairs(const std::vector<ChartPoint>& points) {
  std::vector<std::pair<Time32, double>> out;
  for (const ChartPoint& p : points) out.emplace_back(p.date, p.value);
  return out;
}

TEST(ChartSeries, StretchesMonthsAndPricesOfALogWithPartialFillUpsAndAWrappedReading) {
  ScopedTimeZone tz("Asia/Shanghai");
  FuelLogData log;
  log.m_records = {
      MakeRecord(
          {.date = Day(2024, 1, 5), .odometer = 1000, .volume = 40, .fuelType = 1, .amount = 300, .full = 1}),
      // partial: inside the first stretch
      MakeRecord({.date = Day(2024, 1, 20),
                  .odometer = 1300,
                  .volume = 20,
                  .fuelType = 1,
                  .amount = 150,
                  .full = 0}),
      MakeRecord(
          {.date = Day(2024, 3, 2), .odometer = 1600, .volume = 25, .fuelType = 1, .amount = 200, .full = 1}),
      // reading below the one before: no estimate
      MakeRecord({.date = Day(2024, 3, 10),
                  .odometer = 1500,
                  .volume = 30,
                  .fuelType = 1,
                  .amount = 240,
                  .full = 1}),
      MakeRecord({.date = Day(2024, 3, 20),
                  .odometer = 1900,
                  .volume = 32,
                  .fuelType = 1,
                  .amount = 256,
                  .full = 1}),
      // no volume: no unit price
      MakeRecord(
          {.date = Day(2024, 3, 25), .odometer = 1950, .volume = 0, .fuelType = 1, .amount = 0, .full = 0}),
  };
  log.Recalculate();
  const ChartSeries s = MakeChartSeries(log.m_records);

  // (25 + 20) l over 600 km from the brim-full 5 January; 32 l over 400 km from 10 March.
  EXPECT_EQ(Pairs(s.consumption),
            (std::vector<std::pair<Time32, double>>{{Day(2024, 1, 5), 7.5}, {Day(2024, 3, 10), 8.0}}));
  ASSERT_EQ(s.spending.size(), 3u);  // February without a fill-up included
  EXPECT_EQ(MonthLabel(s.spending[0]), "2024-01");
  EXPECT_DOUBLE_EQ(s.spending[0].amount, 450);
  EXPECT_EQ(MonthLabel(s.spending[1]), "2024-02");
  EXPECT_DOUBLE_EQ(s.spending[1].amount, 0);
  EXPECT_DOUBLE_EQ(s.spending[2].amount, 696);
  EXPECT_EQ(s.unitPrice.size(), 5u);
  EXPECT_DOUBLE_EQ(s.unitPrice[4].value, 8.0);

  EXPECT_EQ(CodePageToUtf8(ConsumptionTip(s.consumption[0])), "2024年01月05日：7.50升/百公里");
  EXPECT_EQ(CodePageToUtf8(UnitPriceTip(s.unitPrice[0])), "2024年01月05日：7.50元/升");
  EXPECT_EQ(CodePageToUtf8(SpendingTip(s.spending[1])), "2024年02月：0.00元");
}

TEST(ChartSeries, MonthsRunAcrossTheYearAndAnEmptyLogHasNoFigures) {
  ScopedTimeZone tz("Asia/Shanghai");
  FuelLogData log;
  log.Recalculate();
  const ChartSeries empty = MakeChartSeries(log.m_records);
  EXPECT_TRUE(empty.consumption.empty() && empty.spending.empty() && empty.unitPrice.empty());

  // 31 December 23:30 and 1 January 00:30 local time fall in two months.
  log.m_records = {MakeRecord({.date = *MakeLocalTime(2023, 12, 31, 23, 30, 0),
                               .odometer = 100,
                               .volume = 10,
                               .fuelType = 1,
                               .amount = 70,
                               .full = 1}),
                   MakeRecord({.date = *MakeLocalTime(2024, 1, 1, 0, 30, 0),
                               .odometer = 200,
                               .volume = 10,
                               .fuelType = 1,
                               .amount = 80,
                               .full = 1})};
  log.Recalculate();
  const ChartSeries s = MakeChartSeries(log.m_records);
  ASSERT_EQ(s.spending.size(), 2u);
  EXPECT_EQ(MonthLabel(s.spending[0]), "2023-12");
  EXPECT_DOUBLE_EQ(s.spending[0].amount, 70);
  EXPECT_EQ(MonthLabel(s.spending[1]), "2024-01");
  EXPECT_DOUBLE_EQ(s.spending[1].amount, 80);
}

}  // namespace
}  // namespace kelvo
