// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add, Modify and Delete: each keeps row i of the list showing record i and
// ends with the same refresh (recalculate, summary, new row, computed columns),
// a step on the undo stack and a save of the log. A change made outside the
// window while the record dialog was open is merged before the command's own,
// and Modify and Delete find their record again by its log line.
#include "app/fuel_log_dlg.h"
#include "app/record_step.h"
#include "entry/qt/refuel_dlg.h"
#include "log/log_file.h"
#include "log/log_messages.h"
#include "log/merge_messages.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"
#include "platform/start_dir.h"
#include "platform/window_text.h"

#include <QCoreApplication>

namespace kelvo {
void CFuelLogDlg::OnOK() {
  CommandScope command(*this);
  RefuelRecord record;
  // The main window owns the dialog, so it opens modal over it and centred on it.
  CRefuelDlg dlg(this);
  CRefuelDlg::MergeStationNames(m_records);
  if (dlg.DoModal() != IDOK) return;
  dlg.FieldsToRecord(record);
  MergeOutsideChanges();
  const int index = InsertRecord(record);
  Recalculate();
  UpdateSummary();
  InsertListRow(index, record);
  RefreshComputedColumns();
  PushStep(StepKind::kAdd, {{}, {{index, record}}});
  CommandDone();
}

void CFuelLogDlg::OnModify() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "请先选择要修改的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  CommandScope command(*this);
  const RefuelRecord old = m_records[static_cast<size_t>(k)];
  CRefuelDlg dlg(this);
  CRefuelDlg::MergeStationNames(m_records);
  dlg.RecordToFields(old);
  if (dlg.DoModal() != IDOK) return;

  RefuelRecord record;
  dlg.FieldsToRecord(record);
  MergeOutsideChanges();
  const int at = FindRecord(m_records, old, k);
  RecordChange change;
  int index;
  if (at < 0) {
    // Changed or deleted in the other copy meanwhile: the user's version is kept.
    AfxMessageBox(ModifiedRecordGoneMessage());
    index = InsertRecord(record);
  } else {
    // RemoveAt(at) and InsertRecord(record) in one move of the records between.
    index = ReplaceRecord(at, record);
    DeleteListRow(at);
    change.removed.push_back({at, old});
  }
  change.added.push_back({index, record});
  Recalculate();
  UpdateSummary();
  InsertListRow(index, record);
  RefreshComputedColumns();
  PushStep(StepKind::kModify, std::move(change));
  CommandDone();
}

void CFuelLogDlg::OnDelete() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "请先选择要删除的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  CommandScope command(*this);
  const RefuelRecord old = m_records[static_cast<size_t>(k)];
  MergeOutsideChanges();
  const int at = FindRecord(m_records, old, k);
  if (at < 0) {
    // Changed or deleted in the other copy: the user chose a record that is no more.
    AfxMessageBox(DeletedRecordGoneMessage());
    return;
  }

  RemoveAt(at);
  DeleteListRow(at);
  Recalculate();
  UpdateSummary();
  RefreshComputedColumns();
  PushStep(StepKind::kDelete, {{{at, old}}, {}});
  CommandDone();
}

void CFuelLogDlg::CommandDone() {
  SaveAfterCommand();
  Q_EMIT recordsChanged();
}

// A failed save keeps the records in the window; the next command or the
// close tries again.
void CFuelLogDlg::SaveAfterCommand() {
  // A log unreadable at start is never written over; the user was told then.
  if (LogUnreadable() || SaveMerged()) return;
  AfxMessageBox(
      FillArgs(WindowText("CFuelLogDlg", "%1\n\n记录仍保留在窗口中，下次修改或退出时将再次尝试保存。"),
               {LogSaveFailedMessage(StartDirPath(kLogFileName), SaveError(), SaveNote())}));
}

void CFuelLogDlg::OnListDblClk(int row) {
  // The first click of the double-click has selected the row; Modify works
  // on the selection. A double-click below the last row does nothing.
  if (row >= 0) OnModify();
}

}  // namespace kelvo
