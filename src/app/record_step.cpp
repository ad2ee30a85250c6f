// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/record_step.h"

#include <QCoreApplication>

#include <utility>

#include "app/fuel_log_dlg.h"

namespace kelvo {

namespace {

// "撤销" / "重做" and this go together in the window menu.
QString StepText(StepKind kind) {
  switch (kind) {
    case StepKind::kAdd:
      return QCoreApplication::translate("CFuelLogDlg", "添加");
    case StepKind::kModify:
      return QCoreApplication::translate("CFuelLogDlg", "修改");
    case StepKind::kDelete:
      return QCoreApplication::translate("CFuelLogDlg", "删除");
    case StepKind::kImport:
      return QCoreApplication::translate("CFuelLogDlg", "导入");
    case StepKind::kMerge:
      break;
  }
  return QCoreApplication::translate("CFuelLogDlg", "合并");
}

}  // namespace

CRecordStep::CRecordStep(CFuelLogDlg& window, StepKind kind, RecordChange change)
    : QUndoCommand(StepText(kind)), m_window(window), m_change(std::move(change)) {}

void CRecordStep::undo() {
  RecordChange reversed = Reversed(std::move(m_change));
  m_window.ApplyStep(reversed);
  m_change = Reversed(std::move(reversed));
  m_done = false;
}

void CRecordStep::redo() {
  if (m_done) return;  // pushed after the change was made
  m_window.ApplyStep(m_change);
  m_done = true;
}

}  // namespace kelvo
