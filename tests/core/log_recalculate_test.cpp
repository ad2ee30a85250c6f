// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "log/fuel_log_data.h"
#include "support/make_record.h"
#include "support/moments.h"

namespace kelvo {
namespace {

using test::kDay;

FuelLogData Recalculated(const std::vector<test::RecordFields>& rows) {
  FuelLogData d;
  for (const test::RecordFields& fields : rows) d.m_records.push_back(test::MakeRecord(fields));
  d.Recalculate();
  return d;
}

std::vector<int> Distances(const FuelLogData& d) {
  std::vector<int> out;
  for (const auto& r : d.m_records) out.push_back(r.m_distance);
  return out;
}

std::vector<double> Estimates(const FuelLogData& d) {
  std::vector<double> out;
  for (const auto& r : d.m_records) out.push_back(r.m_consumption);
  return out;
}

TEST(Recalculate, WorkedExample) {
  FuelLogData d = Recalculated(
      {{.date = 0, .odometer = 200, .volume = 40.0, .amount = 120.0, .full = true},
       {.date = 5 * kDay, .odometer = 500, .volume = 20.0, .amount = 60.0, .full = false},
       {.date = 10 * kDay, .odometer = 700, .volume = 25.0, .amount = 75.0, .full = true},
       {.date = 18 * kDay + 23 * 3600, .odometer = 900, .volume = 30.0, .amount = 90.0, .full = false}});
  EXPECT_EQ(Distances(d), (std::vector<int>{0, 300, 200, 200}));
  EXPECT_EQ(Estimates(d), (std::vector<double>{9.0, 9.0, -1.0, -1.0}));
  EXPECT_EQ(d.m_totalVolume, 75.0);
  EXPECT_EQ(d.m_totalAmount, 225.0);
  EXPECT_EQ(d.m_totalDistance, 700u);
  EXPECT_EQ(d.m_days, 18u);
}

TEST(Recalculate, EmptyAndSingleRecordLeaveTotalsZero) {
  FuelLogData d = Recalculated({{.date = 5, .odometer = 100, .volume = 10.0, .amount = 10.0, .full = true}});
  d.m_totalVolume = 1;  // stale values from an earlier run must go
  d.Recalculate();
  EXPECT_EQ(Distances(d), std::vector<int>{0});
  EXPECT_EQ(Estimates(d), std::vector<double>{-1.0});
  EXPECT_EQ(d.m_totalDistance, 0u);
  EXPECT_EQ(d.m_totalVolume, 0.0);
  EXPECT_EQ(d.m_totalAmount, 0.0);
  EXPECT_EQ(d.m_days, 0u);

  d.RemoveAt(0);
  d.m_totalDistance = 9;
  d.m_days = 9;
  d.Recalculate();
  EXPECT_EQ(d.m_totalDistance, 0u);
  EXPECT_EQ(d.m_days, 0u);
}

struct StretchCase {
  const char* name;
  std::vector<test::RecordFields> rows;
  std::vector<int> distances;
  std::vector<double> estimates;
};

class RecalculateStretches : public ::testing::TestWithParam<StretchCase> {};

TEST_P(RecalculateStretches, DistancesAndEstimates) {
  const StretchCase& c = GetParam();
  FuelLogData d = Recalculated(c.rows);
  EXPECT_EQ(Distances(d), c.distances);
  EXPECT_EQ(Estimates(d), c.estimates);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculateStretches,
    ::testing::Values(StretchCase{"ConsecutiveBrimFull",
                                  {{.date = 0, .odometer = 1000, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 1500, .volume = 40, .full = true}},
                                  {0, 500},
                                  {8.0, -1.0}},
                      StretchCase{"EqualOdometers",
                                  {{.date = 0, .odometer = 1000, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 1000, .volume = 10, .full = false},
                                   {.date = 2, .odometer = 1000, .volume = 40, .full = true}},
                                  {0, 0, 0},
                                  {-1.0, -1.0, -1.0}},
                      StretchCase{"ReadingWentDown",
                                  {{.date = 0, .odometer = 1000, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 900, .volume = 40, .full = true}},
                                  {0, -100},
                                  {-1.0, -1.0}},
                      StretchCase{"PartialsBeforeFirstAndAfterLastBrimFull",
                                  {{.date = 0, .odometer = 100, .volume = 5, .full = false},
                                   {.date = 1, .odometer = 200, .volume = 50, .full = true},
                                   {.date = 2, .odometer = 400, .volume = 10, .full = false},
                                   {.date = 3, .odometer = 600, .volume = 30, .full = true},
                                   {.date = 4, .odometer = 700, .volume = 9, .full = false}},
                                  {0, 100, 200, 200, 100},
                                  {-1.0, 10.0, 10.0, -1.0, -1.0}},
                      StretchCase{"OnlyFirstIsBrimFull",
                                  {{.date = 0, .odometer = 100, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 200, .volume = 10, .full = false}},
                                  {0, 100},
                                  {-1.0, -1.0}},
                      StretchCase{"NoBrimFull",
                                  {{.date = 0, .odometer = 100, .volume = 50, .full = false},
                                   {.date = 1, .odometer = 200, .volume = 10, .full = false}},
                                  {0, 100},
                                  {-1.0, -1.0}},
                      // A counter that wrapped: the distance wraps to +200, but the readings
                      // compare as unsigned, so the stretch gets no estimate.
                      StretchCase{"OdometerWrap",
                                  {{.date = 0, .odometer = 4294967196u, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 100u, .volume = 20, .full = true}},
                                  {0, 200},
                                  {-1.0, -1.0}},
                      StretchCase{"HighReadings",
                                  {{.date = 0, .odometer = 4294967000u, .volume = 50, .full = true},
                                   {.date = 1, .odometer = 4294967200u, .volume = 20, .full = true}},
                                  {0, 200},
                                  {10.0, -1.0}},
                      StretchCase{"TwoStretches",
                                  {{.date = 0, .odometer = 0, .volume = 1, .full = true},
                                   {.date = 1, .odometer = 100, .volume = 6, .full = false},
                                   {.date = 2, .odometer = 200, .volume = 6, .full = true},
                                   {.date = 3, .odometer = 300, .volume = 5, .full = true}},
                                  {0, 100, 100, 100},
                                  {6.0, 6.0, 5.0, -1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, SumRunsBackwardsFromTheClosingRecord) {
  // 0.1 + 0.2 + 0.3 differs in its last bit from 0.3 + 0.2 + 0.1.
  FuelLogData d = Recalculated({{.date = 0, .odometer = 0, .volume = 1, .full = true},
                                {.date = 1, .odometer = 1, .volume = 0.1, .full = false},
                                {.date = 2, .odometer = 2, .volume = 0.2, .full = false},
                                {.date = 3, .odometer = 100, .volume = 0.3, .full = true}});
  const double backwards = ((0.3 + 0.2) + 0.1) * 100.0 / 100.0;
  ASSERT_NE(backwards, ((0.1 + 0.2) + 0.3) * 100.0 / 100.0);
  EXPECT_EQ(d.m_records[0].m_consumption, backwards);
  EXPECT_EQ(d.m_totalVolume, (0.1 + 0.2) + 0.3);
}

TEST(Recalculate, TotalsWrapAndLeaveOutFirstRecord) {
  FuelLogData d =
      Recalculated({{.date = 0, .odometer = 1000, .volume = 99.0, .amount = 500.0, .full = false},
                    {.date = kDay - 1, .odometer = 900, .volume = 10.0, .amount = 70.0, .full = false}});
  EXPECT_EQ(d.m_totalDistance, 4294967196u);
  EXPECT_EQ(d.m_totalVolume, 10.0);
  EXPECT_EQ(d.m_totalAmount, 70.0);
  EXPECT_EQ(d.m_days, 0u);

  FuelLogData sameDay = Recalculated({{.date = kDay, .odometer = 1, .volume = 1, .amount = 1, .full = true},
                                      {.date = kDay, .odometer = 2, .volume = 1, .amount = 1, .full = true},
                                      {.date = kDay, .odometer = 3, .volume = 1, .amount = 1, .full = true}});
  EXPECT_EQ(sameDay.m_days, 0u);

  // The span is a signed 32-bit difference: the full range wraps to -1 s, i.e. 0 days.
  FuelLogData wide = Recalculated({{.date = INT32_MIN, .odometer = 0, .volume = 0, .full = false},
                                   {.date = INT32_MAX, .odometer = 0, .volume = 0, .full = false}});
  EXPECT_EQ(wide.m_days, 0u);
  FuelLogData preEpoch = Recalculated({{.date = -10 * kDay, .odometer = 0, .volume = 0, .full = false},
                                       {.date = 5 * kDay, .odometer = 0, .volume = 0, .full = false}});
  EXPECT_EQ(preEpoch.m_days, 15u);
}

}  // namespace
}  // namespace kelvo
