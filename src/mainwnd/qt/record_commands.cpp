// Add, Modify and Delete: each keeps row i of the list showing record i and
// ends with the same refresh (recalculate, summary, new row, computed columns).
// Nothing is written to disk here; the log is saved when the window closes.
#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"

namespace kelvo {
void CFuelLogDlg::OnOK() {
  RefuelRecord record;
  // The main window owns the dialog, so it opens modal over it and centred on it.
  CRefuelDlg dlg(this);
  CRefuelDlg::MergeStationNames(m_records);
  if (dlg.DoModal() != IDOK) return;
  dlg.FieldsToRecord(record);
  const int index = InsertRecord(record);
  Recalculate();
  UpdateSummary();
  InsertListRow(index, record);
  RefreshComputedColumns();
  CommandDone();
}

void CFuelLogDlg::OnModify() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QStringLiteral("请先选择要修改的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  CRefuelDlg dlg(this);
  CRefuelDlg::MergeStationNames(m_records);
  dlg.RecordToFields(m_records[static_cast<size_t>(k)]);
  if (dlg.DoModal() != IDOK) return;

  RefuelRecord record;
  dlg.FieldsToRecord(record);
  // RemoveAt(k) and InsertRecord(record) in one move of the records between.
  const int index = ReplaceRecord(k, record);
  DeleteListRow(k);
  Recalculate();
  UpdateSummary();
  InsertListRow(index, record);
  RefreshComputedColumns();
  CommandDone();
}

void CFuelLogDlg::OnDelete() {
  const int k = SelectedRow();
  if (k == -1) {
    AfxMessageBox(QStringLiteral("请先选择要删除的记录！ "), MB_OK);
    return;
  }
  if (k < 0 || k >= static_cast<int>(m_records.size())) return;

  RemoveAt(k);
  DeleteListRow(k);
  Recalculate();
  UpdateSummary();
  RefreshComputedColumns();
  CommandDone();
}

void CFuelLogDlg::CommandDone() {
  SaveAfterCommand();
  Q_EMIT recordsChanged();
}

// Nothing is written yet; the log is saved when the window closes.
void CFuelLogDlg::SaveAfterCommand() {}

void CFuelLogDlg::OnListDblClk(int row) {
  // The first click of the double-click has selected the row; Modify works
  // on the selection. A double-click below the last row does nothing.
  if (row >= 0) OnModify();
}

}  // namespace kelvo
