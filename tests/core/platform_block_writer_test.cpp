// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Blocks formatted on two threads and written in order: what reaches the file
// is what one thread would have written, whatever fails along the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <string>

#include "platform/block_writer.h"
#include "platform/file_identity.h"
#include "platform/unique_fd.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace kelvo {
namespace {

using test::ReadFile;
using test::TempDir;

// Block i: its number and a length that varies, some blocks empty.
void NumberedBlock(std::size_t block, std::string& out) {
  const std::size_t length = block % 7 == 3 ? 0 : 1000 + block * 37 % 5000;
  out += '<' + std::to_string(block) + '>';
  out.append(length, static_cast<char>('a' + block % 26));
}

UniqueFd NewFile(const std::string& path) {
  return UniqueFd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
}

TEST(BlockWriter, WritesEveryBlockInOrderFromBothThreads) {
  TempDir dir;
  const std::string path = (dir / "out").string();
  std::atomic<int> byWorker[2] = {0, 0};
  const BlockFormatter format = [&](int worker, std::size_t block, std::string& out) {
    ++byWorker[worker];
    NumberedBlock(block, out);
  };
  const std::string expected = FormatBlocks(101, format);
  byWorker[0] = byWorker[1] = 0;

  UniqueFd fd = NewFile(path);
  ASSERT_TRUE(fd.Valid());
  ContentHasher hasher;
  EXPECT_EQ(WriteBlocks(fd.Get(), 101, format, &hasher), static_cast<off_t>(expected.size()));
  ASSERT_TRUE(fd.Close());
  EXPECT_EQ(ReadFile(path), expected);
  // Hashed as written, piece by piece, the file's bytes hash as they do whole.
  EXPECT_EQ(hasher.Hash(), ContentHash(expected));
  EXPECT_EQ(byWorker[0] + byWorker[1], 101);
  EXPECT_GT(byWorker[1], 0);  // the second thread did its share

  for (std::size_t count : {0u, 1u}) {
    UniqueFd small = NewFile(path + std::to_string(count));
    EXPECT_EQ(WriteBlocks(small.Get(), count, format), static_cast<off_t>(FormatBlocks(count, format).size()));
  }
}

TEST(BlockWriter, SecondThreadOutOfMemoryLeavesItsBlocksToTheFirst) {
  TempDir dir;
  const std::string path = (dir / "out").string();
  const BlockFormatter format = [](int worker, std::size_t block, std::string& out) {
    if (worker == 1 && block >= 9) throw std::bad_alloc();
    NumberedBlock(block, out);
  };
  UniqueFd fd = NewFile(path);
  ASSERT_TRUE(fd.Valid());
  const std::string expected = FormatBlocks(40, format);
  EXPECT_EQ(WriteBlocks(fd.Get(), 40, format), static_cast<off_t>(expected.size()));
  ASSERT_TRUE(fd.Close());
  EXPECT_EQ(ReadFile(path), expected);
}

// A full disk part-way: the write fails with the system's reason, and both
// helper threads are stopped (the child would otherwise hang or crash).
TEST(BlockWriter, FailedWriteStopsWithItsReason) {
  TempDir dir;
  const std::string path = (dir / "out").string();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{20000, 20000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    UniqueFd fd = NewFile(path);
    const off_t written = WriteBlocks(fd.Get(), 200, [](int, std::size_t block, std::string& out) {
      NumberedBlock(block, out);
    });
    _exit(written == -1 && errno == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kelvo
