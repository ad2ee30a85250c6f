// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/log_fields.h"
#include "platform/numbers.h"
#include "platform/start_dir.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

using test::MakeRecord;

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  std::string LogPath() const { return m_dir + "/zav.dat"; }
  void WriteLog(const std::string& bytes) const { test::WriteFile(LogPath(), bytes); }
  std::string ReadLog() const { return test::ReadFile(LogPath()); }
  FuelLogData Load(const std::string& bytes) const {
    WriteLog(bytes);
    FuelLogData d;
    d.LoadLog();
    return d;
  }

  test::TempDir m_tmp{"kelvo-log"};
  const std::string m_dir = m_tmp.str();
  test::ScopedStartDir m_startDir{m_dir};
};

TEST_F(LogFileTest, SaveWritesCrLfLinesAndLoadRestoresThem) {
  FuelLogData d;
  d.InsertRecord(MakeRecord({.date = 1700000000,
                             .odometer = 12345,
                             .volume = 40.5,
                             .fuelType = 1,
                             .amount = 300.25,
                             .full = 1,
                             .station = "\xD6\xD0\xCA\xAF\xBB\xAF",
                             .notes = "a\tb\r\nc\\d\x95\x5C"}));
  d.InsertRecord(MakeRecord({.date = 1700086400,
                             .odometer = 3000000000u,
                             .volume = 12.3456,
                             .fuelType = 2,
                             .amount = 0.004,
                             .full = 0,
                             .notes = "notes only"}));
  d.InsertRecord(
      MakeRecord({.date = -86400, .odometer = 0, .volume = 0, .fuelType = 0, .amount = 0, .full = 0}));
  d.SaveLog();
  EXPECT_EQ(ReadLog(),
            "-86400\t0\t0.00\t0\t0.00\t0\t\t\r\n"
            "1700000000\t12345\t40.50\t1\t300.25\t1\t\xD6\xD0\xCA\xAF\xBB\xAF\ta\\tb\\r\\nc\\\\d\x95\\\\\r\n"
            "1700086400\t-1294967296\t12.35\t2\t0.00\t0\t\tnotes only\r\n");

  FuelLogData back;
  back.LoadLog();
  ASSERT_EQ(back.m_records.size(), 3u);
  EXPECT_EQ(back.m_records[1], d.m_records[1]);
  EXPECT_EQ(back.m_records[2].m_odometer, 3000000000u);
  EXPECT_EQ(back.m_records[2].m_volume, 12.35);
  EXPECT_EQ(back.m_records[2].m_station, "");
  EXPECT_EQ(back.m_records[2].m_notes, "notes only");
  EXPECT_EQ(back.m_records[0], d.m_records[0]);
  EXPECT_FALSE(back.LogUnreadable());
  // Memory keeps the full value until the next load.
  EXPECT_EQ(d.m_records[2].m_volume, 12.3456);
}

TEST_F(LogFileTest, LinesOfFiveToNineFields) {
  struct Case {
    const char* name;
    std::string line;
    size_t records;
    std::string station, notes;
  };
  const std::vector<Case> cases = {
      {"five fields are too few", "100\t200\t1.5\t0\t2.5", 0, "", ""},
      {"six fields: no station, no notes", "100\t200\t1.5\t0\t2.5\t1", 1, "", ""},
      {"seven fields: an escaped station", "100\t200\t1.5\t0\t2.5\t1\tS\\\\", 1, "S\\", ""},
      {"eight fields: escaped line break in the notes", "100\t200\t1.5\t0\t2.5\t1\t\tN\\r\\n", 1, "",
       "N\r\n"},
      {"a ninth field is ignored", "100\t200\t1.5\t0\t2.5\t1\tS\tN\textra", 1, "S", "N"},
      {"blanks around every field are trimmed", " 100 \t 200\t 1.5 \t0\t2.5\t 1 \t  S  \t N ", 1, "S", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* end : {"\r\n", "\n", ""}) {
      FuelLogData d = Load(c.line + end);
      ASSERT_EQ(d.m_records.size(), c.records) << c.line;
      if (!c.records) continue;
      const RefuelRecord& r = d.m_records[0];
      EXPECT_EQ(r.m_date, 100);
      EXPECT_EQ(r.m_odometer, 200u);
      EXPECT_EQ(r.m_volume, 1.5);
      EXPECT_EQ(r.m_amount, 2.5);
      EXPECT_EQ(r.m_full, 1);
      EXPECT_EQ(r.m_station, c.station) << c.line;
      EXPECT_EQ(r.m_notes, c.notes) << c.line;
      EXPECT_EQ(r.m_consumption, 0.0);
    }
  }
}

TEST_F(LogFileTest, OnlyExactlyOneIsBrimFull) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"1", 1}, {"01", 0}, {"0", 0}, {"2", 0}, {"yes", 0}, {"1x", 0}, {"", 0}, {"-1", 0}, {"1.0", 0}};
  for (const auto& [field, full] : cases) {
    FuelLogData d = Load("0\t0\t0\t0\t0\t" + field + "\r\n");
    ASSERT_EQ(d.m_records.size(), 1u) << field;
    EXPECT_EQ(d.m_records[0].m_full, full) << field;
  }
}

TEST_F(LogFileTest, MalformedNumbersReadAsTheirLeadingNumber) {
  FuelLogData d = Load("12abc\t99999999999\tx1.5\t-7z\t 3.7e1kg\t1\r\n");
  ASSERT_EQ(d.m_records.size(), 1u);
  const RefuelRecord& r = d.m_records[0];
  EXPECT_EQ(r.m_date, 12);
  EXPECT_EQ(r.m_odometer, static_cast<std::uint32_t>(INT32_MAX));  // saturated 32-bit atoi
  EXPECT_EQ(r.m_volume, 0.0);
  EXPECT_EQ(r.m_fuelType, -7);
  EXPECT_EQ(r.m_amount, 37.0);
}

TEST_F(LogFileTest, DatesLoadIntoOrderAndEqualDatesKeepFileOrder) {
  FuelLogData d = Load(
      "300\t0\t0\t0\t0\t0\ta\r\n"
      "200\t0\t0\t0\t0\t0\tb\n"
      "\r\n"
      "broken line\r\n"
      "300\t0\t0\t0\t0\t0\tc\r\n"
      "100\t0\t0\t0\t0\t0\td\r\n"
      "200\t0\t0\t0\t0\t0\te\r\n");
  std::string order;
  for (const auto& r : d.m_records) order += r.m_station;
  EXPECT_EQ(order, "dbeac");
}

// A text is written as a C string: a stray NUL ends it, escapes or not.
TEST_F(LogFileTest, SavedTextsEndAtAStrayNul) {
  using namespace std::string_literals;
  FuelLogData d;
  d.InsertRecord(MakeRecord({.date = 5,
                             .odometer = 6,
                             .volume = 1,
                             .fuelType = 0,
                             .amount = 2,
                             .full = 1,
                             .station = "ab\0cd"s,
                             .notes = "x\\y\0\tz"s}));
  d.InsertRecord(MakeRecord({.date = 7,
                             .odometer = 8,
                             .volume = 1,
                             .fuelType = 0,
                             .amount = 2,
                             .full = 0,
                             .station = "\0hidden"s,
                             .notes = "\t\0"s}));
  d.SaveLog();
  EXPECT_EQ(ReadLog(),
            "5\t6\t1.00\t0\t2.00\t1\tab\tx\\\\y\r\n"
            "7\t8\t1.00\t0\t2.00\t0\t\t\\t\r\n");
}

// Whatever the disorder (reversed, shuffled, nearly in order, few distinct
// dates), the loaded order is the order of inserting the lines one by one.
TEST_F(LogFileTest, LoadedOrderIsThatOfInsertingLineByLine) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const int count = std::uniform_int_distribution<int>(1, 300)(rng);
    const int distinctDates = std::uniform_int_distribution<int>(1, 40)(rng);
    const int shape = round % 3;  // 0 shuffled, 1 nearly in order, 2 reversed
    std::vector<int> dates(count);
    for (int& date : dates) date = std::uniform_int_distribution<int>(0, distinctDates)(rng);
    if (shape != 0) std::sort(dates.begin(), dates.end());
    if (shape == 1)
      for (int k = 0; k < count / 20 + 1; ++k) dates[rng() % count] = static_cast<int>(rng() % distinctDates);
    if (shape == 2) std::reverse(dates.begin(), dates.end());

    std::string file;
    FuelLogData expected;
    for (int i = 0; i < count; ++i) {
      const std::string station = std::to_string(i);
      file += std::to_string(dates[i]) + "\t0\t0\t0\t0\t0\t" + station + "\r\n";
      expected.InsertRecord(MakeRecord({.date = dates[i],
                                        .odometer = 0,
                                        .volume = 0,
                                        .fuelType = 0,
                                        .amount = 0,
                                        .full = 0,
                                        .station = station}));
    }
    const FuelLogData loaded = Load(file);
    ASSERT_EQ(loaded.m_records.size(), expected.m_records.size());
    for (size_t i = 0; i < loaded.m_records.size(); ++i)
      ASSERT_EQ(loaded.m_records[i].m_station, expected.m_records[i].m_station)
          << "round " << round << ", row " << i;
  }
}

TEST_F(LogFileTest, AnyBytesLoadWithoutCrash) {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
  const std::string longStation(1 << 20, 'S');
  using namespace std::string_literals;
  FuelLogData d = Load(junk + "\n1\t2\t3\t4\t5\t1\t" + longStation + "\tN\r\n5\t\0\t0\t0\t0\t1\r\n"s +
                       "7\t0\t0\t0\t0\t1\tcut\0hidden\tx\r\n"s + "\r\r\n\n\t\t\t\t\t\t\t\t\t\t\n");
  ASSERT_GE(d.m_records.size(), 3u);
  bool sawLong = false, sawCut = false;
  for (const auto& r : d.m_records) {
    sawLong |= r.m_station == longStation;
    sawCut |= r.m_station == "cut" && r.m_notes.empty();
  }
  EXPECT_TRUE(sawLong);
  EXPECT_TRUE(sawCut);  // a line ends at a NUL byte
}

TEST_F(LogFileTest, MissingLogLoadsEmptyAndFirstSaveCreatesIt) {
  FuelLogData d;
  d.LoadLog();
  EXPECT_TRUE(d.m_records.empty());
  EXPECT_FALSE(d.LogUnreadable());
  d.SaveLog();
  ASSERT_TRUE(fs::is_regular_file(LogPath()));
  EXPECT_EQ(ReadLog(), "");
}

TEST_F(LogFileTest, SavingNoRecordsEmptiesTheLog) {
  FuelLogData d = Load("1\t2\t3\t4\t5\t1\r\n");
  d.m_records.clear();
  d.SaveLog();
  EXPECT_EQ(ReadLog(), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(LogFileTest, NumbersUseADotUnderACommaLocale) {
  std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  FuelLogData d;
  d.InsertRecord(
      MakeRecord({.date = 1, .odometer = 2, .volume = 33.333, .fuelType = 0, .amount = 1234.5, .full = 1}));
  d.SaveLog();
  std::string bytes = ReadLog();
  FuelLogData back;
  back.LoadLog();
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(bytes, "1\t2\t33.33\t0\t1234.50\t1\t\t\r\n");
  ASSERT_EQ(back.m_records.size(), 1u);
  EXPECT_EQ(back.m_records[0].m_volume, 33.33);
  EXPECT_EQ(back.m_records[0].m_amount, 1234.5);
}

// The loader reads lines as the tokenizer and the C parses read them, field
// by field; random lines full of the bytes that matter must agree.
TEST_F(LogFileTest, LoaderAgreesWithTokenizerOnRandomLines) {
  std::mt19937 rng(20261217);
  const std::vector<std::string> pieces = {
      "\t",          " ",        "\x0B",  "\x0C",   "\r",         "\\",    "\\t",   "1",
      "01",          "-",        "+",     ".",      "5",          "9",     "e",     "E",
      "x",           "\x95\x5C", "\xB1",  "\xED",   "\x81",       " \xB1", "12.34", "-0.00",
      "99999999999", "0.125",    "1e308", "1e-320", "4294967196", ".5",    "5."};
  std::string file;
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    int n = std::uniform_int_distribution<int>(0, 24)(rng);
    for (int k = 0; k < n; ++k)
      line += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(rng)];
    // Mostly well-formed numbers, so that most lines load.
    if (i % 2 == 0) line = std::to_string(i) + "\t1\t12.5\t1\t3.25\t1\t" + line;
    const std::string end = i % 3 ? "\r\n" : "\n";
    file += line + end;
    // As read back: CR LF at the end of a line is a line end, so a CR that
    // ends the text itself goes too when a bare LF follows it.
    if (end == "\n" && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  FuelLogData d = Load(file);

  CRecordArray expected;
  for (const std::string& line : lines) {
    CTokenizer tok(line, '\t');
    if (tok.GetCount() < 6) continue;
    RefuelRecord r;
    r.m_date = ParseAtol(tok.GetToken(0).c_str());
    r.m_odometer = static_cast<std::uint32_t>(ParseAtoi(tok.GetToken(1).c_str()));
    r.m_volume = ParseStrtod(tok.GetToken(2).c_str());
    r.m_fuelType = ParseAtoi(tok.GetToken(3).c_str());
    r.m_amount = ParseStrtod(tok.GetToken(4).c_str());
    r.m_full = tok.GetToken(5) == "1";
    r.m_station = UnescapeField(tok.GetToken(6));
    r.m_notes = UnescapeField(tok.GetToken(7));
    FuelLogData one;
    one.m_records = expected;
    one.InsertRecord(r);
    expected = one.m_records;
  }
  ASSERT_GT(expected.size(), 1000u);
  ASSERT_EQ(d.m_records.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Bit for bit, so that -0.0 and the last bit of a decimal count.
    EXPECT_EQ(std::memcmp(&d.m_records[i].m_volume, &expected[i].m_volume, sizeof(double)), 0) << i;
    EXPECT_EQ(std::memcmp(&d.m_records[i].m_amount, &expected[i].m_amount, sizeof(double)), 0) << i;
    EXPECT_EQ(d.m_records[i], expected[i]) << i;
  }
}

TEST_F(LogFileTest, DecimalsReadBitForBitAsStrtodReadsThem) {
  std::mt19937_64 rng(7);
  std::string file;
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t m = rng() % 1000000000000000ull;
    int scale = static_cast<int>(rng() % 17);
    std::string t = std::to_string(m >> (rng() % 50));
    if (scale > 0 && static_cast<int>(t.size()) > scale) t.insert(t.size() - static_cast<size_t>(scale), ".");
    if (rng() % 4 == 0) t = "-" + t;
    texts.push_back(t);
    file += "0\t0\t" + t + "\t0\t" + t + "0\t0\r\n";
  }
  FuelLogData d = Load(file);
  ASSERT_EQ(d.m_records.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    double want = ParseStrtod(texts[i].c_str());
    double wantAmount = ParseStrtod((texts[i] + "0").c_str());
    ASSERT_EQ(std::memcmp(&d.m_records[i].m_volume, &want, sizeof want), 0) << texts[i];
    ASSERT_EQ(std::memcmp(&d.m_records[i].m_amount, &wantAmount, sizeof want), 0) << texts[i] << "0";
  }
}

TEST_F(LogFileTest, SavedDecimalsMatchPlatformFormatting) {
  std::mt19937_64 rng(11);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.005,
                                0.015,
                                0.125,
                                2.675,
                                1.005,
                                -0.001,
                                -0.005,
                                12.3456,
                                33.333,
                                1e-300,
                                99999.995,
                                1e10 + 0.005,
                                0x1p40 / 100,
                                1e12,
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<double>(rng() % 100000000) / 1000.0);  // many near-ties
    values.push_back(std::uniform_real_distribution<double>(-1e6, 1e6)(rng));
    double d;
    std::uint64_t bits = rng();
    std::memcpy(&d, &bits, sizeof d);
    values.push_back(d);
  }
  FuelLogData data;
  for (double v : values) {
    RefuelRecord r;
    r.m_volume = v;
    r.m_amount = -v;
    data.m_records.push_back(r);
  }
  data.SaveLog();
  std::istringstream in(ReadLog());
  std::string line;
  for (double v : values) {
    ASSERT_TRUE(std::getline(in, line));
    CTokenizer tok(line, '\t');
    ASSERT_EQ(tok.GetToken(2), FormatFixed2(v)) << v;
    ASSERT_EQ(tok.GetToken(4), FormatFixed2(-v)) << v;
  }
}

}  // namespace
}  // namespace kelvo
