// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_messages.h"

#include "log/log_error.h"
#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

std::string LogUnreadableMessage(const std::string& path, int error) {
  return FillArgs(
      WindowText("CFuelLogDlg",
                 "无法读取记录文件：\n%1\n原因：%2\n\n本次运行不会写入该文件，所做的修改都不会保存。"),
      {path, LogErrorText(error)});
}

std::string LogSaveFailedMessage(const std::string& path, int error, const std::string& note) {
  std::string text =
      FillArgs(WindowText("CFuelLogDlg", "无法保存记录文件：\n%1\n原因：%2"), {path, LogErrorText(error)});
  if (!note.empty()) text += "\n" + note;
  return text;
}

std::string DailyCopyFailedMessage(const std::string& copy, int error) {
  const std::string format =
      copy.empty() ? WindowText("CFuelLogDlg",
                                "未能保存今天的记录文件副本（无法创建备份文件夹）\n原因：%2"
                                "\n\n记录文件本身照常保存；下次保存时将再次尝试制作副本。")
                   : WindowText("CFuelLogDlg",
                                "未能保存今天的记录文件副本：\n%1\n原因：%2"
                                "\n\n记录文件本身照常保存；下次保存时将再次尝试制作副本。");
  return FillArgs(format, {copy, LogErrorText(error)});
}

}  // namespace kelvo
