// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving must never cost the user the log they already have.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "log/fuel_log_data.h"
#include "platform/start_dir.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

using test::InChild;
using test::kCannotDropRights;

const std::string kTwoRecordLog =
    "100\t1000\t30.00\t1\t200.00\t1\told\t\r\n200\t1500\t35.00\t1\t230.00\t1\t\t\r\n";

class LogSaveMends : public ::testing::Test {
 protected:
  void SetUp() override { chmod(m_dir.c_str(), 0755); }  // a child without privileges must reach it

  std::string LogPath() const { return m_dir + "/zav.dat"; }
  void WriteLog(const std::string& bytes, mode_t mode = 0644) const {
    std::ofstream(LogPath(), std::ios::binary) << bytes;
    chmod(LogPath().c_str(), mode);
  }
  std::string ReadLog() const { return test::ReadFile(LogPath()); }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(m_dir)) names.insert(e.path().filename().string());
    return names;
  }

  test::TempDir m_tmp{"kelvo-mend"};
  const std::string m_dir = m_tmp.str();
  test::ScopedStartDir m_startDir{m_dir};
};

// Loads the log, adds a record with a long station, saves; 0 when the load saw the old records.
int LoadAddSave() {
  FuelLogData d;
  d.LoadLog();
  RefuelRecord r;
  r.m_date = 300;
  r.m_station.assign(64 * 1024, 'x');
  d.InsertRecord(r);
  d.SaveLog();
  return d.m_records.size() == 3 ? 0 : 1;
}

TEST_F(LogSaveMends, ReadOnlyDirectoryLeavesOldLogWhole) {
  WriteLog(kTwoRecordLog);
  chmod(m_dir.c_str(), 0555);
  if (geteuid() == 0 || access(m_dir.c_str(), W_OK) != 0) {
    int rc = InChild(LoadAddSave, true);
    if (rc == kCannotDropRights) GTEST_SKIP() << "cannot drop root rights";
    EXPECT_EQ(rc, 0);
  } else {
    GTEST_SKIP() << "this user can write a read-only directory";
  }
  EXPECT_EQ(ReadLog(), kTwoRecordLog);
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, FullDiskLeavesOldLogWholeAndNoNewFile) {
  WriteLog(kTwoRecordLog);
  int rc = InChild(
      [] {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        rlimit lim{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 2;
        return LoadAddSave();
      },
      false);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(ReadLog(), kTwoRecordLog);
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, LogReplacedByDirectoryIsLeftAlone) {
  WriteLog(kTwoRecordLog);
  FuelLogData d;
  d.LoadLog();
  ASSERT_EQ(d.m_records.size(), 2u);
  fs::remove(LogPath());
  fs::create_directory(LogPath());
  std::ofstream(LogPath() + "/keep") << "keep";
  d.SaveLog();
  EXPECT_TRUE(fs::is_directory(LogPath()));
  EXPECT_TRUE(fs::exists(LogPath() + "/keep"));
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, DirectoryInPlaceOfLogIsUnreadableAndNotWritten) {
  fs::create_directory(LogPath());
  FuelLogData d;
  d.LoadLog();
  EXPECT_TRUE(d.LogUnreadable());
  d.SaveLog();
  EXPECT_TRUE(fs::is_directory(LogPath()));
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, LogWithoutReadPermissionIsNotOverwritten) {
  WriteLog(kTwoRecordLog, 0200);
  chmod(m_dir.c_str(), 0777);  // the save itself would be allowed
  int rc = InChild(
      [] {
        FuelLogData d;
        d.LoadLog();
        if (!d.LogUnreadable() || !d.m_records.empty()) return 1;
        d.InsertRecord(RefuelRecord());
        d.SaveLog();
        return 0;
      },
      true);
  if (rc == kCannotDropRights) GTEST_SKIP() << "cannot drop root rights";
  if (geteuid() != 0 && access(LogPath().c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads any file";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(ReadLog(), kTwoRecordLog);
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, SaveKeepsTheLogsPermissions) {
  for (mode_t mode : {0600, 0640, 0444}) {
    WriteLog(kTwoRecordLog, mode);
    FuelLogData d;
    d.LoadLog();
    d.m_records.pop_back();
    d.SaveLog();
    struct stat st {};
    ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(ReadLog(), "100\t1000\t30.00\t1\t200.00\t1\told\t\r\n");
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"zav.dat"});
}

TEST_F(LogSaveMends, NewLogFollowsTheUmask) {
  mode_t old = umask(027);
  FuelLogData d;
  d.SaveLog();
  umask(old);
  struct stat st {};
  ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace kelvo
