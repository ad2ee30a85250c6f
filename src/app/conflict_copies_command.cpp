// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// At start: the conflict copies a sync client left beside the log are
// offered one by one; a copy's records that the log lacks are added (nothing
// is deleted), and the merged copy is set aside in the backup folder.
#include <QFile>
#include <QUndoStack>
#include <cerrno>
#include <utility>

#include "app/fuel_log_dlg.h"
#include "app/record_step.h"
#include "app/start_boxes.h"
#include "log/conflict_copies.h"
#include "log/log_backups.h"
#include "log/log_lock_path.h"
#include "log/merge_messages.h"
#include "mainwnd/list_texts.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace kelvo {

namespace {

// The records a copy adds, as the list shows them (date, odometer, volume,
// amount, station); the first few, as a box has room for.
std::string Preview(const RecordChange& change) {
  constexpr size_t kShown = 10;
  std::string text;
  for (size_t i = 0; i < change.added.size() && i < kShown; ++i) {
    const RefuelRecord& r = change.added[i].record;
    for (int column : {1, 2, 4, 6, 9}) text += ListCellText(r, 0, column, WindowFormats()) + "  ";
    text.resize(text.size() - 2);
    text += '\n';
  }
  if (change.added.size() > kShown) text += CP("……\n");
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void CFuelLogDlg::OfferConflictCopies() {
  const std::string realLogPath = RealLogPath();
  if (realLogPath.empty()) return;

  for (const std::string& path : FindConflictCopies(realLogPath)) {
    FuelLogData copy;
    copy.LoadLogFrom(path);
    if (copy.LogUnreadable()) continue;  // nothing sure to offer; it stays where it is
    // Against an empty base the merge deletes nothing and adds what we lack.
    RecordChange change = MergeChange(m_records, LineCounts(), copy.m_records);
    int answer;
    {
      // Nothing of the user's is unsaved yet: a signal may end the program here.
      const StartBoxScope startBox;
      answer = AfxMessageBox(
          ConflictCopyQuestion(path, copy.m_records.size(), change.added.size(), Preview(change)), MB_YESNO);
    }
    if (answer != IDYES) continue;
    CommandScope command(*this);
    if (!change.Empty()) {
      ApplyChange(m_records, change);
      RecordsReplaced();
      PushStep(StepKind::kMerge, std::move(change));
      SaveAfterCommand();
      // Not saved (the box said why): the copy stays, the only other place of its records.
      if (m_sync.HasPending()) continue;
    }
    const std::string folder = LogBackupFolder(realLogPath);
    if (!folder.empty() && MoveIntoFolder(path, folder)) {
      AfxMessageBox(ConflictCopyMovedMessage(folder));
    } else {
      const int error = errno;
      AfxMessageBox(ConflictCopyNotMovedMessage(path, error));
    }
  }
}

}  // namespace kelvo
