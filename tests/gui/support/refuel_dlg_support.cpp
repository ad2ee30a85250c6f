// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/refuel_dlg_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/message_box.h"

namespace kelvo::test {

void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

void ClickOk(CRefuelDlg& dlg) { QTest::mouseClick(Control<QPushButton>(&dlg, IDOK), Qt::LeftButton); }

QPlainTextEdit* NotesOf(CRefuelDlg& dlg) { return Control<QPlainTextEdit>(&dlg, CRefuelDlg::IDC_NOTES); }

}  // namespace kelvo::test
