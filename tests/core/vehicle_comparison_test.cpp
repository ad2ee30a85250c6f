// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/record_texts.h"
#include "log/summary_texts.h"
#include "platform/codepage.h"
#include "platform/dir_lock.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/temp_dir.h"
#include "support/vehicle_logs.h"
#include "vehicle/vehicle_comparison.h"
#include "vehicle/vehicle_comparison_texts.h"
#include "vehicle/vehicle_settings.h"

namespace kelvo {
namespace {

using namespace test;

std::vector<std::string> Cells(const VehicleFigures& row) {
  const ComparisonRowTexts texts = MakeComparisonRowTexts(row, ChineseFormats());
  std::vector<std::string> out;
  for (const std::string& cell : texts.cells) out.push_back(CodePageToUtf8(cell));
  return out;
}

void NoPause(const std::string&) {}

std::vector<std::string> Cells(const VehicleFigures& row, const Units& units) {
  const ComparisonRowTexts texts = MakeComparisonRowTexts(row, units);
  std::vector<std::string> out;
  for (const std::string& cell : texts.cells) out.push_back(CodePageToUtf8(cell));
  return out;
}

TEST(VehicleComparison, AHandWorkedLogAnUnreadableOneAndAnEmptyOne) {
  ScopedTimeZone tz("Asia/Shanghai");
  TempDir dir;
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  const std::vector<VehicleFigures> rows = CompareVehicles(vehicles, kComparisonToday, NoPause);
  ASSERT_EQ(rows.size(), 3u);

  // 1700 km from 10,000 to 11,700; 130 l and 1001 元 after the first fill-up;
  // 130 × 100 / 1700 = 7.647 l/100 km, 1001 / 1700 = 0.589 元/km. The last
  // twelve months begin on 19 December 2025: (190 + 320 + 266) / 12 = 64.67.
  EXPECT_EQ(Cells(rows[0]), (std::vector<std::string>{"高尔夫", "5", "2025年12月10日", "2026年12月18日",
                                                      "1700公里", "130.00升", "1001.00元", "7.65升/百公里",
                                                      "0.59元/公里", "64.67元", ""}));
  // Stretches of 55 l over 700 km, 40 l over 500 km and 35 l over 500 km,
  // each at the brim-full fill-up that opens it.
  ASSERT_EQ(rows[0].consumption.size(), 3u);
  EXPECT_EQ(rows[0].consumption[0].date, At(2025, 12, 10, 9));
  EXPECT_DOUBLE_EQ(rows[0].consumption[0].value, 55.0 * 100.0 / 700.0);
  EXPECT_EQ(rows[0].consumption[1].date, At(2025, 12, 19, 9));
  EXPECT_DOUBLE_EQ(rows[0].consumption[1].value, 8.0);
  EXPECT_EQ(rows[0].consumption[2].date, At(2026, 6, 1, 9));
  EXPECT_DOUBLE_EQ(rows[0].consumption[2].value, 7.0);

  EXPECT_EQ(rows[1].state, ComparedLogState::kUnreadable);
  EXPECT_EQ(Cells(rows[1]), (std::vector<std::string>{"摩托", "", "", "", "", "", "", "", "", "",
                                                      "无法读取记录文件：它不是普通文件"}));
  EXPECT_TRUE(rows[1].consumption.empty());

  EXPECT_EQ(Cells(rows[2]), (std::vector<std::string>{"新车", "0", "", "", "0公里", "0.00升", "0.00元",
                                                      "0.00升/百公里", "0.00元/公里", "0.00元", ""}));
}

TEST(VehicleComparison, FiguresInTheWindowsUnitsAndMoneyInEachVehiclesOwnCurrency) {
  ScopedTimeZone tz("Asia/Shanghai");
  TempDir dir;
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  // The golf pays in dollars and is itself kept in km/l; the new car has no
  // settings file (元). The window's units decide the figures, each
  // vehicle's own currency its money.
  VehicleSettings golf;
  golf.units.consumption = ConsumptionUnit::kKmPerLitre;
  golf.currency = "$";
  std::string reason;
  ASSERT_TRUE(WriteVehicleSettings(vehicles[0].folder + "/zav.dat.kelvo-units", golf, reason)) << reason;
  const std::vector<VehicleFigures> rows = CompareVehicles(vehicles, kComparisonToday, NoPause);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].settings.currency, "$");
  EXPECT_EQ(rows[2].settings.currency, VehicleSettings().currency);

  const Units usa{LengthUnit::kMile, FuelUnit::kUsGallon, ConsumptionUnit::kMpgUs};
  const Units kmPerLitre{LengthUnit::kKm, FuelUnit::kLitre, ConsumptionUnit::kKmPerLitre};
  struct Case {
    const char* what;
    Units units;
    std::vector<std::string> headings, golf, fresh;
    std::vector<double> stretches;  // the golf's chart points, in the unit
  };
  // 1700 km, 130 l, 1001 after the first fill-up, 64.67 a month:
  // 1700 / 1.609344 = 1056.33 mi; 130 / 3.785411784 = 34.34 gal;
  // 1056.33 / 34.34 = 30.76 mpg; 1001 / 1056.33 = 0.95 a mile; 1700 / 130 = 13.08 km/l.
  // The stretches (7.857, 8 and 7 l/100 km): 235.215 / l per 100 km in mpg, 100 / it in km/l.
  // An empty log's consumption of 0 cannot be put as distance per fuel.
  const Case cases[] = {
      {"miles, US gallons, mpg",
       usa,
       {"车辆", "记录数", "第一次加油", "最近一次加油", "总里程（英里）", "总油量（加仑）", "总油费",
        "平均油耗（英里/加仑）", "每英里油费", "近12个月月均油费", "说明"},
       {"高尔夫", "5", "2025年12月10日", "2026年12月18日", "1056英里", "34.34加仑", "$1001.00",
        "30.76英里/加仑", "$0.95/英里", "$64.67", ""},
       {"新车", "0", "", "", "0英里", "0.00加仑", "0.00元", "不可计算", "0.00元/英里", "0.00元", ""},
       {29.94, 29.40, 33.60}},
      {"km per litre",
       kmPerLitre,
       {"车辆", "记录数", "第一次加油", "最近一次加油", "总里程", "总油量", "总油费", "平均油耗（公里/升）",
        "每公里油费", "近12个月月均油费", "说明"},
       {"高尔夫", "5", "2025年12月10日", "2026年12月18日", "1700公里", "130.00升", "$1001.00",
        "13.08公里/升", "$0.59/公里", "$64.67", ""},
       {"新车", "0", "", "", "0公里", "0.00升", "0.00元", "不可计算", "0.00元/公里", "0.00元", ""},
       {12.73, 12.50, 14.29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> headings;
    for (int column = 0; column < kComparisonColumnCount; ++column)
      headings.push_back(CodePageToUtf8(ComparisonHeading(column, c.units)));
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(Cells(rows[0], c.units), c.golf);
    EXPECT_EQ(Cells(rows[2], c.units), c.fresh);
    const std::vector<ConsumptionPoint> points = ConsumptionPointsIn(rows[0].consumption, c.units.consumption);
    ASSERT_EQ(points.size(), c.stretches.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].date, rows[0].consumption[i].date);
      EXPECT_NEAR(points[i].value, c.stretches[i], 0.005);
    }
  }
  // A stretch that used no fuel has no distance per fuel: no point.
  EXPECT_TRUE(ConsumptionPointsIn({{At(2026, 1, 1), 0.0}}, ConsumptionUnit::kMpgImp).empty());
  // An unreadable log shows only its reason, whatever the units.
  EXPECT_EQ(Cells(rows[1], usa), Cells(rows[1]));
}

TEST(VehicleComparison, FiguresAreThoseOfTheVehiclesOwnSummary) {
  // A log with an odometer that goes back at its end: the summary shows the
  // shortfall and 0.00 for what divides by it, and so does the comparison.
  ScopedTimeZone tz("Asia/Shanghai");
  TempDir dir;
  WriteFile(dir / "zav.dat", std::to_string(At(2026, 1, 5, 9)) + "\t5000\t30.5\t1\t230.3\t1\t\t\n" +
                                 std::to_string(At(2026, 2, 5, 9)) + "\t5333\t27.25\t1\t201.65\t0\t\t\n" +
                                 std::to_string(At(2026, 3, 5, 9)) + "\t4900\t31.125\t1\t228.775\t1\t\t\n");
  const std::vector<VehicleFigures> rows = CompareVehicles({{"car", dir.str()}}, kComparisonToday, NoPause);
  ScopedStartDir start(dir.str());
  FuelLogData own;
  own.LoadLog();
  own.Recalculate();
  const SummaryTexts summary = MakeSummaryTexts(own.m_totalDistance, own.m_days, own.m_totalVolume,
                                                own.m_totalAmount, ChineseFormats());
  const std::vector<std::string> cells = Cells(rows.at(0));
  EXPECT_EQ(cells[kColDistance], "-100公里");
  EXPECT_EQ(cells[kColDistance], CodePageToUtf8(summary.totalDistance));
  EXPECT_EQ(cells[kColVolume], CodePageToUtf8(summary.totalVolume));
  EXPECT_EQ(cells[kColAmount], CodePageToUtf8(summary.totalAmount));
  EXPECT_EQ(cells[kColConsumption], CodePageToUtf8(summary.avgConsumption));
  EXPECT_EQ(cells[kColCostPerKm], CodePageToUtf8(summary.costPerKm));
}

TEST(VehicleComparison, TheTwelveMonthsEndWithTodayAndBeginTheDayAfterTheSameDayAYearAgo) {
  ScopedTimeZone tz("Asia/Shanghai");
  struct Case {
    Time32 now;
    Time32 lastOut, firstIn, lastIn, firstOutAfter;
  };
  const Case cases[] = {
      {At(2026, 12, 18, 10), At(2025, 12, 18, 23, 59, 59), At(2025, 12, 19), At(2026, 12, 18, 23, 59, 59),
       At(2026, 12, 19)},
      // Just after midnight: today is already the new day.
      {At(2027, 1, 1, 0, 0, 1), At(2026, 1, 1, 23, 59, 59), At(2026, 1, 2), At(2027, 1, 1, 23, 59, 59),
       At(2027, 1, 2)},
      // 29 February counts back to 28 February.
      {At(2028, 2, 29, 12), At(2027, 2, 28, 23, 59, 59), At(2027, 3, 1), At(2028, 2, 29, 23, 59, 59),
       At(2028, 3, 1)},
      {At(2029, 3, 1, 12), At(2028, 3, 1, 23, 59, 59), At(2028, 3, 2), At(2029, 3, 1, 23, 59, 59),
       At(2029, 3, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    const TwelveMonths m = TwelveMonthsBefore(c.now);
    EXPECT_EQ(m.from, c.firstIn);
    EXPECT_EQ(m.to, c.firstOutAfter);
    EXPECT_LT(c.lastOut, m.from);
    EXPECT_LT(c.lastIn, m.to);

    // Through the figures: 120 元 inside, 1200 元 just outside on either side.
    TempDir dir;
    std::string log;
    for (const auto& [date, amount] : {std::pair{c.lastOut, "1200"}, std::pair{c.firstIn, "60"},
                                       std::pair{c.lastIn, "60"}, std::pair{c.firstOutAfter, "1200"}})
      log += std::to_string(date) + "\t1000\t10\t1\t" + amount + "\t0\t\t\n";
    WriteFile(dir / "zav.dat", log);
    EXPECT_DOUBLE_EQ(CompareVehicles({{"car", dir.str()}}, c.now, NoPause).at(0).monthlyAmount, 10.0);
  }
}

TEST(VehicleComparison, ALogThatDoesNotReadWholeIsReadOnceMoreThenShownWithItsReason) {
  ScopedTimeZone tz("Asia/Shanghai");
  const std::string whole = std::to_string(At(2026, 5, 1, 9)) + "\t1000\t30\t1\t240\t1\t\t\n" +
                            std::to_string(At(2026, 6, 1, 9)) + "\t1500\t40\t1\t320\t1\t\t\n";
  const std::string cut = whole.substr(0, whole.size() - 12);  // a save in place half-way
  struct Case {
    const char* what;
    std::string first, second;  // the log at the first read and after the pause
    int pauses;
    ComparedLogState state;
    int records;
    std::string reason;
  };
  const Case cases[] = {
      {"whole", whole, whole, 0, ComparedLogState::kWhole, 2, ""},
      {"finished meanwhile", cut, whole, 1, ComparedLogState::kWhole, 2, ""},
      {"still cut", cut, cut, 1, ComparedLogState::kLinesUnread, 1, "记录文件中有1行无法读取，未计入"},
      {"no log yet, then one", "", whole, 0, ComparedLogState::kWhole, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (!c.first.empty()) WriteFile(dir / "zav.dat", c.first);
    int pauses = 0;
    const std::vector<VehicleFigures> rows =
        CompareVehicles({{"car", dir.str()}}, kComparisonToday, [&](const std::string& path) {
          ++pauses;
          EXPECT_EQ(path, (dir / "zav.dat").string());
          WriteFile(path, c.second);
        });
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_EQ(rows.at(0).state, c.state);
    EXPECT_EQ(rows.at(0).records, c.records);
    EXPECT_EQ(Cells(rows.at(0))[kColState], c.reason);
  }
}

TEST(VehicleComparison, AMissingFolderIsShownWithItsReasonAndOtherWindowsLogsAreOnlyRead) {
  ScopedTimeZone tz("Asia/Shanghai");
  TempDir dir;
  std::filesystem::create_directories(dir / "car");
  const std::string log = std::to_string(At(2026, 5, 1, 9)) + "\t1000\t30\t1\t240\t1\t\t\n" +
                          "not a record\n" + std::to_string(At(2026, 6, 1, 9)) +
                          "\t1500\t40\t1\t320\t1\t\t\n";
  WriteFile(dir / "car" / "zav.dat", log);
  const std::set<std::string> before = Entries(dir / "car");
  // The car's own window holds its folder's lock.
  DirLock window((dir / "car").string());
  ASSERT_EQ(window.GetState(), DirLock::State::Held);

  const std::string gone = (dir / "不在了").string();  // a UTF-8 file name
  const std::vector<VehicleFigures> rows =
      CompareVehicles({{"car", (dir / "car").string()}, {"gone", gone}}, kComparisonToday, NoPause);
  EXPECT_EQ(rows.at(0).state, ComparedLogState::kLinesUnread);
  EXPECT_EQ(rows.at(0).records, 2);
  EXPECT_DOUBLE_EQ(rows.at(0).totalVolume, 40.0);
  // No unread-lines file, no copy, no lock file; the log as it was.
  EXPECT_EQ(Entries(dir / "car"), before);
  EXPECT_EQ(ReadFile(dir / "car" / "zav.dat"), log);

  EXPECT_EQ(rows.at(1).state, ComparedLogState::kFolderMissing);
  EXPECT_EQ(Cells(rows.at(1))[kColState], "找不到文件夹：" + gone);
  EXPECT_EQ(Cells(rows.at(1))[kColRecords], "");
}

}  // namespace
}  // namespace kelvo
