// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo: every command's change of the records is a step on the
// undo stack, and undoing or redoing one is a command like the others.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>
#include <utility>

#include "app/fuel_log_dlg.h"
#include "app/record_step.h"
#include "log/merge_messages.h"
#include "platform/message_box.h"

namespace kelvo {

void CFuelLogDlg::SetUpUndo() {
  // The window menu open holds a change back; closed, it may come in.
  connect(m_sysMenu, &QMenu::aboutToHide, this, [this] { MergeSeenChangeLater(); });
  m_undoStack = new QUndoStack(this);
  m_undoAction = m_sysMenu->addAction(QString());
  m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  m_redoAction = m_sysMenu->addAction(QString());
  m_redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // The keys work with the menu closed.
  addAction(m_undoAction);
  addAction(m_redoAction);
  connect(m_undoAction, &QAction::triggered, this, [this] { OnUndo(); });
  connect(m_redoAction, &QAction::triggered, this, [this] { OnRedo(); });
  for (auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
    connect(m_undoStack, changed, this, [this] { UpdateUndoActions(); });
  for (auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(m_undoStack, changed, this, [this] { UpdateUndoActions(); });
  UpdateUndoActions();
}

void CFuelLogDlg::UpdateUndoActions() {
  // "撤销添加", "重做删除", ...; greyed "撤销" / "重做" with nothing to do.
  const QString undo = m_undoStack->undoText();
  const QString redo = m_undoStack->redoText();
  m_undoAction->setText(undo.isEmpty() ? QCoreApplication::translate("CFuelLogDlg", "撤销")
                                       : QCoreApplication::translate("CFuelLogDlg", "撤销%1").arg(undo));
  m_undoAction->setEnabled(m_undoStack->canUndo());
  m_redoAction->setText(redo.isEmpty() ? QCoreApplication::translate("CFuelLogDlg", "重做")
                                       : QCoreApplication::translate("CFuelLogDlg", "重做%1").arg(redo));
  m_redoAction->setEnabled(m_undoStack->canRedo());
}

void CFuelLogDlg::PushStep(StepKind kind, RecordChange change) {
  m_sync.Noted(change);
  m_undoStack->push(new CRecordStep(*this, kind, std::move(change)));
}

void CFuelLogDlg::ApplyStep(RecordChange& change) {
  m_stepMissing += ApplyChange(m_records, change);
  m_sync.Noted(change);
}

void CFuelLogDlg::OnUndo() {
  if (m_commands > 0 || m_undoStack == nullptr || !m_undoStack->canUndo()) return;
  CommandScope command(*this);
  m_inStep = true;
  m_stepMissing = 0;
  m_undoStack->undo();
  RecordsReplaced();
  if (m_stepMissing > 0) AfxMessageBox(StepIncompleteMessage(true));
  SaveAfterCommand();
  m_inStep = false;
}

void CFuelLogDlg::OnRedo() {
  if (m_commands > 0 || m_undoStack == nullptr || !m_undoStack->canRedo()) return;
  CommandScope command(*this);
  m_inStep = true;
  m_stepMissing = 0;
  m_undoStack->redo();
  RecordsReplaced();
  if (m_stepMissing > 0) AfxMessageBox(StepIncompleteMessage(false));
  SaveAfterCommand();
  m_inStep = false;
}

}  // namespace kelvo
