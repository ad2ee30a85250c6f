// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "log/fuel_log_data.h"
#include "log/record_change.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

class CsvImport : public ::testing::Test {
 protected:
  ScopedTimeZone m_tz{"Asia/Shanghai"};
};

TEST_F(CsvImport, Gb18030SpreadsheetWithSemicolonsCommaDecimalsAndABadDate) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/spreadsheet_gb18030_semicolon.csv");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.lines.size(), 4u);
  const RefuelRecord& first = file.records[0];
  EXPECT_EQ(file.lines[0].reason, "");
  EXPECT_EQ(first, MakeRecord({.date = At(2024, 1, 5),
                               .odometer = 23150,
                               .volume = 42.15,
                               .fuelType = 1,
                               .amount = 321.18,
                               .full = 1,
                               .station = Utf8ToCodePage("中石化北四环站"),
                               .notes = Utf8ToCodePage("路况：畅通；空调")}));
  EXPECT_EQ(file.records[1], MakeRecord({.date = At(2024, 1, 19, 8, 30),
                                         .odometer = 23588,
                                         .volume = 38.70,
                                         .fuelType = 1,
                                         .amount = 294.89,
                                         .full = 0,
                                         .station = Utf8ToCodePage("中石油")}));
  EXPECT_EQ(file.lines[2].line, 4);
  EXPECT_EQ(CodePageToUtf8(file.lines[2].reason), "日期无法识别：32.01.2024");
  EXPECT_EQ(file.records[3].m_full, 1);  // an empty full flag is 是
}

TEST_F(CsvImport, EnglishHeadersWithBomQuotedLineBreaksAndNoVolumeColumn) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/spreadsheet_english_bom_no_volume.csv");
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.lines.size(), 3u);
  // The volume is worked out from amount and unit price.
  EXPECT_EQ(file.records[0], MakeRecord({.date = At(2024, 1, 5, 9, 12),
                                         .odometer = 23150,
                                         .volume = 42.15,
                                         .fuelType = 1,
                                         .amount = 321.18,
                                         .full = 1,
                                         .station = Utf8ToCodePage("Sinopec"),
                                         .notes = Utf8ToCodePage("traffic jam, \"heavy\"\r\nA/C on")}));
  EXPECT_EQ(file.lines[1].line, 4);  // the quoted line break counts as a line
  EXPECT_EQ(file.records[1], MakeRecord({.date = At(2024, 1, 19),
                                         .odometer = 23588,
                                         .volume = 38.70,
                                         .fuelType = 1,
                                         .amount = 294.89,
                                         .full = 0,
                                         .station = Utf8ToCodePage("Shell, Ring Rd")}));
  EXPECT_EQ(file.lines[2].line, 5);
  EXPECT_EQ(CodePageToUtf8(file.lines[2].reason), "日期无法识别：2024-02-30");
}

// One line under a header; what it becomes, or why it cannot be used.
struct LineCase {
  const char* name;
  std::string bytes;
  std::string reason;  // UTF-8; empty: usable
};

TEST_F(CsvImport, EachLineIsCheckedAgainstTheLogsLimits) {
  const std::string header = "日期,里程表读数,加油量,金额,单价,加满,加油站,备注\r\n";
  const std::string station256(256, 'x');
  const std::vector<LineCase> cases = {
      {"all at their upper bounds", "2024-03-01,1000000,100,500,5,否,\"" + std::string(255, 'x') + "\",", ""},
      {"odometer too high", "2024-03-01,1000001,10,70,7,是,,", "里程表读数超出范围（0至1000000）"},
      {"negative odometer", "2024-03-01,-1,10,70,7,是,,", "里程表读数超出范围（0至1000000）"},
      {"volume too high", "2024-03-01,100,100.01,70,7,是,,", "加油量超出范围（0至100）"},
      {"amount too high", "2024-03-01,100,10,500.01,7,是,,", "金额超出范围（0至500）"},
      {"not a number", "2024-03-01,100,10 L,70,7,是,,", "加油量不是数字：10 L"},
      {"missing odometer", "2024-03-01,,10,70,7,是,,", "缺少里程表读数"},
      {"after the log's dates", "2038-01-20,100,10,70,7,是,,", "日期超出日志能保存的范围：2038-01-20"},
      {"before the log's dates", "1901-12-01 08:00,100,10,70,7,是,,",
       "日期超出日志能保存的范围：1901-12-01 08:00"},
      {"no date", ",100,10,70,7,是,,", "缺少日期"},
      {"station too long", "2024-03-01,100,10,70,7,是," + station256 + ",", "加油站名称超过255字节"},
      {"bytes that are no UTF-8", "2024-03-01,100,10,70,7,是,\xFF\xFE,", "含有不是UTF-8文字的字节"},
      {"quote never closed", "2024-03-01,100,10,70,7,是,,\"open", "引号没有结束"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With a byte-order mark the file is UTF-8 even where a line is not.
    const ImportFile file = ReadImportBytes("\xEF\xBB\xBF" + header + c.bytes + "\r\n");
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].line, 2);
    EXPECT_EQ(CodePageToUtf8(file.lines[0].reason), c.reason);
  }
}

// Volumes and amounts are kept as the log stores them: the value written with
// two decimals and read back, whatever the file gave (more decimals, long
// fractions, values next to a hundredth) and when worked out from the price.
TEST_F(CsvImport, VolumeAndAmountAreKeptToTwoDecimals) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> value(0.0, 100.0);
  std::uniform_int_distribution<int> decimals(0, 7);
  auto kept = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return std::strtod(text, nullptr);
  };
  std::string csv = "日期,里程表读数,加油量,金额,单价\n";
  std::vector<std::pair<double, double>> expected;
  for (int i = 0; i < 2000; ++i) {
    char volume[64], price[64];
    std::snprintf(volume, sizeof volume, "%.*f", decimals(gen), value(gen));
    std::snprintf(price, sizeof price, "%.*f", decimals(gen), value(gen) / 20.0 + 0.5);
    const double v = std::strtod(volume, nullptr), p = std::strtod(price, nullptr);
    if (i % 2 == 0) {  // the amount from the price
      csv += "2024-03-01," + std::to_string(i) + "," + volume + ",," + price + "\n";
      expected.emplace_back(kept(v), kept(std::floor(p * v * 100.0 + 0.5) / 100.0));
    } else {  // the volume from amount and price
      csv += "2024-03-01," + std::to_string(i) + ",," + volume + "," + price + "\n";
      expected.emplace_back(kept(v / p), kept(v));
    }
  }
  const ImportFile file = ReadImportBytes(csv);
  ASSERT_EQ(file.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    if (!file.lines[i].reason.empty()) continue;  // out of range
    EXPECT_EQ(file.records[i].m_volume, expected[i].first) << "line " << file.lines[i].line;
    EXPECT_EQ(file.records[i].m_amount, expected[i].second) << "line " << file.lines[i].line;
  }
}

TEST_F(CsvImport, ColumnsFoundByTheirNamesInAnyOrderAndSeparator) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"tabs, English",
       "Odometer\tLiters\tTotal\tDate\tGrade\r\n23150\t42.15\t321.18\t2024-01-05 09:12:30\t97\r\n"},
      {"semicolons, units in the names",
       "Date;Mileage (km);Quantity (l);Cost (€)\n2024-01-05T09:12:30;23150;42,15;321,18\n"},
      {"Chinese short names, no BOM",
       "油量,日期,里程,金额,燃油类型\n42.15,2024/01/05 09:12:30,23150,321.18,97#无铅汽油\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportFile file = ReadImportBytes(c.bytes);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(CodePageToUtf8(file.lines[0].reason), "");
    const RefuelRecord& r = file.records[0];
    EXPECT_EQ(r.m_date, At(2024, 1, 5, 9, 12, 30));
    EXPECT_EQ(r.m_odometer, 23150u);
    EXPECT_DOUBLE_EQ(r.m_volume, 42.15);
    EXPECT_DOUBLE_EQ(r.m_amount, 321.18);
    EXPECT_EQ(r.m_full, 1);
    EXPECT_EQ(r.m_fuelType, std::string(c.name).find("semicolons") == 0 ? 1 : 2);
  }
}

TEST_F(CsvImport, AFileWithoutTheNeededColumnsIsRefusedAsAWhole) {
  EXPECT_EQ(CodePageToUtf8(ReadImportBytes("日期,加油量\r\n2024-01-05,10\r\n").error),
            "第1行的表头中找不到里程表读数（odometer）一栏。");
  EXPECT_EQ(CodePageToUtf8(ReadImportBytes("date,odometer,amount\r\n").error),
            "第1行的表头中找不到加油量（volume），或金额（amount）与单价（price）一栏。");
  EXPECT_EQ(CodePageToUtf8(ReadImportBytes("\r\n  \r\n").error), "文件中没有任何内容。");
  EXPECT_FALSE(ReadImportFile("/nonexistent/kelvo.csv").error.empty());
}

TEST_F(CsvImport, PreviewCountsNewRecordsDuplicatesAndProblems) {
  CRecordArray log{MakeRecord({.date = At(2024, 1, 5, 9, 12, 0),
                               .odometer = 23150,
                               .volume = 42.15,
                               .fuelType = 1,
                               .amount = 321.18,
                               .full = 1})};
  const std::string csv =
      "日期,里程表读数,加油量,金额\r\n"
      "2024-01-05 09:12:45,23150,42.15,300\r\n"  // the log's record: same minute, reading and volume
      "2024-01-19 08:30:00,23588,38.70,294.89\r\n"
      "2024-01-19 08:30:00,23588,38.70,294.89\r\n"  // the line before once more
      "2024-01-20 08:30:00,23588,38.71,294.89\r\n"  // another volume: a record of its own
      "2024-01-21,23600,bad,1\r\n"
      "2024-01-22,23700,40.00,300\r\n"
      "2024-01-22,23700,40.00,300\r\n";  // the line before, after the refused one
  const ImportSource source = ReadImportSource(csv, {});
  // From the whole ImportFile, and read line by line as the preview dialog
  // reads (a refused or repeated line's record making room for the next).
  const ImportPreview previews[] = {MakeImportPreview(log, MakeImportRows(source, source.guess)),
                                    MakeImportPreviewUnder(log, source, source.guess)};
  for (const ImportPreview& preview : previews) {
    ASSERT_EQ(preview.toAdd.size(), 3u);
    EXPECT_EQ(preview.toAdd[0], MakeRecord({.date = At(2024, 1, 19, 8, 30, 0),
                                            .odometer = 23588,
                                            .volume = 38.70,
                                            .fuelType = 1,
                                            .amount = 294.89,
                                            .full = 1}));
    EXPECT_EQ(preview.toAdd[1].m_volume, 38.71);
    EXPECT_EQ(preview.toAdd[2].m_odometer, 23700u);
    EXPECT_EQ(preview.toAddLines, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(preview.alreadyInLog, 3);
    ASSERT_EQ(preview.problems.size(), 1u);
    EXPECT_EQ(preview.problems[0].line, 6);
    EXPECT_EQ(CodePageToUtf8(preview.problems[0].reason), "加油量不是数字：bad");
  }
}

TEST_F(CsvImport, ImportingTheSameFileTwiceAddsNothing) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/spreadsheet_gb18030_semicolon.csv");
  CRecordArray log;
  ImportPreview first = MakeImportPreview(log, file);
  ASSERT_EQ(first.toAdd.size(), 3u);
  RecordChange change = Insertion(std::move(first.toAdd));
  ApplyChange(log, change);
  const ImportPreview second = MakeImportPreview(log, file);
  EXPECT_TRUE(second.toAdd.empty());
  EXPECT_EQ(second.alreadyInLog, 3);
  EXPECT_EQ(second.problems.size(), 1u);
}

// Inserted as the import command inserts them (Insertion, ApplyChange), they go where
// Add puts them one by one: each after the records of its date.
TEST_F(CsvImport, AddedRecordsTakeThePlacesThatAddGivesThem) {
  std::mt19937 gen(12);
  for (int round = 0; round < 20; ++round) {
    FuelLogData byAdd;
    for (int i = 0; i < 15; ++i)
      byAdd.InsertRecord(MakeRecord({.date = static_cast<Time32>(gen() % 6) * 86400,
                                     .odometer = static_cast<std::uint32_t>(i),
                                     .volume = 1,
                                     .fuelType = 1,
                                     .amount = 1,
                                     .full = 1}));
    CRecordArray log = byAdd.m_records;
    std::vector<RefuelRecord> added;
    for (int i = 0; i < 15; ++i) {
      const RefuelRecord r = MakeRecord({.date = static_cast<Time32>(gen() % 6) * 86400,
                                         .odometer = static_cast<std::uint32_t>(100 + i),
                                         .volume = 1,
                                         .fuelType = 1,
                                         .amount = 1,
                                         .full = 1});
      byAdd.InsertRecord(r);
      added.push_back(r);
    }
    RecordChange change = Insertion(added);
    ApplyChange(log, change);
    ASSERT_EQ(log, byAdd.m_records);
  }
}

}  // namespace
}  // namespace kelvo
