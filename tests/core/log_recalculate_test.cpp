#include <gtest/gtest.h>

#include <vector>

#include "log/fuel_log_data.h"

namespace kelvo {
namespace {

struct Row {
  Time32 date;
  std::uint32_t odometer;
  double volume;
  double amount;
  bool full;
};

FuelLogData Make(const std::vector<Row>& rows) {
  FuelLogData d;
  for (const Row& r : rows) {
    RefuelRecord rec;
    rec.m_date = r.date;
    rec.m_odometer = r.odometer;
    rec.m_volume = r.volume;
    rec.m_amount = r.amount;
    rec.m_full = r.full;
    d.m_records.push_back(rec);
  }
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

constexpr Time32 kDay = 86400;

TEST(Recalculate, WorkedExample) {
  FuelLogData d = Make({{0, 200, 40.0, 120.0, true},
                        {5 * kDay, 500, 20.0, 60.0, false},
                        {10 * kDay, 700, 25.0, 75.0, true},
                        {18 * kDay + 23 * 3600, 900, 30.0, 90.0, false}});
  EXPECT_EQ(Distances(d), (std::vector<int>{0, 300, 200, 200}));
  EXPECT_EQ(Estimates(d), (std::vector<double>{9.0, 9.0, -1.0, -1.0}));
  EXPECT_EQ(d.m_totalVolume, 75.0);
  EXPECT_EQ(d.m_totalAmount, 225.0);
  EXPECT_EQ(d.m_totalDistance, 700u);
  EXPECT_EQ(d.m_days, 18u);
}

TEST(Recalculate, EmptyAndSingleRecordLeaveTotalsZero) {
  FuelLogData d = Make({{5, 100, 10.0, 10.0, true}});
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
  std::vector<Row> rows;
  std::vector<int> distances;
  std::vector<double> estimates;
};

class RecalculateStretches : public ::testing::TestWithParam<StretchCase> {};

TEST_P(RecalculateStretches, DistancesAndEstimates) {
  const StretchCase& c = GetParam();
  FuelLogData d = Make(c.rows);
  EXPECT_EQ(Distances(d), c.distances);
  EXPECT_EQ(Estimates(d), c.estimates);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculateStretches,
    ::testing::Values(
        StretchCase{
            "ConsecutiveBrimFull", {{0, 1000, 50, 0, true}, {1, 1500, 40, 0, true}}, {0, 500}, {8.0, -1.0}},
        StretchCase{"EqualOdometers",
                    {{0, 1000, 50, 0, true}, {1, 1000, 10, 0, false}, {2, 1000, 40, 0, true}},
                    {0, 0, 0},
                    {-1.0, -1.0, -1.0}},
        StretchCase{
            "ReadingWentDown", {{0, 1000, 50, 0, true}, {1, 900, 40, 0, true}}, {0, -100}, {-1.0, -1.0}},
        StretchCase{"PartialsBeforeFirstAndAfterLastBrimFull",
                    {{0, 100, 5, 0, false},
                     {1, 200, 50, 0, true},
                     {2, 400, 10, 0, false},
                     {3, 600, 30, 0, true},
                     {4, 700, 9, 0, false}},
                    {0, 100, 200, 200, 100},
                    {-1.0, 10.0, 10.0, -1.0, -1.0}},
        StretchCase{
            "OnlyFirstIsBrimFull", {{0, 100, 50, 0, true}, {1, 200, 10, 0, false}}, {0, 100}, {-1.0, -1.0}},
        StretchCase{"NoBrimFull", {{0, 100, 50, 0, false}, {1, 200, 10, 0, false}}, {0, 100}, {-1.0, -1.0}},
        // A counter that wrapped: the distance wraps to +200, but the readings
        // compare as unsigned, so the stretch gets no estimate.
        StretchCase{
            "OdometerWrap", {{0, 4294967196u, 50, 0, true}, {1, 100u, 20, 0, true}}, {0, 200}, {-1.0, -1.0}},
        StretchCase{"HighReadings",
                    {{0, 4294967000u, 50, 0, true}, {1, 4294967200u, 20, 0, true}},
                    {0, 200},
                    {10.0, -1.0}},
        StretchCase{"TwoStretches",
                    {{0, 0, 1, 0, true}, {1, 100, 6, 0, false}, {2, 200, 6, 0, true}, {3, 300, 5, 0, true}},
                    {0, 100, 100, 100},
                    {6.0, 6.0, 5.0, -1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, SumRunsBackwardsFromTheClosingRecord) {
  // 0.1 + 0.2 + 0.3 differs in its last bit from 0.3 + 0.2 + 0.1.
  FuelLogData d =
      Make({{0, 0, 1, 0, true}, {1, 1, 0.1, 0, false}, {2, 2, 0.2, 0, false}, {3, 100, 0.3, 0, true}});
  const double backwards = ((0.3 + 0.2) + 0.1) * 100.0 / 100.0;
  ASSERT_NE(backwards, ((0.1 + 0.2) + 0.3) * 100.0 / 100.0);
  EXPECT_EQ(d.m_records[0].m_consumption, backwards);
  EXPECT_EQ(d.m_totalVolume, (0.1 + 0.2) + 0.3);
}

TEST(Recalculate, TotalsWrapAndLeaveOutFirstRecord) {
  FuelLogData d = Make({{0, 1000, 99.0, 500.0, false}, {kDay - 1, 900, 10.0, 70.0, false}});
  EXPECT_EQ(d.m_totalDistance, 4294967196u);
  EXPECT_EQ(d.m_totalVolume, 10.0);
  EXPECT_EQ(d.m_totalAmount, 70.0);
  EXPECT_EQ(d.m_days, 0u);

  FuelLogData sameDay = Make({{kDay, 1, 1, 1, true}, {kDay, 2, 1, 1, true}, {kDay, 3, 1, 1, true}});
  EXPECT_EQ(sameDay.m_days, 0u);

  // The span is a signed 32-bit difference: the full range wraps to -1 s, i.e. 0 days.
  FuelLogData wide = Make({{INT32_MIN, 0, 0, 0, false}, {INT32_MAX, 0, 0, 0, false}});
  EXPECT_EQ(wide.m_days, 0u);
  FuelLogData preEpoch = Make({{-10 * kDay, 0, 0, 0, false}, {5 * kDay, 0, 0, 0, false}});
  EXPECT_EQ(preEpoch.m_days, 15u);
}

}  // namespace
}  // namespace kelvo
