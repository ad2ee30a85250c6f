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

}  // namespace kelvo
