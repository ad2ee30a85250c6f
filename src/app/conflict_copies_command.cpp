// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conflict copies a sync client leaves beside the log, at start and
// whenever one appears while the window is idle: each is shown in a preview;
// merged, its records that the log lacks are added (nothing is deleted) and
// the copy is set aside in the backup folder; declined, it stays where it is
// and is not offered again until it changes.
#include <QFile>
#include <cerrno>
#include <optional>
#include <utility>

#include "app/conflict_copy_dlg.h"
#include "app/fuel_log_dlg.h"
#include "app/start_boxes.h"
#include "log/conflict_copies.h"
#include "log/log_backups.h"
#include "log/log_lines.h"
#include "log/log_lock_path.h"
#include "log/log_merge.h"
#include "log/merge_messages.h"
#include "platform/file_move.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"

namespace kelvo {

namespace {

// The copy's records the log lacks, in the copy's order, each with its
// place among the copy's records (its line when every line could be read).
ImportPreview CopyPreview(const CRecordArray& log, const CRecordArray& copy) {
  LineCounts inLog = CountLines(log);
  ImportPreview preview;
  for (size_t i = 0; i < copy.size(); ++i) {
    const auto there = inLog.find(LogLineOf(copy[i]));
    if (there != inLog.end() && there->second > 0) {
      --there->second;
      ++preview.alreadyInLog;
      continue;
    }
    preview.toAdd.push_back(copy[i]);
    preview.toAddLines.push_back(static_cast<int>(i + 1));
  }
  return preview;
}

}  // namespace

void CFuelLogDlg::OfferConflictCopies(bool atStart) {
  const std::string realLogPath = RealLogPath();
  if (realLogPath.empty() || LogUnreadable()) return;
  const std::string backups = LogBackupFolder(realLogPath);
  const int backupsError = errno;
  const std::string declinedList = backups.empty() ? std::string() : backups + kDeclinedCopiesName;

  CommandScope command(*this);
  for (const std::string& path : FindConflictCopies(realLogPath)) {
    const std::string key = ConflictCopyKey(path);
    if (key.empty() || m_offeredCopies.count(key) > 0 || IsDeclinedCopy(declinedList, key)) continue;
    m_offeredCopies.insert(key);
    FuelLogData copy;
    copy.LoadLogFrom(path);
    if (copy.LogUnreadable()) continue;  // nothing sure to offer; it stays where it is
    ImportPreview preview = CopyPreview(m_records, copy.m_records);
    const std::string summary = ConflictCopySummary(copy.m_records.size(), preview.toAdd.size());
    CConflictCopyDlg dlg(QFile::decodeName(path.c_str()), std::move(preview), summary, this);
    int answer;
    {
      // At start nothing of the user's is unsaved yet: a signal may end the program here.
      std::optional<StartBoxScope> startBox;
      if (atStart) startBox.emplace();
      answer = ExecDialog(dlg);
    }
    if (answer != QDialog::Accepted) {
      if (!declinedList.empty() && !RememberDeclinedCopy(declinedList, key, realLogPath)) {
        const int error = errno;
        AfxMessageBox(ConflictCopyNotRememberedMessage(declinedList, error));
      }
      continue;
    }
    // Not saved (the box said why): the copy stays, the only other place of its records.
    if (!m_log.MergeCopy(copy.m_records)) continue;
    if (!backups.empty() && MoveIntoFolder(path, backups)) {
      AfxMessageBox(ConflictCopyMovedMessage(backups));
    } else {
      const int error = backups.empty() ? backupsError : errno;
      AfxMessageBox(ConflictCopyNotMovedMessage(path, error));
    }
  }
}

}  // namespace kelvo
