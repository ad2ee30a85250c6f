// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the log under faults: a full disk, a read-only folder, a folder in
// the log's place, and a process killed at random moments while it saves.
// After every fault the log must load to exactly the old or the new records.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "../../benchmarks/log_generator.h"
#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "platform/start_dir.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace kelvo;
namespace fs = std::filesystem;

namespace {

// A folder others may enter (a child that drops its rights must reach it).
class OpenTempDir : public test::TempDir {
 public:
  OpenTempDir() : test::TempDir("kelvo-fault") { chmod(str().c_str(), 0755); }
  std::string path() const { return str(); }
  std::string log() const { return str() + "/" + kLogFileName; }
};

CRecordArray LoadFrom(const std::string& dir) {
  g_startDir = dir;
  FuelLogData data;
  data.LoadLog();
  return data.m_records;
}

void SaveTo(const std::string& dir, const CRecordArray& records) {
  g_startDir = dir;
  FuelLogData data;
  data.m_records = records;
  data.SaveLog();
}

// The records as a save and a load leave them (two decimals, date order).
CRecordArray RoundTrip(const CRecordArray& records) {
  OpenTempDir scratch;
  SaveTo(scratch.path(), records);
  return LoadFrom(scratch.path());
}

// The old log and a different new one to save over it.
struct TwoLogs {
  CRecordArray oldRecords = RoundTrip(bench::GenerateLog(300, 11));
  // Several blocks of the save, so that its second thread takes part.
  CRecordArray newRecords = RoundTrip(bench::GenerateLog(5000, 12));
};

}  // namespace

TEST(LogFaults, FullDiskKeepsTheOldLogWhole) {
  const TwoLogs logs;
  // Limits that stop the new file before its first byte, inside its first
  // write, and part-way through.
  for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{60000}}) {
    SCOPED_TRACE("file size limit " + std::to_string(limit));
    OpenTempDir dir;
    SaveTo(dir.path(), logs.oldRecords);
    const std::string before = test::ReadFile(dir.log());

    const int rc = test::InChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      rlimit lim{limit, limit};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(3);
      SaveTo(dir.path(), logs.newRecords);
      return 0;
    });
    ASSERT_EQ(rc, 0);

    EXPECT_EQ(test::ReadFile(dir.log()), before);
    EXPECT_EQ(LoadFrom(dir.path()), logs.oldRecords);
    EXPECT_EQ(test::Entries(dir.path()), std::set<std::string>{kLogFileName}) << "a temporary file was left";
  }
}

TEST(LogFaults, ReadOnlyFolderKeepsTheOldLog) {
  const TwoLogs logs;
  OpenTempDir dir;
  SaveTo(dir.path(), logs.oldRecords);
  const std::string before = test::ReadFile(dir.log());
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);

  const int rc = test::InChild([&] {
    // Root writes through any mode bits: save as nobody instead.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    SaveTo(dir.path(), logs.newRecords);
    return 0;
  });
  ASSERT_EQ(rc, 0);

  EXPECT_EQ(test::ReadFile(dir.log()), before);
  EXPECT_EQ(LoadFrom(dir.path()), logs.oldRecords);
  EXPECT_EQ(test::Entries(dir.path()), std::set<std::string>{kLogFileName});
}

TEST(LogFaults, FolderInTheLogsPlaceIsLeftAlone) {
  const TwoLogs logs;
  for (bool withContent : {false, true}) {
    SCOPED_TRACE(withContent ? "folder with a file" : "empty folder");
    OpenTempDir dir;
    ASSERT_TRUE(fs::create_directory(dir.log()));
    if (withContent) std::ofstream(dir.log() + "/keep.txt") << "keep";

    // As the program runs it: load (nothing readable), then save at close.
    g_startDir = dir.path();
    FuelLogData data;
    data.LoadLog();
    EXPECT_TRUE(data.m_records.empty());
    data.m_records = logs.newRecords;
    data.SaveLog();
    // And a save that never loaded.
    SaveTo(dir.path(), logs.newRecords);

    EXPECT_TRUE(fs::is_directory(dir.log()));
    EXPECT_EQ(test::Entries(dir.path()), std::set<std::string>{kLogFileName});
    if (withContent) {
      EXPECT_EQ(test::ReadFile(dir.log() + "/keep.txt"), "keep");
    }
  }
}

// A child saves a 100,000-record log over and over, alternating two record
// sets, and reports each finished save through a pipe. It is killed at seeded
// random moments: half the rounds count from the start, half from its first
// finished save, so kills land before, inside and between saves however fast
// the machine's disk is. Every kill must leave one of the two logs whole,
// byte for byte (so it loads to exactly those records).
TEST(LogFaults, KilledWhileSavingLeavesOldOrNewLog) {
  constexpr int kRecords = 100000;
  constexpr int kKills = 60;
  OpenTempDir dir;
  g_startDir = dir.path();
  FuelLogData data[2];
  data[0].m_records = bench::GenerateLog(kRecords, 21);
  data[1].m_records = bench::GenerateLog(kRecords, 22);

  std::string bytes[2];
  data[1].SaveLog();
  bytes[1] = test::ReadFile(dir.log());
  data[0].SaveLog();
  bytes[0] = test::ReadFile(dir.log());
  // A clean save adds nothing beside the log.
  ASSERT_EQ(test::Entries(dir.path()), std::set<std::string>{kLogFileName});
  ASSERT_NE(bytes[0], bytes[1]);
  // The kill moments scale with a save as the child repeats it. The first
  // save over an existing log also made the day's copy of it, several times
  // as long: timed on that, the child saved some seven times a round.
  data[1].SaveLog();
  const auto started = std::chrono::steady_clock::now();
  data[0].SaveLog();
  const auto saveTime = std::chrono::steady_clock::now() - started;
  const long long maxDelayUs =
      std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 2 + 1;

  std::mt19937 rng(20261217);
  int onDisk = 0;  // which log the file holds
  int changed = 0, killedMidSave = 0, killedAfterASave = 0;
  for (int round = 0; round < kKills; ++round) {
    const size_t entriesBefore = test::Entries(dir.path()).size();
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(finished[0]);
      // Start with the log that is not on disk, so that every save changes it.
      for (int next = 1 - onDisk;; next = 1 - next) {
        data[next].SaveLog();
        if (write(finished[1], "s", 1) != 1) _exit(1);
      }
    }
    close(finished[1]);
    const bool afterFirstSave = round % 2 == 1;
    char tick;
    if (afterFirstSave) {
      ASSERT_EQ(read(finished[0], &tick, 1), 1);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long long>(0, maxDelayUs)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    int saves = afterFirstSave ? 1 : 0;
    while (read(finished[0], &tick, 1) == 1) ++saves;
    close(finished[0]);

    const std::string now = test::ReadFile(dir.log());
    const int holds = now == bytes[0] ? 0 : now == bytes[1] ? 1 : -1;
    ASSERT_NE(holds, -1) << "after kill " << round << " the log has " << now.size()
                         << " bytes and is neither the old nor the new log";
    changed += holds != onDisk;
    onDisk = holds;
    if (saves > 0) ++killedAfterASave;
    if (test::Entries(dir.path()).size() > entriesBefore) ++killedMidSave;
  }
  // The moments must have spread over the saves, or the test proved little.
  EXPECT_GE(killedAfterASave, kKills / 2);
  EXPECT_GT(killedMidSave, 0);
  std::printf("%d kills: %d after a finished save, %d mid-save; the log changed %d times\n", kKills,
              killedAfterASave, killedMidSave, changed);

  // A clean save after all that leaves no temporary file of its own, and the
  // log loads to exactly the saved records.
  const std::set<std::string> before = test::Entries(dir.path());
  data[0].SaveLog();
  EXPECT_EQ(test::Entries(dir.path()), before);
  EXPECT_EQ(LoadFrom(dir.path()), RoundTrip(data[0].m_records));
}
