// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add, Modify and Delete: the record dialog and the selection here, the
// change itself in the open log (log/open_log.h), which merges a change made
// outside the window while the dialog was open before the command's own, and
// finds Modify's and Delete's record again by its log line. Then the one
// refresh that every change of the records ends with.
#include <QCoreApplication>

#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"

namespace kelvo {

void CFuelLogDlg::OnOK() {
  const CommandScope command(*this);
  RefuelRecord record;
  // The main window owns the dialog, so it opens modal over it and centred on it.
  CRefuelDlg dlg(this, m_vehicle);
  CRefuelDlg::MergeStationNames(m_records);
  if (dlg.DoModal() != IDOK) return;
  dlg.FieldsToRecord(record);
  m_log.Add(record);
}

void CFuelLogDlg::OnModify() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "请先选择要修改的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  const CommandScope command(*this);
  const RefuelRecord old = m_records[static_cast<size_t>(k)];
  CRefuelDlg dlg(this, m_vehicle);
  CRefuelDlg::MergeStationNames(m_records);
  dlg.RecordToFields(old);
  if (dlg.DoModal() != IDOK) return;

  RefuelRecord record;
  dlg.FieldsToRecord(record);
  m_log.Modify(k, old, record);
}

void CFuelLogDlg::OnDelete() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "请先选择要删除的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  const CommandScope command(*this);
  m_log.Delete(k);
}

void CFuelLogDlg::OnListDblClk(int row) {
  // The first click of the double-click has selected the row; Modify works
  // on the selection. A double-click below the last row does nothing.
  if (row >= 0) OnModify();
}

void CFuelLogDlg::LogChanged(const LogChange& what) {
  // Add, Modify and Delete change their own rows, in the order of the
  // refresh (a row removed before the totals, the new one after them), and
  // the selection stays as it is. A merge, an undo step or an import may
  // move any record: the list is filled afresh.
  const bool byRows = what.ByRows();
  if (byRows) {
    for (auto it = what.change.removed.rbegin(); it != what.change.removed.rend(); ++it)
      DeleteListRow(it->index);
  }
  Recalculate();
  UpdateSummary();
  if (byRows) {
    for (const PlacedRecord& added : what.change.added) InsertListRow(added.index, added.record);
  } else {
    FillList();
  }
  RefreshComputedColumns();
  UpdateUndoActions();
  Q_EMIT recordsChanged();
}

}  // namespace kelvo
