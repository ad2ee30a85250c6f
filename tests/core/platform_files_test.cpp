// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX pieces under the log: the folder lock, the signal pipe, and
// reading a descriptor to its end under a cap.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/dir_lock.h"
#include "platform/fd_io.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "platform/signal_pipe.h"
#include "platform/unique_fd.h"
#include "platform/whole_file.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

TEST(DirLock, OneHolderPerFolderUntilItEndsOrDies) {
  test::TempDir a, b;
  {
    DirLock first(a.str());
    ASSERT_EQ(first.GetState(), DirLock::State::Held);
    EXPECT_EQ(DirLock(a.str()).GetState(), DirLock::State::Busy);
    EXPECT_EQ(DirLock(b.str()).GetState(), DirLock::State::Held);  // another folder is free
  }
  EXPECT_EQ(DirLock(a.str()).GetState(), DirLock::State::Held);
  EXPECT_EQ(fs::is_empty(a.str()), true);  // no lock file

  // A holder that is killed leaves no stale lock.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    DirLock held(a.str());
    char c = held.GetState() == DirLock::State::Held ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(DirLock(a.str()).GetState(), DirLock::State::Busy);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(DirLock(a.str()).GetState(), DirLock::State::Held);

  EXPECT_EQ(DirLock(a.str() + "/missing").GetState(), DirLock::State::Unsupported);
}

TEST(FileLock, OneHolderPerLockFileAndNoLinkFollowed) {
  test::TempDir dir;
  const std::string one = dir.str() + "/one.lock", two = dir.str() + "/two.lock";
  {
    FileLock first(one);
    ASSERT_EQ(first.GetState(), FileLock::State::Held);
    EXPECT_EQ(FileLock(one).GetState(), FileLock::State::Busy);
    EXPECT_EQ(FileLock(two).GetState(), FileLock::State::Held);
  }
  EXPECT_EQ(FileLock(one).GetState(), FileLock::State::Held);
  struct stat st {};
  ASSERT_EQ(stat(one.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A link planted in the lock file's place is not opened.
  fs::create_symlink(dir.str() + "/elsewhere", dir.str() + "/planted.lock");
  EXPECT_EQ(FileLock(dir.str() + "/planted.lock").GetState(), FileLock::State::Unsupported);
  EXPECT_FALSE(fs::exists(dir.str() + "/elsewhere"));
}

// The whole-file writer replaces a file as the log's save does: through a
// link to the file it points to, keeping its mode.
// A sync client puts its own version of a file in place while ours is being
// written: replaced over what the caller expected, ours would silently undo
// the other version; it must stay, whole, and the replace say so.
TEST(FileReplace, AnExpectedFileReplacedMeanwhileStaysInPlace) {
  struct Case {
    const char* name;
    bool existsBefore;
    const char* meanwhile;  // what the other program leaves in the file's place; null: nothing
    bool gone;              // the other program removes the file instead
    bool replaced;          // ours ends in place
  };
  const Case cases[] = {
      {"unchanged", true, nullptr, false, true},
      {"replaced by another version", true, "theirs\n", false, false},
      {"created where there was none", false, "theirs\n", false, false},
      {"removed meanwhile", true, nullptr, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir("kelvo-replace");
    const std::string file = (dir / "zav.dat").string();
    if (c.existsBefore) {
      ASSERT_TRUE(test::WriteFile(file, "before\n"));
    }
    const FileIdentity expected = IdentityOf(file);
    ReplaceOptions options;
    options.expected = &expected;
    const ReplaceResult result = ReplaceFile(file, [&](int fd, ContentHasher*) -> off_t {
      if (c.meanwhile != nullptr) {  // a new file renamed over it, as Syncthing writes
        EXPECT_TRUE(test::WriteFile((dir / "other").string(), c.meanwhile));
        EXPECT_EQ(::rename((dir / "other").c_str(), file.c_str()), 0);
      }
      if (c.gone) {
        EXPECT_EQ(::unlink(file.c_str()), 0);
      }
      return write(fd, "ours\n", 5);
    }, options);
    EXPECT_EQ(result.Ok(), c.replaced);
    EXPECT_EQ(result.step, c.replaced ? ReplaceStep::kNone : ReplaceStep::kReplacedMeanwhile);
    EXPECT_EQ(test::ReadFile(file), c.replaced ? "ours\n" : c.meanwhile);
    // Nothing left beside it: neither our new file nor the one swapped out.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1u);
  }
}

TEST(WholeFile, WritesThroughALinkAndKeepsTheMode) {
  test::TempDir dir;
  const std::string target = dir.str() + "/target.csv", link = dir.str() + "/export.csv";
  {
    UniqueFd fd(open(target.c_str(), O_WRONLY | O_CREAT, 0600));
    ASSERT_TRUE(fd.Valid());
    ASSERT_TRUE(WriteAll(fd.Get(), std::string("old")));
  }
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  fs::create_symlink("target.csv", link);
  std::string reason;
  ASSERT_TRUE(WriteFileAtomically(link, "new", reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(link));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(target, bytes, reason));
  EXPECT_EQ(bytes, "new");
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(SignalPipe, TerminationSignalsArriveAsBytes) {
  // In a child: the handlers stay out of this test program.
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = InstallTerminationSignalPipe();
    if (fd < 0 || InstallTerminationSignalPipe() != fd) _exit(1);
    if (DrainSignalPipe(fd) != 0) _exit(2);
    for (int signo : {SIGTERM, SIGHUP, SIGINT}) {
      raise(signo);  // the process lives on
      if (DrainSignalPipe(fd) != signo) _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FdIo, ReadAllStopsAtItsCapAndWriteAllWritesEverything) {
  test::TempDir dir;
  const std::string path = dir.str() + "/f";
  const std::string bytes(300000, 'k');
  {
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT, 0600));
    ASSERT_TRUE(WriteAll(fd.Get(), bytes));
    EXPECT_TRUE(fd.Close());
  }
  for (size_t cap : {bytes.size(), bytes.size() + 1, size_t{1} << 30}) {
    UniqueFd fd(open(path.c_str(), O_RDONLY));
    std::string out = "head";
    EXPECT_TRUE(ReadAll(fd.Get(), out, cap + 4));
    EXPECT_EQ(out, "head" + bytes);
  }
  // A pipe has no size to make room for: it is read a step at a time.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    EXPECT_TRUE(WriteAll(ends[1], bytes));
    close(ends[1]);
  });
  std::string piped;
  EXPECT_TRUE(ReadAll(ends[0], piped, size_t{1} << 30));
  writer.join();
  close(ends[0]);
  EXPECT_EQ(piped, bytes);
  UniqueFd fd(open(path.c_str(), O_RDONLY));
  std::string out;
  errno = 0;
  EXPECT_FALSE(ReadAll(fd.Get(), out, bytes.size() - 1));
  EXPECT_EQ(errno, EFBIG);
}

// A file over the limit is refused from its size alone, before any of it is
// read (a sparse file stands for a large one).
TEST(WholeFile, ReadWholeFileRefusesAFileOverItsLimit) {
  test::TempDir dir;
  const std::string path = dir.str() + "/f";
  std::string bytes;
  std::string reason;
  struct Case {
    std::uintmax_t size;
    bool readable;
  };
  for (const auto& [size, readable] :
       {Case{0, true}, Case{100, true}, Case{101, false}, Case{1ull << 33, false}}) {
    {
      UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
      ASSERT_EQ(ftruncate(fd.Get(), static_cast<off_t>(size)), 0);
    }
    bytes = "old";
    reason.clear();
    EXPECT_EQ(ReadWholeFile(path, bytes, reason, 100), readable) << size;
    if (readable) {
      EXPECT_EQ(bytes, std::string(size, '\0'));
    } else {
      EXPECT_EQ(reason, FileErrorReason(EFBIG));
    }
  }
}

}  // namespace
}  // namespace kelvo
