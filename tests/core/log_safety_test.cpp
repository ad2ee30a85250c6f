// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where and how the log is written and read when the file system is not
// plain: a linked log, another owner, a folder where no new file can be made,
// leftovers of killed saves, files that are no regular files, a log too large
// for memory, and the reasons a failed save reports.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/log_error.h"
#include "log/log_leftovers.h"
#include "platform/start_dir.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using test::InChild;
using test::kCannotDropRights;
using test::kNobody;
using test::MakeRecord;

const std::string kOldLog = "100\t1000\t30.00\t1\t200.00\t1\told\t\r\n";
const std::string kNewLog = "100\t1000\t30.00\t1\t200.00\t1\told\t\r\n300\t1400\t0.00\t0\t0.00\t0\tnew\t\r\n";

class LogSafety : public ::testing::Test {
 protected:
  // Both folders open to others: a child without privileges must reach them.
  void SetUp() override {
    chmod(m_root.c_str(), 0755);
    fs::create_directory(m_dir);
    chmod(m_dir.c_str(), 0755);
    fs::create_directory(m_state);
    chmod(m_state.c_str(), 0777);
  }
  std::string Log() const { return m_dir + "/zav.dat"; }

  // Loads the log, adds the record "new" and saves; 0 when the save succeeded.
  static int LoadAddSave() {
    FuelLogData d;
    d.LoadLog();
    RefuelRecord r;
    r.m_date = 300;
    r.m_odometer = 1400;
    r.m_station = "new";
    d.InsertRecord(r);
    return d.SaveLog() ? 0 : 1;
  }

  test::TempDir m_tmp{"kelvo-safety"};
  const std::string m_root = m_tmp.str();
  const std::string m_dir = m_root + "/start";
  test::ScopedStartDir m_startDir{m_dir};
  // The backup folder's base, where a child without privileges may write.
  const std::string m_state = m_root + "/state";
  test::ScopedEnv m_stateEnv{"XDG_STATE_HOME", m_state};
};

// The copies an in-place save put aside in the backup folders under state.
std::vector<fs::path> InPlaceCopies(const std::string& state) {
  std::vector<fs::path> found;
  for (const auto& e : fs::recursive_directory_iterator(state))
    if (e.path().filename().string().starts_with("zav.dat.before-save-")) found.push_back(e.path());
  return found;
}

TEST_F(LogSafety, LinkedLogIsSavedThroughItsLink) {
  // An absolute link, a relative one, and a link to a link.
  fs::create_directory(m_root + "/synced");
  const std::string target = m_root + "/synced/car.dat";
  struct Case {
    const char* name;
    std::function<void()> link;
  } cases[] = {
      {"absolute", [&] { fs::create_symlink(target, Log()); }},
      {"relative", [&] { fs::create_symlink("../synced/car.dat", Log()); }},
      {"chain",
       [&] {
         fs::create_symlink(target, m_root + "/synced/middle");
         fs::create_symlink("../synced/middle", Log());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(target, kOldLog);
    chmod(target.c_str(), 0640);
    c.link();
    EXPECT_EQ(LoadAddSave(), 0);
    EXPECT_TRUE(fs::is_symlink(Log()));
    EXPECT_EQ(test::ReadFile(target), kNewLog);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});
    fs::remove(Log());
    fs::remove(m_root + "/synced/middle");
    EXPECT_EQ(Entries(m_root + "/synced"), std::set<std::string>{"car.dat"});
  }
}

TEST_F(LogSafety, DanglingLinkCreatesItsTargetAndLoopIsAnError) {
  fs::create_directory(m_root + "/synced");
  fs::create_symlink(m_root + "/synced/car.dat", Log());
  EXPECT_EQ(LoadAddSave(), 0);
  EXPECT_TRUE(fs::is_symlink(Log()));
  EXPECT_EQ(test::ReadFile(m_root + "/synced/car.dat"), "300\t1400\t0.00\t0\t0.00\t0\tnew\t\r\n");

  fs::remove(Log());
  fs::create_symlink("zav.dat", Log());  // points at itself
  FuelLogData d;
  EXPECT_FALSE(d.SaveLog());
  EXPECT_EQ(d.SaveError(), ELOOP);
  EXPECT_TRUE(fs::is_symlink(Log()));
}

TEST_F(LogSafety, SaveKeepsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  test::WriteFile(Log(), kOldLog);
  ASSERT_EQ(chown(Log().c_str(), kNobody, kNobody), 0);
  chmod(Log().c_str(), 0604);
  EXPECT_EQ(LoadAddSave(), 0);
  struct stat st {};
  ASSERT_EQ(stat(Log().c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(test::ReadFile(Log()), kNewLog);
}

// A folder this user may not create files in, holding a log they may write:
// the log is rewritten in place. Root writes anywhere, so the save runs as
// "nobody" in a folder of root's.
TEST_F(LogSafety, WritableLogInReadOnlyFolderIsSavedInPlace) {
  test::WriteFile(Log(), kOldLog + kOldLog + kOldLog);  // longer than the new log: cut to it
  chmod(Log().c_str(), 0666);
  struct stat before {};
  ASSERT_EQ(stat(Log().c_str(), &before), 0);
  chmod(m_dir.c_str(), 0555);
  if (geteuid() != 0 && access(m_dir.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes any folder";
  const int rc = InChild(
      [] {
        FuelLogData d;
        d.LoadLog();
        d.m_records.resize(1);
        d.InsertRecord(MakeRecord({.date = 300, .odometer = 1400, .station = "new"}));
        return d.SaveLog() ? 0 : 1;
      },
      true);
  if (rc == kCannotDropRights) GTEST_SKIP() << "cannot drop root rights";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(test::ReadFile(Log()), kNewLog);
  struct stat st {};
  ASSERT_EQ(stat(Log().c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, before.st_ino);
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});

  EXPECT_TRUE(InPlaceCopies(m_state).empty());  // needed only while the log was half written

  // A full disk part-way through: the old bytes are written back, and the
  // box names the copy put aside first, which holds them too.
  const std::string oldBytes = test::ReadFile(Log());
  const int full = InChild(
      [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{200, 200};  // room for the old log and its copy, not for the new one
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 2;
        FuelLogData d;
        d.LoadLog();
        d.m_records.resize(50);
        if (d.SaveLog() || d.SaveError() != EFBIG) return 1;
        return d.SaveNote().find("/zav.dat.before-save-") != std::string::npos ? 0 : 3;
      },
      true);
  EXPECT_EQ(full, 0);
  EXPECT_EQ(test::ReadFile(Log()), oldBytes);
  const std::vector<fs::path> copies = InPlaceCopies(m_state);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test::ReadFile(copies[0].string()), oldBytes);

  // No copy can be put aside: the log is not touched at all.
  fs::remove_all(m_state + "/kelvo");
  ASSERT_EQ(chmod(m_state.c_str(), 0555), 0);
  const int noCopy = InChild(
      [] {
        FuelLogData d;
        d.LoadLog();
        d.m_records.resize(50);
        return !d.SaveLog() && !d.SaveNote().empty() ? 0 : 1;
      },
      true);
  chmod(m_state.c_str(), 0777);
  EXPECT_EQ(noCopy, 0);
  EXPECT_EQ(test::ReadFile(Log()), oldBytes);
}

TEST_F(LogSafety, FailedSavesSayWhy) {
  test::WriteFile(Log(), kOldLog);
  // A full disk (file size limit).
  EXPECT_EQ(InChild(
                [] {
                  signal(SIGXFSZ, SIG_IGN);
                  rlimit lim{0, 0};
                  if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 2;
                  FuelLogData d;
                  d.LoadLog();
                  return !d.SaveLog() && d.SaveError() == EFBIG ? 0 : 1;
                },
                false),
            0);
  // A read-only folder and a log the user may not write.
  chmod(Log().c_str(), 0644);
  chmod(m_dir.c_str(), 0555);
  const int rc = InChild(
      [] {
        FuelLogData d;
        d.LoadLog();
        return !d.SaveLog() && d.SaveError() == EACCES ? 0 : 1;
      },
      true);
  if (rc != kCannotDropRights && (geteuid() == 0 || access(m_dir.c_str(), W_OK) != 0)) {
    EXPECT_EQ(rc, 0);
  }
  chmod(m_dir.c_str(), 0755);
  // A folder in the log's place.
  FuelLogData d;
  d.LoadLog();
  fs::remove(Log());
  fs::create_directory(Log());
  EXPECT_FALSE(d.SaveLog());
  EXPECT_EQ(d.SaveError(), kLogNotRegularFile);
  EXPECT_FALSE(LogErrorText(d.SaveError()).empty());
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});
  fs::remove(Log());
  EXPECT_TRUE(d.SaveLog());
  EXPECT_EQ(d.SaveError(), 0);
}

TEST_F(LogSafety, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
  const std::set<std::string> kept = {
      "zav.dat",
      "zav.dat.new-0123456789a",    // one digit short
      "zav.dat.new-0123456789abc",  // one too many
      "zav.dat.new-0123456789AB",   // not as a save names it
      "zav.dat.new-dir000000000",   // a folder
      "zav.dat.new-link00000000",   // a link
      "zav.dat.new-fifo00000000",   // a pipe
      "other.new-0123456789ab",
      "notes.txt",
  };
  for (const char* name :
       {"zav.dat", "zav.dat.new-0123456789a", "zav.dat.new-0123456789abc", "zav.dat.new-0123456789AB",
        "other.new-0123456789ab", "notes.txt", "zav.dat.new-0123456789ab", "zav.dat.new-ffffffffffff"})
    test::WriteFile(m_dir + "/" + name, "x");
  fs::create_directory(m_dir + "/zav.dat.new-dir000000000");
  fs::create_symlink(m_dir + "/notes.txt", m_dir + "/zav.dat.new-link00000000");
  ASSERT_EQ(mkfifo((m_dir + "/zav.dat.new-fifo00000000").c_str(), 0600), 0);
  std::set<std::string> expected = kept;
  if (geteuid() == 0) {
    // Another user's file of that name is not ours to remove.
    test::WriteFile(m_dir + "/zav.dat.new-aaaaaaaaaaaa", "x");
    ASSERT_EQ(chown((m_dir + "/zav.dat.new-aaaaaaaaaaaa").c_str(), kNobody, kNobody), 0);
    expected.insert("zav.dat.new-aaaaaaaaaaaa");
  }
  RemoveSaveLeftovers(m_dir);
  EXPECT_EQ(Entries(m_dir), expected);
  EXPECT_EQ(test::ReadFile(m_dir + "/notes.txt"), "x");
}

TEST_F(LogSafety, LogThatIsNoRegularFileIsNeitherReadNorWritten) {
  ASSERT_EQ(mkfifo(Log().c_str(), 0600), 0);  // a pipe no one writes: a blocking read would hang
  FuelLogData d;
  d.LoadLog();
  EXPECT_TRUE(d.LogUnreadable());
  EXPECT_EQ(d.LoadError(), kLogNotRegularFile);
  d.InsertRecord(RefuelRecord());
  EXPECT_FALSE(d.SaveLog());
  struct stat st {};
  ASSERT_EQ(lstat(Log().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(Entries(m_dir), std::set<std::string>{"zav.dat"});
}

// A log far larger than memory: a sparse file of 64 GiB without a line end,
// read by a child limited to 1 GiB of address space. It must end as a log
// that cannot be read, not as a crash, and the file is not written.
// gcc says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define KELVO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_UNDER_ASAN 1
#endif
#endif

TEST_F(LogSafety, LogTooLargeForMemoryIsUnreadableNotACrash) {
#if defined(KELVO_UNDER_ASAN)
  // AddressSanitizer reserves its shadow memory up front: no address-space
  // limit of 1 GiB leaves it room to start the child.
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#endif
  {
    const int fd = open(Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    if (ftruncate(fd, off_t{64} << 30) != 0) {
      close(fd);
      GTEST_SKIP() << "no sparse file of 64 GiB here";
    }
    close(fd);
  }
  const int rc = InChild(
      [] {
        rlimit lim{1u << 30, 1u << 30};
        if (setrlimit(RLIMIT_AS, &lim) != 0) return 2;
        FuelLogData d;
        d.LoadLog();
        if (!d.LogUnreadable() || d.LoadError() != ENOMEM) return 3;
        return d.SaveLog() ? 4 : 0;
      },
      false);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(fs::file_size(Log()), std::uintmax_t{64} << 30);
}

TEST_F(LogSafety, BareCrAtTheVeryEndStaysInTheLastField) {
  // A cut-off double-byte character before the CR keeps the CR from the trim.
  struct Case {
    const char* name;
    std::string bytes;
    std::string notes;
  } cases[] = {
      {"CR at the end of the file", "1\t2\t3\t1\t4\t1\ts\tn\x81\r", "n\x81\r"},
      {"CR LF at the end", "1\t2\t3\t1\t4\t1\ts\tn\x81\r\n", "n\x81"},
      {"CR LF then a last line with CR", "1\t2\t3\t1\t4\t1\ts\tn\x81\r\n1\t2\t3\t1\t4\t1\ts\tm\x81\r",
       "n\x81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Log(), c.bytes);
    FuelLogData d;
    d.LoadLog();
    ASSERT_FALSE(d.m_records.empty());
    EXPECT_EQ(d.m_records.front().m_notes, c.notes);
    if (d.m_records.size() == 2) {
      EXPECT_EQ(d.m_records[1].m_notes, "m\x81\r");
    }
  }
}

}  // namespace
}  // namespace kelvo
