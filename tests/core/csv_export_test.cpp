// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "csv/csv_export.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "log/fuel_log_data.h"
#include "log/record_change.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

// Switches the process to a locale that writes decimals with a comma and puts the old one back at
// the end of the scope, so that later tests are not affected.
class CommaDecimalLocale {
 public:
  // The name is copied into a string at once, since the next setlocale call may overwrite the text
  // the pointer refers to.
  CommaDecimalLocale() : m_saved(std::setlocale(LC_ALL, nullptr)) {
    // setlocale returns null when the system lacks the locale; ok is then false and the old locale
    // stays in force.
    ok = std::setlocale(LC_ALL, "de_DE.UTF-8");
  }
  ~CommaDecimalLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
  bool ok;

 private:
  std::string m_saved;
};

// The three records cover a text that needs quotes, a partial fill-up, and a record with no
// volume, whose unit price has to stay blank.
TEST(CsvExport, WritesEveryColumnAsTheListShowsItWithQuotingAndDotDecimals) {
  ScopedTimeZone tz("Asia/Shanghai");
  CommaDecimalLocale locale;  // "." whatever the locale; runs without it too
  FuelLogData log;
  log.m_records = {
      MakeRecord({.date = At(2024, 1, 6, 9, 12),
                  .odometer = 23150,
                  .volume = 42.15,
                  .fuelType = 1,
                  .amount = 321.18,
                  .full = 1,
                  .station = Utf8ToCodePage("中石化"),
                  .notes = Utf8ToCodePage("路况：畅通, 好\r\n说\"快\"")}),
      MakeRecord({.date = At(2024, 1, 20, 8, 0),
                  .odometer = 23588,
                  .volume = 20.0,
                  .fuelType = 0,
                  .amount = 154.2,
                  .full = 0,
                  .station = Utf8ToCodePage("Shell")}),
      MakeRecord({.date = At(2024, 2, 3, 10, 5),
                  .odometer = 23960,
                  .volume = 0.0,
                  .fuelType = 2,
                  .amount = 0.0,
                  .full = 1}),
  };
  log.Recalculate();

  // The derived columns can be checked by hand. The trips are 23588 - 23150 = 438 and 23960 -
  // 23588 = 372. From the first full record to the next full one are 810 km on 20.00 + 0.00
  // litres, which is 2.47 per 100 km, shown in both rows of that stretch. 321.18 / 42.15 gives the
  // price 7.62. The notes hold a comma, a line break and quotes, so the field is quoted and its
  // quotes doubled.
  const std::string expected =
      "\xEF\xBB\xBF"
      "日期,里程表读数,行驶里程,加油量,燃油类型,单价,金额,加满,油耗估算,加油站,备注\r\n"
      "2024-01-06 09:12:00,23150,,42.15,93#无铅汽油,7.62,321.18,是,2.47,中石化,\"路况：畅通, "
      "好\r\n说\"\"快\"\"\"\r\n"
      "2024-01-20 08:00:00,23588,438,20.00,90#无铅汽油,7.71,154.20,否,2.47,Shell,\r\n"
      "2024-02-03 10:05:00,23960,372,0.00,97#无铅汽油,,0.00,是,,,\r\n";
  EXPECT_EQ(BuildCsv(log.m_records), expected);
}

TEST(CsvExport, EmptyLogIsTheHeaderAlone) {
  EXPECT_EQ(BuildCsv({}),
            "\xEF\xBB\xBF日期,里程表读数,行驶里程,加油量,燃油类型,单价,金额,加满,油耗估算,加油站,备注\r\n");
}

// The log's own bytes come back: export, then import into an empty folder.
TEST(CsvExport, ExportThenImportIntoAnEmptyFolderGivesTheSameLogBytes) {
  ScopedTimeZone tz("Asia/Shanghai");
  std::string csv;
  std::string logBytes;
  {
    // The inner scope ends before the import, so the first folder and its log are gone by then and
    // just the two strings carry over.
    TempDir dir;
    ScopedStartDir dirStart(dir.str());
    WriteFile(dir / "zav.dat", ReadFile(test::TestDataDir() + "/sample/zav.dat"));
    FuelLogData log;
    log.LoadLog();
    // With an empty or tiny sample the comparison at the end would prove little.
    ASSERT_GT(log.m_records.size(), 5u);
    log.Recalculate();
    // Saved once before its bytes are taken: the comparison is between two logs written by
    // SaveLog, so a sample laid out differently would not matter.
    log.SaveLog();  // the log as this program writes it
    logBytes = ReadFile(dir / "zav.dat");
    std::string reason;
    ASSERT_TRUE(ExportCsv(log.m_records, dir / "out.csv", reason)) << reason;
    csv = ReadFile(dir / "out.csv");
  }
  TempDir empty;
  ScopedStartDir emptyStart(empty.str());
  FuelLogData log;
  // The log has not been loaded and is empty, so no row of the file can count as a duplicate and
  // the preview must offer them all.
  ImportPreview preview = MakeImportPreview(log.m_records, ReadImportBytes(csv));
  EXPECT_TRUE(preview.problems.empty());
  EXPECT_EQ(preview.alreadyInLog, 0);
  RecordChange change = Insertion(std::move(preview.toAdd));
  ApplyChange(log.m_records, change);
  log.Recalculate();
  // Saves into the current start folder, which is now the empty one.
  log.SaveLog();
  EXPECT_EQ(ReadFile(empty / "zav.dat"), logBytes);
}

TEST(CsvExport, ReplacesAWholeFileOrLeavesItAlone) {
  TempDir dir;
  ScopedStartDir dirStart(dir.str());
  // The date is 2024-01-06 01:12 UTC. No time zone is set, as the file is compared with BuildCsv
  // run in the same process and not with fixed text.
  const CRecordArray records{MakeRecord(
      {.date = 1704503520, .odometer = 100, .volume = 10, .fuelType = 1, .amount = 70, .full = 1})};
  std::string reason;

  WriteFile(dir / "old.csv", "old");
  ASSERT_TRUE(ExportCsv(records, dir / "old.csv", reason)) << reason;
  EXPECT_EQ(ReadFile(dir / "old.csv"), BuildCsv(records));

  // A folder in the file's place, and a folder that does not exist: a reason, nothing left behind.
  std::filesystem::create_directory(dir / "taken.csv");
  EXPECT_FALSE(ExportCsv(records, dir / "taken.csv", reason));
  EXPECT_FALSE(reason.empty());
  // Cleared so that the next check shows the second failure giving a reason of its own.
  reason.clear();
  EXPECT_FALSE(ExportCsv(records, dir / "missing/out.csv", reason));
  EXPECT_FALSE(reason.empty());
  // Counts what is left in the folder: a temporary file from one of the failed exports, or a
  // "missing" folder made on the way, would raise the number above 2.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2);  // old.csv and the folder
}

}  // namespace
}  // namespace kelvo
