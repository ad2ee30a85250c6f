// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/vehicle_log_add.h"

#include <utility>

#include "log/fuel_log_data.h"
#include "log/log_error.h"
#include "log/log_file.h"
#include "log/log_lock_path.h"
#include "log/log_messages.h"
#include "log/record_change.h"
#include "platform/dir_lock.h"
#include "platform/file_lock.h"
#include "platform/window_text.h"

namespace kelvo {

// Takes both locks, loads the log, inserts the records and saves. The locks are locals, so they
// are held until the function returns, after the save.
bool AddToVehicleLog(const std::string& folder, std::vector<RefuelRecord> records, std::string& message) {
  message.clear();
  const DirLock lock(folder);
  if (lock.GetState() == DirLock::State::Busy) {
    message = FillArgs(
        WindowText("CFuelLogDlg", "此文件夹中的记录已在另一个Kelvo窗口中打开：\n%1\n\n请使用已打开的窗口。"),
        {folder});
    return false;
  }
  // The log in the folder may be a link to a file elsewhere, which a window could have open
  // through another folder. The second lock is therefore on the real file; the folder's lock alone
  // would miss that window.
  const std::string realLog = RealLogPathIn(folder);
  const FileLock realLock(realLog.empty() ? std::string() : LogLockPath(realLog));
  if (realLock.GetState() == FileLock::State::Busy) {
    message = FillArgs(
        WindowText("CFuelLogDlg", "此记录文件已在另一个Kelvo窗口中打开：\n%1\n\n请使用已打开的窗口。"),
        {realLog});
    return false;
  }

  const std::string path = folder + "/" + kLogFileName;
  FuelLogData log;
  log.SetLogFolder(folder);
  log.LoadLog();
  if (log.LogUnreadable()) {
    // Its records would be lost under a log written whole.
    message = FillArgs(WindowText("CFuelLogDlg", "无法读取记录文件：\n%1\n原因：%2\n\n该文件没有改动。"),
                       {path, LogErrorText(log.LoadError())});
    return false;
  }
  // The records are moved into the change, so the parameter is used up here.
  RecordChange change = Insertion(std::move(records));
  ApplyChange(log.m_records, change);
  // Comes after the insertion and before the save, so the derived figures take the new records
  // into account.
  log.Recalculate();
  if (!log.SaveLog()) {
    message = LogSaveFailedMessage(path, log.SaveError(), log.SaveNote());
    return false;
  }
  return true;
}

}  // namespace kelvo
