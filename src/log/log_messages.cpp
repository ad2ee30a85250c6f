// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_messages.h"

#include "log/log_error.h"
#include "platform/codepage.h"

namespace kelvo {

std::string LogUnreadableMessage(const std::string& path, int error) {
  return CP("无法读取记录文件：\n") + path + CP("\n原因：") + LogErrorText(error) +
         CP("\n\n本次运行不会写入该文件，所做的修改都不会保存。");
}

std::string LogSaveFailedMessage(const std::string& path, int error, const std::string& note) {
  std::string text = CP("无法保存记录文件：\n") + path + CP("\n原因：") + LogErrorText(error);
  if (!note.empty()) text += "\n" + note;
  return text;
}

std::string DailyCopyFailedMessage(const std::string& copy, int error) {
  return CP("未能保存今天的记录文件副本") + (copy.empty() ? CP("（无法创建备份文件夹）") : CP("：\n") + copy) +
         CP("\n原因：") + LogErrorText(error) + CP("\n\n记录文件本身照常保存；下次保存时将再次尝试制作副本。");
}

}  // namespace kelvo
