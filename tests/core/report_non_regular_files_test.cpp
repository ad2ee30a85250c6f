// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Templates and report targets that are not regular files: a named pipe, a
// device, a socket or a directory is refused at once, never waited on, read
// or written. A hang would be the fault, so each case runs under an alarm.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "log/fuel_log_data.h"
#include "platform/regular_file.h"
#include "report/generate_report.h"
#include "report/report_vars.h"
#include "report/template_engine.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

using namespace kelvo;
using namespace kelvo::test;
namespace fs = std::filesystem;

namespace {

// Kills the test program if the scope does not end within a few seconds.
class Watchdog {
 public:
  Watchdog() { alarm(10); }
  ~Watchdog() { alarm(0); }
};

// What can stand in a file's place, made at path.
enum class Kind { kFifo, kDevice, kSocket, kDirectory };

const char* Name(Kind kind) {
  switch (kind) {
    case Kind::kFifo:
      return "named pipe";
    case Kind::kDevice:
      return "device (link to /dev/zero)";
    case Kind::kSocket:
      return "socket";
    case Kind::kDirectory:
      return "directory";
  }
  return "";
}

// Makes the thing; a socket stays bound while the returned descriptor is open.
int MakeNonRegular(Kind kind, const fs::path& path) {
  switch (kind) {
    case Kind::kFifo:
      EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
      return -1;
    case Kind::kDevice:
      fs::create_symlink("/dev/zero", path);  // reading it would never end
      return -1;
    case Kind::kSocket: {
      const int s = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      const std::string p = path.string();
      EXPECT_LT(p.size(), sizeof addr.sun_path);
      p.copy(addr.sun_path, sizeof addr.sun_path - 1);
      EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
      EXPECT_EQ(listen(s, 1), 0);
      return s;
    }
    case Kind::kDirectory:
      fs::create_directory(path);
      return -1;
  }
  return -1;
}

constexpr Kind kKinds[] = {Kind::kFifo, Kind::kDevice, Kind::kSocket, Kind::kDirectory};

class NonRegularFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedStartDir start{dir.path()};
  MessageBoxRecorder boxes;
  FuelLogData data;
};

TEST_F(NonRegularFileTest, TemplateThatIsNotARegularFileCannotBeRead) {
  const std::string out = (dir / "out.html").string();
  for (Kind kind : kKinds) {
    SCOPED_TRACE(Name(kind));
    boxes.Clear();
    const int keep = MakeNonRegular(kind, dir / "template1.html");
    WriteFile(out, "old");
    {
      Watchdog watchdog;
      EXPECT_FALSE(RenderTemplate(0, BuildReportVars(data, 0), out));
    }
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"读模板文件失败！"});
    EXPECT_EQ(ReadFile(out), "old");
    if (keep >= 0) close(keep);
    fs::remove(dir / "template1.html");
  }
}

// A pipe with a reader would take the report; a pipe without one would block
// a plain open. Either way nothing is written and the save fails as any
// target that cannot be created does.
TEST_F(NonRegularFileTest, SaveTargetThatIsNotARegularFileCannotBeCreated) {
  WriteFile(dir / "template1.html", "<p>${loop}${ind}${endloop}${odo}</p>");
  const std::string target = (dir / "r.html").string();
  const std::vector<std::string> expected{"文件" + target + "已存在，是否覆盖？",
                                          "创建报告文件失败！请检查文件权限。", "报告文件保存失败！"};
  for (Kind kind : kKinds) {
    SCOPED_TRACE(Name(kind));
    boxes.Clear();
    const int keep = MakeNonRegular(kind, target);
    {
      Watchdog watchdog;
      GenerateReport(data, 0, 1, target);
    }
    EXPECT_EQ(boxes.texts, expected);
    if (keep >= 0) close(keep);
    fs::remove(target);
  }

  // The pipe again, this time with a reader waiting on it.
  ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
  const int reader = open(target.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  boxes.Clear();
  {
    Watchdog watchdog;
    GenerateReport(data, 0, 1, target);
  }
  EXPECT_EQ(boxes.texts, expected);
  char byte;
  EXPECT_EQ(read(reader, &byte, 1), 0);  // the writer came and went without a byte
  close(reader);
}

TEST(RegularFile, RegularFilesOpenAndTruncateOnlyOnceChecked) {
  TempDir dir;
  const std::string path = (dir / "f").string();
  WriteFile(path, "content");

  int fd = OpenRegularFileForReading(path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);  // reads block again as usual
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  close(fd);
  EXPECT_EQ(ReadFile(path), "content");

  fd = CreateRegularFileForWriting(path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  close(fd);
  EXPECT_EQ(ReadFile(path), "");  // emptied

  const std::string fresh = (dir / "new").string();
  fd = CreateRegularFileForWriting(fresh);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(fs::is_regular_file(fresh));

  EXPECT_EQ(OpenRegularFileForReading((dir / "missing").string()), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(OpenRegularFileForReading(dir.path().string()), -1);
  EXPECT_EQ(errno, EINVAL);
}

}  // namespace
