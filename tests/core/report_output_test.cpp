// Saving a report, the save name's extension, and the temporary report's name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "log/fuel_log_data.h"
#include "report/generate_report.h"
#include "report/report_file_name.h"
#include "report/temp_report.h"
#include "report_test_support.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

TEST(ReportSaveName, AppendsHtmlUnlessTheNameEndsInHtmlOrHtm) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"report", "report.html"},
      {"Report.HTML", "Report.HTML"},
      {"report.Htm", "report.Htm"},
      {"report.txt", "report.txt.html"},
      {"report.html ", "report.html .html"},
      {"dir.html/report", "dir.html/report.html"},
      {".htm", ".htm"},
      {"htm", "htm.html"},
      {"", ".html"},
      {"\xB1\xA8\xB8\xE6.HtMl", "\xB1\xA8\xB8\xE6.HtMl"},  // 报告.HtMl
  };
  for (const auto& c : cases) EXPECT_EQ(ReportSaveName(c.in), c.out) << c.in;
}

class SaveReportTest : public ::testing::Test {
 protected:
  SaveReportTest() { WriteFile(dir / "template1.html", "<p>${loop}${ind};${endloop}${odo}</p>"); }

  void Save(const std::string& name) { GenerateReport(data, 0, 1, name); }

  ScratchDir dir;
  ScopedStartDir start{dir.path()};
  MessageRecorder boxes;
  FuelLogData data;
  const std::string kReport = "<p>0" + Utf8ToCodePage("公里") + "</p>";
};

TEST_F(SaveReportTest, NewFileIsWrittenAndConfirmed) {
  const std::string name = (dir / "report").string();
  Save(name);
  EXPECT_EQ(ReadFile(name + ".html"), kReport);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "报告文件已成功保存到" + name + ".html！");
  EXPECT_EQ(boxes.messages[0].flags, unsigned{MB_OK});
}

TEST_F(SaveReportTest, ChineseNameIsAFileSystemNameAndCodePageText) {
  const std::string name = (dir / "报告").string();
  Save(Utf8ToCodePage(name));
  EXPECT_EQ(ReadFile(name + ".html"), kReport);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"报告文件已成功保存到" + name + ".html！"});
}

TEST_F(SaveReportTest, RelativeNameLandsInTheCurrentDirectory) {
  const fs::path old = fs::current_path();
  fs::create_directory(dir / "cwd");
  fs::current_path(dir / "cwd");
  Save("rel.htm");
  fs::current_path(old);
  EXPECT_EQ(ReadFile(dir / "cwd" / "rel.htm"), kReport);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"报告文件已成功保存到rel.htm！"});
}

TEST_F(SaveReportTest, ExistingFileIsOverwrittenOnlyAfterOk) {
  const std::string name = (dir / "old.html").string();
  const std::string question = "文件" + name + "已存在，是否覆盖？";
  WriteFile(name, "old content");

  boxes.answers = {IDCANCEL};
  Save(name);
  EXPECT_EQ(ReadFile(name), "old content");
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, question);
  EXPECT_EQ(boxes.messages[0].flags, unsigned{MB_OKCANCEL});

  boxes.messages.clear();
  boxes.answers = {IDOK};
  Save(name);
  EXPECT_EQ(ReadFile(name), kReport);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{question, "报告文件已成功保存到" + name + "！"}));
}

TEST_F(SaveReportTest, DirectoryNameAsksThenFailsTwice) {
  const std::string name = (dir / "folder.html").string();
  fs::create_directory(name);
  Save(name);
  ASSERT_EQ(boxes.messages.size(), 3u);
  EXPECT_EQ(boxes.messages[0].text, "文件" + name + "已存在，是否覆盖？");
  EXPECT_EQ(boxes.messages[1].text, "创建报告文件失败！请检查文件权限。");
  EXPECT_EQ(boxes.messages[1].flags, unsigned{MB_ICONERROR});
  EXPECT_EQ(boxes.messages[2].text, "报告文件保存失败！");
  EXPECT_EQ(boxes.messages[2].flags, unsigned{MB_OK});
  EXPECT_TRUE(fs::is_directory(name));
}

TEST_F(SaveReportTest, MissingTemplateShowsBothMessagesAndWritesNothing) {
  fs::remove(dir / "template1.html");
  const std::string name = (dir / "r.html").string();
  Save(name);
  EXPECT_FALSE(fs::exists(name));
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"读模板文件失败！", "报告文件保存失败！"}));
}

TEST_F(SaveReportTest, SegmentReportUsesTheSecondTemplate) {
  WriteFile(dir / "template2.html", "seg${loop}${endloop}${day}");
  const std::string name = (dir / "s.html").string();
  GenerateReport(data, 1, 2, name);
  EXPECT_EQ(ReadFile(name), "seg0" + Utf8ToCodePage("天"));
}

class TempReportTest : public ::testing::Test {
 protected:
  std::string Dir() const { return dir.path().string() + "/"; }
  std::string Name(int n) const { return Dir() + "DOROVIVOZ" + std::to_string(n) + ".htm"; }
  // Creates the next temporary report and returns its name.
  std::string Next() {
    std::string path;
    const int fd = CreateTempReport(Dir(), path);
    EXPECT_GE(fd, 0);
    if (fd >= 0) close(fd);
    return path;
  }

  ScratchDir dir;
  ScratchDir elsewhere;
};

TEST_F(TempReportTest, TakesTheFirstFreeNumberPastFilesDirectoriesAndLinks) {
  WriteFile(Name(0), "someone's file");
  fs::create_directory(Name(1));
  fs::create_symlink(elsewhere / "target", Name(2));  // dangling: would create the target
  WriteFile(elsewhere / "victim", "keep");
  fs::create_symlink(elsewhere / "victim", Name(3));

  EXPECT_EQ(Next(), Name(4));
  EXPECT_EQ(Next(), Name(5));
  EXPECT_EQ(ReadFile(Name(0)), "someone's file");
  EXPECT_FALSE(fs::exists(elsewhere / "target"));
  EXPECT_EQ(ReadFile(elsewhere / "victim"), "keep");
  EXPECT_EQ(fs::status(Name(4)).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  fs::remove(Name(0));
  EXPECT_EQ(Next(), Name(0));
}

TEST_F(TempReportTest, FailsWhenTheNameCannotBeCreated) {
  WriteFile(dir / "file", "");
  std::string path;
  EXPECT_EQ(CreateTempReport(Dir() + "file/", path), -1);
  EXPECT_EQ(CreateTempReport(Dir() + "missing/", path), -1);
  if (geteuid() != 0) {  // root writes anywhere
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(CreateTempReport(Dir(), path), -1);
  }
}

TEST(TempReportDir, TmpdirWhenItIsAWritableDirectoryElseTmp) {
  ScratchDir dir;
  WriteFile(dir / "file", "");
  const std::string d = dir.path().string();
  const struct {
    std::optional<std::string> tmpdir;
    std::string expected;
  } cases[] = {
      {d, d + "/"},  {d + "/", d + "/"},        {std::nullopt, "/tmp/"},
      {"", "/tmp/"}, {d + "/missing", "/tmp/"}, {d + "/file", "/tmp/"},
  };
  for (const auto& c : cases) {
    ScopedEnv env("TMPDIR", c.tmpdir);
    EXPECT_EQ(TempReportDir(), c.expected) << c.tmpdir.value_or("(unset)");
  }
}

}  // namespace
