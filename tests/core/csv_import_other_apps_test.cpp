// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files that other fuel log apps export: Fuelio's backup and Spritmonitor's fuelings.
#include <gtest/gtest.h>

#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

class CsvImportOtherApps : public ::testing::Test {
 protected:
  ScopedTimeZone m_tz{"Asia/Shanghai"};
};

TEST_F(CsvImportOtherApps, FuelioLogSectionInMilesAndUsGallons) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/fuelio_backup_miles_us_gallons.csv");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.lines.size(), 3u);  // the log's rows only, not the cost categories
  // 10000 mi = 16093.44 km; 10 US gal = 37.854 l.
  EXPECT_EQ(file.records[0], MakeRecord({.date = At(2024, 3, 10, 16, 1),
                                         .odometer = 16093,
                                         .volume = 37.85,
                                         .fuelType = 1,
                                         .amount = 35.0,
                                         .full = 1,
                                         .station = Utf8ToCodePage("Springfield"),
                                         .notes = Utf8ToCodePage("first, full")}));
  EXPECT_EQ(file.records[1], MakeRecord({.date = At(2024, 3, 20, 8, 30),
                                         .odometer = 16576,
                                         .volume = 18.93,
                                         .fuelType = 1,
                                         .amount = 17.5,
                                         .full = 0,
                                         .station = Utf8ToCodePage("Shelbyville"),
                                         .notes = Utf8ToCodePage("half\r\ntank")}));
  EXPECT_EQ(file.lines[2].line, 9);
  EXPECT_EQ(CodePageToUtf8(file.lines[2].reason), "日期无法识别：2024-13-01 08:30");
}

TEST_F(CsvImportOtherApps, FuelioUnitsAsItsHeaderNamesThem) {
  struct Case {
    const char* odo;
    const char* fuel;
    std::uint32_t km;
    double litres;
  };
  for (const Case& c :
       {Case{"Odo (km)", "Fuel (litres)", 1000, 10.0}, Case{"Odo (mi)", "Fuel (imp gallons)", 1609, 45.46},
        Case{"Odo (km)", "Fuel (us gallons)", 1000, 37.85}}) {
    SCOPED_TRACE(std::string(c.odo) + " " + c.fuel);
    const std::string csv = std::string("\"## Log\"\n\"Data\",\"") + c.odo + "\",\"" + c.fuel +
                            "\",\"Full\",\"Price (optional)\"\n\"2024-03-10\",\"1000\",\"10\",\"1\",\"50\"\n";
    const ImportFile file = ReadImportBytes(csv);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.records[0].m_odometer, c.km);
    EXPECT_DOUBLE_EQ(file.records[0].m_volume, c.litres);
  }
  EXPECT_FALSE(ReadImportBytes("\"## Vehicle\"\n\"Name\"\n\"Car\"\n").error.empty());  // no log section

  // A header without units: the vehicle row's codes (1: miles, 2: imperial gallons).
  const ImportFile coded = ReadImportBytes(
      "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\"\n\"Car\",\"1\",\"2\"\n"
      "\"## Log\"\n\"Data\",\"Odo\",\"Fuel\",\"Full\"\n\"2024-03-10\",\"1000\",\"10\",\"1\"\n");
  ASSERT_EQ(coded.lines.size(), 1u);
  EXPECT_EQ(coded.records[0].m_odometer, 1609u);
  EXPECT_DOUBLE_EQ(coded.records[0].m_volume, 45.46);
}

// Fuelio writes Full = 2 on rows whose level it worked out itself: no flag
// word, so the row is kept as not full (it used to be refused), and the
// preview counts those rows and names the value.
TEST_F(CsvImportOtherApps, FuelioFullLevelsAreKeptAsNotFull) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/fuelio_full_levels.csv");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.lines.size(), 5u);
  const int full[] = {1, 0, 1, 0, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(file.lines[i].reason, "") << i;
    EXPECT_EQ(file.records[i].m_full, full[i]) << i;
  }
  EXPECT_EQ(file.records[1].m_odometer, 41810u);
  EXPECT_EQ(file.records[1].m_volume, 20.0);
  EXPECT_EQ(file.records[1].m_amount, 34.18);
  const ImportPreview preview = MakeImportPreview({}, file);
  EXPECT_EQ(preview.toAdd.size(), 5u);
  EXPECT_EQ(preview.fullCount, 2);
  EXPECT_EQ(preview.oddFullCount, 2);
  EXPECT_EQ(preview.oddFullValues, std::vector<std::string>{"2"});
  // The same read line by line, as the preview dialog reads.
  const ImportSource source = ReadImportSourceFile(test::TestDataDir() + "/csv/fuelio_full_levels.csv", {});
  const ImportPreview byLine = MakeImportPreviewUnder({}, source, source.guess);
  EXPECT_EQ(byLine.toAdd, preview.toAdd);
  EXPECT_EQ(byLine.fullCount, 2);
  EXPECT_EQ(byLine.oddFullCount, 2);
  EXPECT_EQ(byLine.oddFullValues, preview.oddFullValues);

  // A partial column's odd value is not full either; a layout's own codes
  // (Spritmonitor's types, below) keep their meanings.
  const ImportFile partial = ReadImportBytes("date,odometer,volume,partial\n2024-01-02,100,10,?\n");
  ASSERT_EQ(partial.lines.size(), 1u);
  EXPECT_EQ(partial.lines[0].reason, "");
  EXPECT_EQ(partial.records[0].m_full, 0);
  EXPECT_TRUE(partial.lines[0].oddFull);
  EXPECT_EQ(partial.oddFullValues, std::vector<std::string>{"?"});
}

TEST_F(CsvImportOtherApps, SpritmonitorTypesFullPartialFirstAndInvalid) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/spritmonitor_fuelings.csv");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.lines.size(), 4u);
  EXPECT_EQ(file.records[0], MakeRecord({.date = At(2010, 2, 23),
                                         .odometer = 50000,
                                         .volume = 40.0,
                                         .fuelType = 1,
                                         .amount = 52.0,
                                         .full = 1,
                                         .station = Utf8ToCodePage("Aral"),
                                         .notes = Utf8ToCodePage("Erste; Tankung")}));
  EXPECT_EQ(file.records[1], MakeRecord({.date = At(2010, 3, 5),
                                         .odometer = 50600,
                                         .volume = 38.5,
                                         .fuelType = 1,
                                         .amount = 50.05,
                                         .full = 1,
                                         .station = Utf8ToCodePage("Shell")}));
  EXPECT_EQ(file.records[2], MakeRecord({.date = At(2010, 3, 12),
                                         .odometer = 50800,
                                         .volume = 12.0,
                                         .fuelType = 1,
                                         .amount = 15.6,
                                         .full = 0}));
  EXPECT_EQ(file.lines[3].line, 5);
  EXPECT_EQ(CodePageToUtf8(file.lines[3].reason), "不是有效的加油记录（类型0）");
}

// An export in rupees: refused row by row under 元's 500 and 100, read whole
// under the bounds of a vehicle whose largest amount is 10000.
TEST_F(CsvImportOtherApps, RangesFollowTheVehiclesBounds) {
  const std::string path = test::TestDataDir() + "/csv/fuelio_india_rupees.csv";
  ImportSource source = ReadImportSourceFile(path, {});
  ASSERT_EQ(source.error, "");
  const ImportFile yuan = MakeImportRows(source, source.guess);
  ASSERT_EQ(yuan.lines.size(), 3u);
  for (const ImportLine& line : yuan.lines) EXPECT_NE(line.reason, "");
  EXPECT_EQ(CodePageToUtf8(yuan.lines[0].reason), "金额超出范围（0至500）");

  source.guess.largestAmount = 10000.0;
  source.guess.largestPricePerLitre = 200.0;
  const ImportFile rupees = MakeImportRows(source, source.guess);
  ASSERT_EQ(rupees.lines.size(), 3u);
  for (const ImportLine& line : rupees.lines) EXPECT_EQ(line.reason, "");
  EXPECT_EQ(rupees.records[0].m_amount, 2200.0);
  EXPECT_EQ(rupees.records[0].m_volume, 21.15);
  EXPECT_EQ(rupees.records[2].m_amount, 2612.5);

  // A bound below a row's amount still refuses it, with the vehicle's figure.
  source.guess.largestAmount = 3000.0;
  const ImportFile tight = MakeImportRows(source, source.guess);
  ASSERT_EQ(tight.lines.size(), 3u);
  EXPECT_EQ(tight.lines[0].reason, "");
  EXPECT_EQ(tight.lines[2].reason, "");
  EXPECT_EQ(CodePageToUtf8(tight.lines[1].reason), "金额超出范围（0至3000）");
}

}  // namespace
}  // namespace kelvo
