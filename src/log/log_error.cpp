// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_error.h"

#include <cstring>

#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

std::string LogErrorText(int error) {
  if (error == kLogNotRegularFile) return WindowText("CFuelLogDlg", "它不是普通文件");
  if (error == kLogReplacedMeanwhile) return WindowText("CFuelLogDlg", "保存时它一再被其他程序替换");
  // The system's text follows the user's language; it comes in UTF-8.
  return Utf8ToCodePage(std::strerror(error));
}

}  // namespace kelvo
