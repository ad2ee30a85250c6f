// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Report command's work: build the sets, render, then save or browse.
#include "report/generate_report.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/regular_file.h"
#include "platform/window_text.h"
#include "report/browser_command.h"
#include "report/browser_launch.h"
#include "report/browser_lookup.h"
#include "report/report_file_name.h"
#include "report/report_vars.h"
#include "report/temp_report.h"
#include "report/template_engine.h"

namespace kelvo {
namespace {

// Names from the dialog are code-page text; the file system takes UTF-8.
std::string FileSystemPath(const std::string& name) { return CodePageToUtf8(name); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void SaveReport(int reportType, VarSetArray& sets, const std::string& fileName) {
  const std::string name = ReportSaveName(fileName);
  const std::string path = FileSystemPath(name);
  if (Exists(path) && AfxMessageBox(FillArgs(WindowText("CReportDlg", "文件%1已存在，是否覆盖？"), {name}),
                                    MB_OKCANCEL) != IDOK)
    return;
  // A pipe or a device in the name's place is refused, never written to.
  const OutputOpener openPath = [&path] { return CreateRegularFileForWriting(path); };
  const bool rendered = RenderTemplateWith(reportType, sets, openPath) == RenderOutcome::kDone;
  VarSetArray().swap(sets);
  if (rendered)
    AfxMessageBox(FillArgs(WindowText("CReportDlg", "报告文件已成功保存到%1！"), {name}));
  else
    AfxMessageBox(WindowText("CReportDlg", "报告文件保存失败！"));
}

void ShowInBrowser(int reportType, VarSetArray& sets) {
  // The browser decides where the report goes: a confined one cannot read
  // the system's temporary folder. Not finding one is told after rendering.
  const std::optional<DesktopCommand> browser = FindHtmlOpener();
  const std::string dir = browser && browser->confined ? ConfinedReportDir() : TempReportDir();
  if (dir.empty()) {
    AfxMessageBox(WindowText("CReportDlg", "创建文件失败！请检查是否有创建临时文件的权限！"));
    return;
  }
  std::string tempPath;
  const OutputOpener createTemp = [&] { return CreateTempReport(dir, tempPath); };
  const RenderOutcome outcome = RenderTemplateWith(reportType, sets, createTemp);
  VarSetArray().swap(sets);
  if (outcome != RenderOutcome::kDone) return;  // a part written stays, as for a saved report

  if (!browser) {
    AfxMessageBox(WindowText("CReportDlg", "找不到浏览器！"));
    ::unlink(tempPath.c_str());
    return;
  }
  // The lookup only returns commands that compose.
  const std::optional<std::vector<std::string>> argv = ComposeBrowserCommand(*browser, tempPath);
  if (!argv || !LaunchBrowser(*argv)) {
    AfxMessageBox(WindowText("CReportDlg", "启动浏览器失败！"));
    ::unlink(tempPath.c_str());
  }
}

}  // namespace

void GenerateReport(const FuelLogData& log, int reportType, int action, const std::string& fileName) {
  VarSetArray sets = BuildReportVars(log, reportType);
  if (action == 0)
    ShowInBrowser(reportType, sets);
  else
    SaveReport(reportType, sets, fileName);
}

}  // namespace kelvo
