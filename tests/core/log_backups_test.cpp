// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The safety nets beside the log: a copy of it for each day it is saved (the
// last 14 kept), its lines that cannot be read kept byte for byte in a side
// file, and a killed save's complete new file restored when the log is gone.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "log/fuel_log_data.h"
#include "log/log_backups.h"
#include "log/log_file.h"
#include "log/log_leftovers.h"
#include "log/log_unread.h"
#include "platform/codepage.h"
#include "platform/directories.h"
#include "platform/start_dir.h"
#include "support/files.h"
#include "support/fixed_clock.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/moments.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using test::kDay;
using test::ModeOf;

constexpr std::int64_t k2026_12_01 = 1796083200;  // 00:00 UTC
const std::string kLine1 = "100\t1000\t30.00\t1\t200.00\t1\tA\t\r\n";
const std::string kLine2 = "200\t1300\t20.00\t1\t150.00\t0\tB\tnote\r\n";

class LogBackups : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(m_dir); }
  fs::path Log() const { return m_dir / kLogFileName; }
  std::string RealLog() const { return fs::canonical(m_dir).string() + "/" + kLogFileName; }
  fs::path Backups() const { return LogBackupFolder(RealLog()); }

  test::TempDir m_tmp{"kelvo-backups"};
  const fs::path m_dir = m_tmp / "car";
  const test::ScopedEnv m_state{"XDG_STATE_HOME", (m_tmp / "state").string()};
  const test::ScopedTimeZone m_utc{"UTC"};
  const test::ScopedStartDir m_startDir{m_dir.string()};
};

TEST_F(LogBackups, TheBackupFolderIsPrivateAndNamedAfterTheLogsFolder) {
  const std::string folder = LogBackupFolder(RealLog());
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  const fs::path path(folder.substr(0, folder.size() - 1));
  EXPECT_EQ(path.parent_path(), m_tmp / "state" / "kelvo" / "backups");
  EXPECT_TRUE(path.filename().string().starts_with("car-"));
  EXPECT_EQ(path.filename().string().size(), 4u + 8u);
  EXPECT_EQ(ModeOf(path), 0700u);
  EXPECT_EQ(ModeOf(m_tmp / "state" / "kelvo"), 0700u);
  // Another folder of the same name elsewhere has a folder of its own.
  fs::create_directories(m_tmp / "other" / "car");
  EXPECT_NE(LogBackupFolder(fs::canonical(m_tmp / "other" / "car").string() + "/zav.dat"), folder);
}

TEST_F(LogBackups, TheFirstSaveOfEachDayCopiesTheLogAsItWasAndTheLast14AreKept) {
  ASSERT_TRUE(test::WriteFile(Log(), kLine1));
  FuelLogData d;
  d.LoadLog();
  std::set<std::string> expected;
  for (int day = 1; day <= 20; ++day) {
    SCOPED_TRACE(day);
    const std::string before = test::ReadFile(Log());
    {
      const test::FixedClock clock(k2026_12_01 + (day - 1) * kDay + 3600);
      d.InsertRecord(test::MakeRecord({.date = 1000 + day}));
      ASSERT_TRUE(d.SaveLog());
      // A second save that day copies nothing more.
      const std::string first = test::ReadFile(Log());
      d.InsertRecord(test::MakeRecord({.date = 2000 + day}));
      ASSERT_TRUE(d.SaveLog());
      const std::string name =
          "zav-2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ".dat";
      EXPECT_EQ(test::ReadFile(Backups() / name), before);
      EXPECT_EQ(ModeOf(Backups() / name), 0600u);
      expected.insert(name);
      if (expected.size() > 14) expected.erase(expected.begin());
      EXPECT_NE(first, test::ReadFile(Log()));
    }
    EXPECT_EQ(Entries(Backups()), expected);
  }
  // A later run on a day already copied leaves that day's copy as it was.
  const test::FixedClock clock(k2026_12_01 + 19 * kDay + 7200);
  const std::string kept = test::ReadFile(Backups() / "zav-2026-12-20.dat");
  FuelLogData again;
  again.LoadLog();
  again.InsertRecord(test::MakeRecord({.date = 5000}));
  ASSERT_TRUE(again.SaveLog());
  EXPECT_EQ(test::ReadFile(Backups() / "zav-2026-12-20.dat"), kept);
}

// A day's copy that cannot be made (here the state folder is a file) does not
// stop the save; it is told at the first such save of the day, and every
// save tries again until the copy is made.
TEST_F(LogBackups, AFailedDailyCopyIsToldOnceAndTriedAgainAtTheNextSave) {
  ASSERT_TRUE(test::WriteFile(Log(), kLine1));
  ASSERT_TRUE(test::WriteFile(m_tmp / "state", "not a folder"));
  const test::FixedClock clock(k2026_12_01 + 3600);
  FuelLogData d;
  d.LoadLog();
  d.InsertRecord(test::MakeRecord({.date = 1001}));
  ASSERT_TRUE(d.SaveLog());
  EXPECT_NE(d.DailyCopyNote().find(CP("未能保存今天的记录文件副本")), std::string::npos) << d.DailyCopyNote();
  d.InsertRecord(test::MakeRecord({.date = 1002}));
  ASSERT_TRUE(d.SaveLog());
  EXPECT_EQ(d.DailyCopyNote(), "");
  fs::remove(m_tmp / "state");
  const std::string before = test::ReadFile(Log());
  d.InsertRecord(test::MakeRecord({.date = 1003}));
  ASSERT_TRUE(d.SaveLog());
  EXPECT_EQ(d.DailyCopyNote(), "");
  EXPECT_EQ(test::ReadFile(Backups() / "zav-2026-12-01.dat"), before);
}

TEST_F(LogBackups, NoLogNoCopy) {
  const test::FixedClock clock(k2026_12_01);
  FuelLogData d;
  d.InsertRecord(test::MakeRecord({.date = 100}));
  ASSERT_TRUE(d.SaveLog());
  EXPECT_TRUE(Entries(Backups()).empty());
}

// Every line the loader drops or cannot read whole goes to the side file as
// it was, line end and all; lines read whole and blank lines do not.
TEST_F(LogBackups, UnreadLinesLandInTheSideFileByteForByte) {
  const std::string unread[] = {
      "100\t1000\t30.00\r\n",                                         // too few fields
      std::string("100\t1000\t30.00\t1\t200.00\t1\tA\0B\t\r\n", 33),  // bytes after a NUL
      "100\t1000x\t30.00\t1\t200.00\t1\tA\t\r\n",                     // a number with more after it
      "100\t1000\t30.0abc\t1\t200.00\t1\tA\t\r\n",
      "99999999999\t1000\t30.00\t1\t200.00\t1\tA\t\r\n",     // a date a 32-bit long cannot hold
      "100\t1000\t30.00\t1\t200.00\t2\tA\t\r\n",             // a flag that is neither 0 nor 1
      "100\t1000\t30.00\t1\t200.00\t1\tA\tnote\textra\r\n",  // a field after the eighth
      "\xD6\xD0\xCA\xAF\xBB\xAF\n",                          // a line of text, LF only
      "\t\t\t\t\tlast without a line end",
  };
  std::string log = kLine1 + "\r\n   \r\n" + kLine2 + "-5\t+7\t1e1\t-0\t.5\t0\t\t\r\n";
  std::string expected;
  for (const std::string& line : unread) {
    log += line;
    expected += line;
  }
  ASSERT_TRUE(test::WriteFile(Log(), log));
  chmod(Log().c_str(), 0640);
  FuelLogData d;
  d.LoadLog();
  EXPECT_FALSE(d.LogUnreadable());
  EXPECT_EQ(d.UnreadLineCount(), static_cast<int>(std::size(unread)));
  EXPECT_EQ(d.UnreadLines(), expected);

  const test::FixedClock clock(k2026_12_01 + 3723);
  const std::string side = WriteUnreadLines(RealLog(), d.UnreadLines());
  EXPECT_EQ(side, RealLog() + ".unread-20261201-010203");
  EXPECT_EQ(test::ReadFile(side), expected);
  EXPECT_EQ(ModeOf(side), 0640u);
  // A second start the same second does not overwrite the first side file.
  EXPECT_EQ(WriteUnreadLines(RealLog(), "x\r\n"), side + "-2");
  EXPECT_EQ(test::ReadFile(side), expected);

  const std::string text = UnreadLinesMessage(d.UnreadLineCount(), side);
  EXPECT_NE(text.find(side), std::string::npos);
  EXPECT_NE(text.find("9"), std::string::npos);
}

TEST_F(LogBackups, ALogReadWholeHasNoUnreadLines) {
  ASSERT_TRUE(test::WriteFile(Log(), kLine1 + kLine2 + "\r\n"));
  FuelLogData d;
  d.LoadLog();
  EXPECT_EQ(d.UnreadLineCount(), 0);
  EXPECT_TRUE(d.UnreadLines().empty());
}

TEST_F(LogBackups, UnreadLinesGoToTheBackupFolderWhenTheLogsFolderTakesNoNewFile) {
  ASSERT_TRUE(test::WriteFile(Log(), kLine1));
  // Run by "nobody" when the test runs as root, who may write any folder.
  chmod(m_tmp.str().c_str(), 0755);
  fs::create_directories(m_tmp / "state");
  chmod((m_tmp / "state").c_str(), 0777);
  chmod(m_dir.c_str(), 0555);
  const std::string real = RealLog();
  const pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(99);
    if (access(FolderOf(real).c_str(), W_OK) == 0) _exit(99);
    const std::string side = WriteUnreadLines(real, "bad\r\n");
    _exit(!side.empty() && side.starts_with(LogBackupFolder(real)) && test::ReadFile(side) == "bad\r\n" ? 0
                                                                                                        : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  chmod(m_dir.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 99) GTEST_SKIP() << "no user here is kept out of a folder";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});
}

// The log is missing: no leftover is removed, and the newest complete one
// takes the log's place.
TEST_F(LogBackups, AMissingLogIsRestoredFromTheNewestCompleteLeftover) {
  struct Leftover {
    const char* name;
    std::string bytes;
    int age;  // seconds before now
  };
  const Leftover leftovers[] = {
      {"zav.dat.new-000000000001", kLine1, 300},                         // complete, older
      {"zav.dat.new-000000000002", kLine1 + kLine2, 200},                // complete, newest complete
      {"zav.dat.new-000000000003", kLine1 + kLine2.substr(0, 20), 100},  // cut short: newer
      {"zav.dat.new-000000000004", "", 50},                              // empty
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Leftover& l : leftovers) {
    ASSERT_TRUE(test::WriteFile(m_dir / l.name, l.bytes));
    fs::last_write_time(m_dir / l.name, now - std::chrono::seconds(l.age));
  }
  RemoveSaveLeftovers(m_dir.string());  // the start folder's sweep: the log is missing
  EXPECT_EQ(Entries(m_dir).size(), 4u);

  const std::string restored = SweepLeftoversBeside(RealLog());
  EXPECT_EQ(restored, fs::canonical(m_dir).string() + "/zav.dat.new-000000000002");
  EXPECT_EQ(test::ReadFile(Log()), kLine1 + kLine2);
  EXPECT_EQ(Entries(m_dir), (std::set<std::string>{"zav.dat", "zav.dat.new-000000000001",
                                                   "zav.dat.new-000000000003", "zav.dat.new-000000000004"}));
  // Now that there is a log again, the rest are swept.
  EXPECT_TRUE(SweepLeftoversBeside(RealLog()).empty());
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});
}

TEST_F(LogBackups, NoCompleteLeftoverLeavesThemAllWhileTheLogIsMissing) {
  ASSERT_TRUE(test::WriteFile(m_dir / "zav.dat.new-00000000000a", kLine1.substr(0, 10)));
  EXPECT_TRUE(SweepLeftoversBeside(RealLog()).empty());
  EXPECT_FALSE(fs::exists(Log()));
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat.new-00000000000a"});
}

// A linked log's leftovers lie beside the file it links to, named after it.
TEST_F(LogBackups, LeftoversBesideALinkedLogsRealFileAreSwept) {
  fs::create_directories(m_tmp / "synced");
  ASSERT_TRUE(test::WriteFile(m_tmp / "synced" / "car.dat", kLine1));
  fs::create_symlink(m_tmp / "synced" / "car.dat", Log());
  ASSERT_TRUE(test::WriteFile(m_tmp / "synced" / "car.dat.new-0123456789ab", "half"));
  ASSERT_TRUE(test::WriteFile(m_tmp / "synced" / "zav.dat.new-0123456789ab", "another log's"));
  const std::string real = fs::canonical(m_tmp / "synced").string() + "/car.dat";
  EXPECT_TRUE(SweepLeftoversBeside(real).empty());
  EXPECT_EQ(Entries(m_tmp / "synced"), (std::set<std::string>{"car.dat", "zav.dat.new-0123456789ab"}));
}

}  // namespace
}  // namespace kelvo
