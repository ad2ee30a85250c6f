// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/merge_messages.h"

#include "log/log_error.h"
#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

std::string LogMergedMessage(const std::string& path, size_t added, size_t removed) {
  return FillArgs(WindowText("CFuelLogDlg",
                             "记录文件在Kelvo之外被修改过：\n%1\n\n已将其中的改动合并到窗口中：添加了%"
                             "2条记录，删除了%3条记录。"),
                  {path, std::to_string(added), std::to_string(removed)});
}

std::string StepIncompleteMessage(bool undo) {
  return undo ? WindowText("CFuelLogDlg",
                           "这一步涉及的记录有些已不在日志中（已在别处被修改或删除），只撤销了其余的部分。")
              : WindowText("CFuelLogDlg",
                           "这一步涉及的记录有些已不在日志中（已在别处被修改或删除），只重做了其余的部分。");
}

std::string ModifiedRecordGoneMessage() {
  return WindowText("CFuelLogDlg",
                    "要修改的记录已在记录文件的另一个副本中被修改或删除，修改后的记录已作为新记录添加。");
}

std::string DeletedRecordGoneMessage() {
  return WindowText("CFuelLogDlg", "要删除的记录已在记录文件的另一个副本中被修改或删除，没有删除任何记录。");
}

std::string ConflictCopySummary(size_t records, size_t missing) {
  return FillArgs(WindowText("CFuelLogDlg",
                             "其中有%1条记录，本日志缺少其中的%2条（列在下面）。\n合并会把这些记录添加到日志中，"
                             "不会删除任何记录，合并后副本将移到备份文件夹；不合并则副本留在原处，在它改变之前不再提示。"),
                  {std::to_string(records), std::to_string(missing)});
}

std::string ConflictCopyNotRememberedMessage(const std::string& listPath, int error) {
  return FillArgs(WindowText("CFuelLogDlg", "无法记下未合并的冲突副本，下次启动时将再次提示：\n%1\n原因：%2"),
                  {listPath, LogErrorText(error)});
}

std::string ConflictCopyMovedMessage(const std::string& folder) {
  return FillArgs(WindowText("CFuelLogDlg", "冲突副本已合并，并已移到备份文件夹：\n%1"), {folder});
}

std::string ConflictCopyNotMovedMessage(const std::string& path, int error) {
  return FillArgs(WindowText("CFuelLogDlg", "冲突副本已合并，但无法移到备份文件夹：\n%1\n原因：%2"),
                  {path, LogErrorText(error)});
}

}  // namespace kelvo
