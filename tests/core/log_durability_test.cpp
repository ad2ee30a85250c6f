// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a save is safe and private: the new file has the old log's mode from
// the moment it is made, a save killed part-way leaves nothing others may
// read, and the folder is synced after the rename (traced with strace in a
// process that saves).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "log/fuel_log_data.h"
#include "platform/file_replace.h"
#include "platform/start_dir.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::ModeOf;

const std::string kLog = "100\t1000\t30.00\t1\t200.00\t1\told\t\r\n";

// The umask for one scope.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : m_old(umask(mask)) {}
  ~ScopedUmask() { umask(m_old); }

 private:
  mode_t m_old;
};

TEST(LogDurability, TheNewFileHasTheOldModeFromItsFirstByte) {
  test::TempDir dir("kelvo-durable");
  const fs::path file = dir / "zav.dat";
  const ScopedUmask mask(022);  // would make 0644 of a plain create
  for (mode_t mode : {0600, 0640, 0604, 0400}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(test::WriteFile(file, kLog));
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    mode_t seen = 0;
    const ReplaceResult result = ReplaceFile(file.string(), [&](int fd, ContentHasher*) -> off_t {
      struct stat st {};
      if (fstat(fd, &st) != 0) return -1;
      seen = st.st_mode & 07777;  // before any byte is written
      return write(fd, "x", 1);
    });
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(seen, mode);
    EXPECT_EQ(ModeOf(file), mode);
  }
}

TEST(LogDurability, ANewLogIsPrivateInTheDataFolderAndFollowsTheUmaskElsewhere) {
  test::TempDir home("kelvo-durable");
  const test::ScopedEnv data("XDG_DATA_HOME", home.str());
  const ScopedUmask mask(022);
  const struct {
    fs::path folder;
    mode_t mode;
  } cases[] = {{home / "kelvo", 0600}, {home / "kelvo" / "car2", 0600}, {home / "elsewhere", 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    fs::create_directories(c.folder);
    const test::ScopedStartDir start(c.folder.string());
    FuelLogData d;
    d.InsertRecord(test::MakeRecord({.date = 100}));
    ASSERT_TRUE(d.SaveLog());
    EXPECT_EQ(ModeOf(c.folder / "zav.dat"), c.mode);
  }
}

TEST(LogDurability, ASaveKilledPartWayLeavesNothingOthersMayRead) {
  test::TempDir dir("kelvo-durable");
  const fs::path file = dir / "zav.dat";
  ASSERT_TRUE(test::WriteFile(file, kLog));
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    umask(0);  // the loosest umask: only the mode given at creation protects the file
    ReplaceFile(file.string(), [](int fd, ContentHasher*) -> off_t {
      (void)!write(fd, "half a log", 10);
      raise(SIGKILL);
      return -1;
    });
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(ModeOf(entry.path()) & 077, 0u);
    ++leftovers;
  }
  EXPECT_EQ(leftovers, 2);  // the log and the killed save's new file
  EXPECT_EQ(test::ReadFile(file), kLog);
}

// strace of a process that saves: after the rename of the new file over the
// log, the folder that holds it is synced.
TEST(LogDurability, TheFolderIsSyncedAfterTheRename) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  test::TempDir dir("kelvo-durable");
  ASSERT_TRUE(test::WriteFile(dir / "zav.dat", kLog));
  const fs::path trace = dir / "trace.txt";
  // kelvo_log_check loads the log and saves it into a fresh folder.
  // LeakSanitizer cannot work under ptrace: a sanitizer build's child runs without it.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -y -qq -o '" + trace.string() +
                              "' -e trace=rename,renameat,renameat2,fsync,fdatasync '" KELVO_LOG_CHECK "' '" +
                              dir.str() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = test::ReadFile(trace);
  // rename*("<folder>/zav.dat.new-...", "<folder>/zav.dat"), then fsync(<fd></folder>).
  std::smatch rename;
  ASSERT_TRUE(std::regex_search(
      text, rename,
      std::regex(R"re(rename\w*\(.*"([^"]*)/zav\.dat\.new-[0-9a-f]{12}", .*"[^"]*/zav\.dat"\) = 0)re")))
      << text;
  const std::string folder = rename[1];
  const std::string after = rename.suffix();
  EXPECT_NE(after.find("fsync("), std::string::npos) << text;
  EXPECT_TRUE(std::regex_search(
      after,
      std::regex("fsync\\(\\d+<" +
                 std::regex_replace(folder, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + ">\\) = 0")))
      << text;
}

// A file system that refuses chmod (as FAT and some network mounts do)
// still takes a save whose new file already has the log's mode: chmod is
// not called at all. Where the mode must be set, the refusal fails the save
// and leaves the log as it was. strace makes the kernel refuse, in a real
// process that saves.
TEST(LogDurability, RefusedChmodFailsOnlyTheSaveThatNeedsIt) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  struct Case {
    mode_t mode;
    bool saved;  // under umask 022 the new file is made with the log's mode & 0755
  };
  for (const Case c : {Case{0600, true}, Case{0640, true}, Case{0666, false}}) {
    SCOPED_TRACE(c.mode);
    test::TempDir dir("kelvo-chmod"), traces("kelvo-chmod-trace");
    const fs::path file = dir / "zav.dat";
    ASSERT_TRUE(test::WriteFile(file, kLog));
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    const fs::path trace = traces / "trace.txt";
    const std::string command = "umask 022; ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o '" + trace.string() +
                                "' -e trace=chmod,fchmod,fchmodat -e inject=chmod,fchmod,fchmodat:error=EPERM '"
                                KELVO_LOG_CHECK "' --resave '" + dir.str() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status) == 0, c.saved) << command;
    const std::string text = test::ReadFile(trace);
    EXPECT_EQ(text.find("chmod(") == std::string::npos, c.saved) << text;
    EXPECT_EQ(test::ReadFile(file), kLog);
    EXPECT_EQ(ModeOf(file), c.mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a new file was left beside the log";
  }
}

}  // namespace
}  // namespace kelvo
