// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Values as people write them: numbers, decimal marks, dates, flags.
#include <gtest/gtest.h>

#include "csv/import_values.h"
#include "platform/codepage.h"
#include "support/guards.h"

namespace kelvo {
namespace {

using namespace test;

TEST(CsvImportValues, Numbers) {
  struct Case {
    const char* text;  // UTF-8
    DecimalMark mark;
    bool distance;
    std::optional<double> value;
  };
  const auto P = DecimalMark::kPoint, C = DecimalMark::kComma;
  const std::vector<Case> cases = {
      {"42.15", P, false, 42.15},
      {" 42.15 ", P, false, 42.15},
      {"42,15", C, false, 42.15},
      {"42,15", P, false, std::nullopt},  // a comma in a point file separates thousands only
      {"1,234.5", P, false, 1234.5},
      {"1.234,5", C, false, 1234.5},
      {"1 234,56", C, false, 1234.56},
      {"1'234.56", P, false, 1234.56},
      {"12,34,567", P, false, std::nullopt},
      {"47,671", P, true, 47671},
      {"47,671", C, true, 47671},   // in a distance a comma before three digits is thousands
      {"47,67", C, true, 47.67},
      {"47,671", C, false, 47.671},
      {"EUR 50.00", P, false, 50.0},
      {"50,00 EUR", C, false, 50.0},
      {"£31.39", P, false, 31.39},
      {"$1,234.56", P, false, 1234.56},
      {"¥300", P, false, 300},
      {"300元", P, false, 300},
      {"R$ 300,20", C, false, 300.2},
      {"-1", P, false, -1},
      {".5", P, false, 0.5},
      {"10 L", P, false, std::nullopt},
      {"", P, false, std::nullopt},
      {"abc", P, false, std::nullopt},
      {"1e5", P, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseImportNumber(Utf8ToCodePage(c.text), c.mark, c.distance), c.value);
  }
}

TEST(CsvImportValues, DecimalMarkAValueShows) {
  const auto P = DecimalMark::kPoint, C = DecimalMark::kComma;
  const std::vector<std::pair<const char*, std::optional<DecimalMark>>> cases = {
      {"12.5", P},       {"12,5", C},      {"1,234.5", P},    {"1.234,5", C},       {"1,234,567", P},
      {"1.234.567", C},  {"12", std::nullopt}, {"1,234", std::nullopt}, {"1.234", std::nullopt},
      {"05.01.2024", std::nullopt}, {"EUR 70.21", P}, {"Shell", std::nullopt},
  };
  for (const auto& [text, mark] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DecimalMarkOf(Utf8ToCodePage(text)), mark);
  }
}

TEST(CsvImportValues, Dates) {
  ScopedTimeZone tz("Asia/Shanghai");
  struct Case {
    const char* text;
    DateOrder order;
    int y, mo, d, h, mi, s;  // y 0: unreadable
  };
  const auto DM = DateOrder::kDayMonth, MD = DateOrder::kMonthDay;
  const std::vector<Case> cases = {
      {"2024-01-05", DM, 2024, 1, 5, 0, 0, 0},
      {"2024/1/5 9:12", MD, 2024, 1, 5, 9, 12, 0},
      {"2024-01-05T09:12:30", DM, 2024, 1, 5, 9, 12, 30},
      {"2024-01-05T09:12:30.000Z", DM, 2024, 1, 5, 9, 12, 30},
      {"2024年1月5日", DM, 2024, 1, 5, 0, 0, 0},
      {"05.01.2024 08:30", MD, 2024, 1, 5, 8, 30, 0},  // dotted: day first whatever the order
      {"5.1.24", DM, 2024, 1, 5, 0, 0, 0},
      {"05/01/2024", DM, 2024, 1, 5, 0, 0, 0},
      {"05/01/2024", MD, 2024, 5, 1, 0, 0, 0},
      {"5/30/2020", MD, 2020, 5, 30, 0, 0, 0},
      {"1/29/24 5:30 PM", MD, 2024, 1, 29, 17, 30, 0},
      {"1/29/24 12:05 am", MD, 2024, 1, 29, 0, 5, 0},
      {"20/12/99", DM, 1999, 12, 20, 0, 0, 0},
      {"06/06/2021 0:00", MD, 2021, 6, 6, 0, 0, 0},
      {"2024-02-30", DM, 0, 0, 0, 0, 0, 0},
      {"32.01.2024", DM, 0, 0, 0, 0, 0, 0},
      {"2024-01-05 25:00", DM, 0, 0, 0, 0, 0, 0},
      {"13:30 pm", DM, 0, 0, 0, 0, 0, 0},
      {"05/01/202", DM, 0, 0, 0, 0, 0, 0},
      {"yesterday", DM, 0, 0, 0, 0, 0, 0},
  };
  LocalTimeMaker dates;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Time32 t = 0;
    const DateResult r = ParseImportDate(Utf8ToCodePage(c.text), c.order, t, dates);
    if (c.y == 0) {
      EXPECT_EQ(r, DateResult::Unreadable);
      continue;
    }
    ASSERT_EQ(r, DateResult::Ok);
    EXPECT_EQ(t, *MakeLocalTime(c.y, c.mo, c.d, c.h, c.mi, c.s));
  }
  Time32 t = 0;
  EXPECT_EQ(ParseImportDate("2038-01-20", DM, t, dates), DateResult::OutOfRange);

  EXPECT_EQ(DateOrderOf("20/12/2022"), DateOrder::kDayMonth);
  EXPECT_EQ(DateOrderOf("5/30/2020"), DateOrder::kMonthDay);
  EXPECT_EQ(DateOrderOf("05/06/2020"), std::nullopt);
  EXPECT_EQ(DateOrderOf("30.05.2020"), std::nullopt);
  EXPECT_EQ(DateOrderOf("2020-05-30"), std::nullopt);
}

TEST(CsvImportValues, Flags) {
  for (const char* yes : {"是", "yes", "Y", "TRUE", "True", "1", "ja", "Sim", "oui", "sí", "sì", "x", "Да", "已跳枪", "加满"})
    EXPECT_EQ(ParseImportFlag(Utf8ToCodePage(yes)), true) << yes;
  for (const char* no : {"否", "no", "N", "false", "0", "Nein", "não", "NÃO", "Nao", "non", "Нет", "未跳枪", "未加满"})
    EXPECT_EQ(ParseImportFlag(Utf8ToCodePage(no)), false) << no;
  for (const char* other : {"", " ", "maybe", "2"})
    EXPECT_EQ(ParseImportFlag(Utf8ToCodePage(other)), std::nullopt) << other;
}

}  // namespace
}  // namespace kelvo
