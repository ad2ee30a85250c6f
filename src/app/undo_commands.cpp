// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo: every change of the records is a step of the open log
// (log/open_log.h), and undoing or redoing one is a command like the others.
// The window menu's two entries name the step.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <optional>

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

void CFuelLogDlg::SetUpUndo() {
  // The window menu open holds a change back; closed, it may come in.
  connect(m_sysMenu, &QMenu::aboutToHide, this, [this] { MergeSeenChangeLater(); });
  m_undoAction = m_sysMenu->addAction(QString());
  m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  m_redoAction = m_sysMenu->addAction(QString());
  m_redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // The keys work with the menu closed.
  addAction(m_undoAction);
  addAction(m_redoAction);
  connect(m_undoAction, &QAction::triggered, this, [this] { OnUndo(); });
  connect(m_redoAction, &QAction::triggered, this, [this] { OnRedo(); });
  UpdateUndoActions();
}

void CFuelLogDlg::UpdateUndoActions() {
  if (m_undoAction == nullptr) return;
  // "撤销添加", "重做删除", ...; greyed "撤销" / "重做" with nothing to do.
  const std::optional<StepKind> undo = m_log.UndoStep();
  const std::optional<StepKind> redo = m_log.RedoStep();
  m_undoAction->setText(undo ? QCoreApplication::translate("CFuelLogDlg", "撤销%1").arg(StepText(*undo))
                             : QCoreApplication::translate("CFuelLogDlg", "撤销"));
  m_undoAction->setEnabled(undo.has_value());
  m_redoAction->setText(redo ? QCoreApplication::translate("CFuelLogDlg", "重做%1").arg(StepText(*redo))
                             : QCoreApplication::translate("CFuelLogDlg", "重做"));
  m_redoAction->setEnabled(redo.has_value());
}

void CFuelLogDlg::OnUndo() {
  if (m_commands > 0 || !m_log.UndoStep()) return;
  const CommandScope command(*this);
  m_log.Undo();
}

void CFuelLogDlg::OnRedo() {
  if (m_commands > 0 || !m_log.RedoStep()) return;
  const CommandScope command(*this);
  m_log.Redo();
}

}  // namespace kelvo
