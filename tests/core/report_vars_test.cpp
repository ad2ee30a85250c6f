// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The variable sets of the record and segment reports and the summary set.
#include <gtest/gtest.h>
#include <cstdint>

#include "log/fuel_log_data.h"
#include "platform/codepage.h"
#include "report/report_vars.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/moments.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// 2024-03-01 00:00 in China Standard Time.
constexpr Time32 kMarch1 = 1709222400;
constexpr Time32 kHour = 3600;

using VarTexts = std::map<std::string, std::string>;

// A set's keys and texts, in UTF-8 for readable failures.
VarTexts InUtf8(const VarSet& set) {
  VarTexts texts;
  for (const auto& [key, value] : set) texts[key] = CodePageToUtf8(value);
  return texts;
}

class ReportVarsTest : public ::testing::Test {
 protected:
  ScopedTimeZone tz{"Asia/Shanghai"};
  FuelLogData data;
};

const VarTexts kEmptySummary = {
    {"odo", "0公里"},         {"day", "0天"},    {"aoo", "0.00公里/天"}, {"toa", "0.00升"},
    {"avh", "0.00升/百公里"}, {"tot", "0.00元"}, {"apr", "0.00元/升"},   {"avm", "0.00元/公里"},
};

TEST_F(ReportVarsTest, EmptyLogGivesTheSummarySetAlone) {
  for (int type : {0, 1, 5}) {
    const VarSetArray sets = BuildReportVars(data, type);
    ASSERT_EQ(sets.size(), 1u) << type;
    EXPECT_EQ(InUtf8(sets[0]), kEmptySummary);
  }
}

TEST_F(ReportVarsTest, RecordSetHoldsEveryKeyAndNoOther) {
  RefuelRecord r = MakeRecord({.date = kMarch1 + 4 * kDay + 10 * kHour,
                               .odometer = 12345,
                               .volume = 30.5,
                               .amount = 213.5,
                               .full = true,
                               .notes = "notes"});
  r.m_fuelType = 1;
  r.m_distance = 456;
  r.m_consumption = 7.456;
  r.m_station = Utf8ToCodePage("中石化 <A&B>");
  data.m_records = {r};
  const VarSetArray sets = BuildReportVars(data, 0);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(InUtf8(sets[0]), (VarTexts{{"ind", "1"},
                                       {"dat", "2024年03月05日"},
                                       {"odo", "12345公里"},
                                       {"pla", "中石化 <A&B>"},
                                       {"amo", "30.50升"},
                                       {"typ", "93#无铅汽油"},
                                       {"pri", "7.00元"},
                                       {"tot", "213.50元"},
                                       {"ful", "是"},
                                       {"hao", "7.46升/百公里"},
                                       {"seg", "456公里"}}));
}

TEST_F(ReportVarsTest, RecordTextsAtTheirGuards) {
  struct Case {
    const char* what;
    RefuelRecord rec;
    VarTexts expected;  // the keys to check
  };
  auto with = [](auto change) {
    RefuelRecord r =
        MakeRecord({.date = kMarch1, .odometer = 100, .volume = 10.0, .amount = 50.0, .full = false});
    change(r);
    return r;
  };
  const Case cases[] = {
      {"grade 0", with([](auto& r) { r.m_fuelType = 0; }), {{"typ", "90#无铅汽油"}}},
      {"grade 2", with([](auto& r) { r.m_fuelType = 2; }), {{"typ", "97#无铅汽油"}}},
      {"grade 3", with([](auto& r) { r.m_fuelType = 3; }), {{"typ", ""}}},
      {"grade -1", with([](auto& r) { r.m_fuelType = -1; }), {{"typ", ""}}},
      {"volume 0", with([](auto& r) { r.m_volume = 0; }), {{"pri", "0.00元"}, {"amo", "0.00升"}}},
      {"volume 0.00001", with([](auto& r) { r.m_volume = 0.00001; }), {{"pri", "0.00元"}}},
      {"volume just above",
       with([](auto& r) {
         r.m_volume = 0.0000125;
         r.m_amount = 0.0001;
       }),
       {{"pri", "8.00元"}}},
      {"not full", with([](auto&) {}), {{"ful", "否"}}},
      {"estimate -1", with([](auto& r) { r.m_consumption = -1.0; }), {{"hao", "不可计算"}}},
      {"estimate 0", with([](auto& r) { r.m_consumption = 0.0; }), {{"hao", "0.00升/百公里"}}},
      {"distance 0", with([](auto& r) { r.m_distance = 0; }), {{"seg", "未知"}}},
      {"distance negative", with([](auto& r) { r.m_distance = -20; }), {{"seg", "-20公里"}}},
      {"odometer above INT32_MAX shows as %d",
       with([](auto& r) { r.m_odometer = 4294967295u; }),
       {{"odo", "-1公里"}}},
      {"date 1970", with([](auto& r) { r.m_date = 0; }), {{"dat", "1970年01月01日"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data.m_records = {c.rec};
    const VarTexts texts = InUtf8(BuildRecordReportVars(data)[0]);
    for (const auto& [key, value] : c.expected) EXPECT_EQ(texts.at(key), value) << key;
  }
}

TEST_F(ReportVarsTest, RecordReportHasOneSetPerRecordInOrder) {
  data.m_records = {
      MakeRecord({.date = kMarch1, .odometer = 100, .volume = 10, .amount = 70, .full = false}),
      MakeRecord({.date = kMarch1 + kDay, .odometer = 200, .volume = 10, .amount = 70, .full = false}),
      MakeRecord({.date = kMarch1 + 2 * kDay, .odometer = 300, .volume = 10, .amount = 70, .full = false})};
  const VarSetArray sets = BuildReportVars(data, 0);
  ASSERT_EQ(sets.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(InUtf8(sets[i]).at("ind"), std::to_string(i + 1));
  EXPECT_EQ(InUtf8(sets[1]).at("dat"), "2024年03月02日");
  EXPECT_TRUE(sets[3].contains("avh"));
  EXPECT_FALSE(sets[3].contains("ind"));
  // No segments without two brim-full records.
  EXPECT_EQ(BuildReportVars(data, 1).size(), 1u);
  data.m_records[1].m_full = 1;
  EXPECT_EQ(BuildReportVars(data, 1).size(), 1u);
}

TEST_F(ReportVarsTest, SegmentRunsBetweenConsecutiveBrimFullRecords) {
  data.m_records = {
      MakeRecord({.date = kMarch1 - kDay,
                  .odometer = 900,
                  .volume = 99,
                  .amount = 999,
                  .full = false,
                  .notes = "before"}),  // before the first brim-full record
      MakeRecord({.date = kMarch1,
                  .odometer = 1000,
                  .volume = 40,
                  .amount = 300,
                  .full = true,
                  .notes = "start"}),  // its own volume is not counted
      MakeRecord({.date = kMarch1 + kDay,
                  .odometer = 1200,
                  .volume = 20,
                  .amount = 150,
                  .full = false,
                  .notes = "a"}),
      MakeRecord({.date = kMarch1 + 36 * kHour, .odometer = 1300, .volume = 0, .amount = 0, .full = false}),
      MakeRecord({.date = kMarch1 + 36 * kHour,
                  .odometer = 1450,
                  .volume = 10.5,
                  .amount = 80.25,
                  .full = true,
                  .notes = "b"}),
      MakeRecord({.date = kMarch1 + 40 * kDay,
                  .odometer = 1500,
                  .volume = 77,
                  .amount = 777,
                  .full = false,
                  .notes = "after"}),  // after the last one
  };
  const VarSetArray sets = BuildReportVars(data, 1);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(InUtf8(sets[0]), (VarTexts{{"ind", "1"},
                                       {"startdate", "2024年03月01日"},
                                       {"enddate", "2024年03月02日"},
                                       {"days", "1天"},
                                       {"odo", "450公里"},
                                       {"avgodo", "450.00公里/天"},
                                       {"amo", "30.50升"},
                                       {"hao", "6.78升/百公里"},
                                       {"pri", "230.25元"},
                                       {"avgpri", "0.51元/公里"},
                                       {"com", "a\r\n\r\nb"}}));
}

TEST_F(ReportVarsTest, SegmentTextsAtTheirGuards) {
  struct Case {
    const char* what;
    Time32 endDate;
    std::uint32_t endOdometer;
    std::vector<std::string> notes;  // of the records after the start, the last one brim-full
    VarTexts expected;
  };
  const Case cases[] = {
      {"same day", kMarch1 + 23 * kHour, 1100, {"x"}, {{"days", "0天"}, {"avgodo", "0公里/天"}}},
      {"36 hours", kMarch1 + 36 * kHour, 1100, {"x"}, {{"days", "1天"}, {"avgodo", "100.00公里/天"}}},
      {"same odometer",
       kMarch1 + kDay,
       1000,
       {"x"},
       {{"odo", "0公里"}, {"hao", "0.00升/百公里"}, {"avgpri", "0.00元/公里"}, {"avgodo", "0.00公里/天"}}},
      {"odometer going back",
       kMarch1 + 2 * kDay,
       900,
       {"x"},
       {{"odo", "-100公里"}, {"avgodo", "-50.00公里/天"}, {"hao", "-10.00升/百公里"}}},
      {"an empty note then a", kMarch1 + kDay, 1100, {"", "a"}, {{"com", "a"}}},
      {"only empty notes", kMarch1 + kDay, 1100, {"", ""}, {{"com", " "}}},
      {"notes keep their line breaks and markup",
       kMarch1 + kDay,
       1100,
       {"<b>&\r\nx", "y"},
       {{"com", "<b>&\r\nx\r\ny"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data.m_records = {
        MakeRecord({.date = kMarch1, .odometer = 1000, .volume = 50, .amount = 300, .full = true})};
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
      const bool last = i + 1 == c.notes.size();
      data.m_records.push_back(MakeRecord({.date = last ? c.endDate : kMarch1 + kHour,
                                           .odometer = last ? c.endOdometer : 1000,
                                           .volume = last ? 10.0 : 0.0,
                                           .amount = last ? 60.0 : 0.0,
                                           .full = last,
                                           .notes = Utf8ToCodePage(c.notes[i])}));
    }
    const VarSetArray sets = BuildSegmentReportVars(data);
    ASSERT_EQ(sets.size(), 2u);
    const VarTexts texts = InUtf8(sets[0]);
    for (const auto& [key, value] : c.expected) EXPECT_EQ(texts.at(key), value) << key;
  }
}

TEST_F(ReportVarsTest, SummarySetFollowsTheTotals) {
  data.m_records = {
      MakeRecord({.date = kMarch1, .odometer = 1000, .volume = 50, .amount = 300, .full = true}),
      MakeRecord({.date = kMarch1 + kDay, .odometer = 1500, .volume = 40, .amount = 280, .full = true}),
      MakeRecord({.date = kMarch1 + 2 * kDay, .odometer = 2000, .volume = 30, .amount = 210, .full = true})};
  data.m_totalDistance = 1000;
  data.m_days = 3;
  data.m_totalVolume = 70;
  data.m_totalAmount = 490;
  const VarTexts expected = {{"odo", "1000公里"},  {"day", "3天"},           {"aoo", "333.33公里/天"},
                             {"toa", "70.00升"},   {"avh", "7.00升/百公里"}, {"tot", "490.00元"},
                             {"apr", "7.00元/升"}, {"avm", "0.49元/公里"}};
  const VarSetArray records = BuildReportVars(data, 0);
  const VarSetArray segments = BuildReportVars(data, 1);
  ASSERT_EQ(records.size(), 4u);
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(InUtf8(records.back()), expected);
  EXPECT_EQ(InUtf8(segments.back()), expected);

  data.m_totalVolume = 0;
  EXPECT_EQ(InUtf8(BuildReportVars(data, 0).back()).at("apr"), "0.00元/升");
  data.m_days = 0;
  data.m_totalDistance = 0;
  const VarTexts zero = InUtf8(BuildReportVars(data, 0).back());
  EXPECT_EQ(zero.at("aoo"), "0.00公里/天");
  EXPECT_EQ(zero.at("avh"), "0.00升/百公里");
  EXPECT_EQ(zero.at("avm"), "0.00元/公里");
}

}  // namespace

namespace {

TEST(VarSet, BehavesAsAMapOfExactKeys) {
  VarSet set = {{"odo", "1"}, {"ODO", "2"}, {"odo", "ignored"}, {"", "empty key"}};
  EXPECT_EQ(set.size(), 3u);
  EXPECT_EQ(set.at("odo"), "1");
  EXPECT_EQ(set.at(""), "empty key");
  EXPECT_EQ(set.find("od"), set.end());
  EXPECT_FALSE(set.contains("odo "));
  set["odo"] = "3";
  set["new"] += "x";
  EXPECT_EQ(set.at("odo"), "3");
  EXPECT_EQ(set.at("new"), "x");
  EXPECT_THROW(set.at("missing"), std::out_of_range);
}

}  // namespace
