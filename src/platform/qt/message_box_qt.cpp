// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/message_box_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_runner.h"

namespace kelvo {

int AfxMessageBox(const QString& text, unsigned flags) { return AfxMessageBox(ToCodePage(text), flags); }

void SetUpMessageBox(QMessageBox& box, const std::string& text, unsigned flags) {
  box.setWindowTitle(QStringLiteral("Kelvo"));
  box.setTextFormat(Qt::PlainText);
  box.setText(FromCodePage(text));
  const unsigned icon = flags & 0xF0;
  box.setIcon(icon == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::Warning);

  // Qt's own button texts follow the translator; the program's are Chinese.
  switch (flags & 0x0F) {
    case MB_YESNOCANCEL:
    case MB_YESNO: {
      QPushButton* yes =
          box.addButton(QCoreApplication::translate("CFuelLogDlg", "是(&Y)"), QMessageBox::YesRole);
      QPushButton* no =
          box.addButton(QCoreApplication::translate("CFuelLogDlg", "否(&N)"), QMessageBox::NoRole);
      box.setDefaultButton(yes);
      if ((flags & 0x0F) == MB_YESNOCANCEL)
        box.setEscapeButton(
            box.addButton(QCoreApplication::translate("CFuelLogDlg", "取消"), QMessageBox::RejectRole));
      else
        box.setEscapeButton(no);
      break;
    }
    case MB_OKCANCEL: {
      QPushButton* ok =
          box.addButton(QCoreApplication::translate("CFuelLogDlg", "确定"), QMessageBox::AcceptRole);
      box.setDefaultButton(ok);
      box.setEscapeButton(
          box.addButton(QCoreApplication::translate("CFuelLogDlg", "取消"), QMessageBox::RejectRole));
      break;
    }
    default: {
      QPushButton* ok =
          box.addButton(QCoreApplication::translate("CFuelLogDlg", "确定"), QMessageBox::AcceptRole);
      box.setDefaultButton(ok);
      box.setEscapeButton(ok);
    }
  }
  UseDialogKeys(box);
}

int PresentQtMessageBox(const std::string& text, unsigned flags) {
  QMessageBox box(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                    : QApplication::activeWindow());
  SetUpMessageBox(box, text, flags);
  ExecDialog(box);
  // Closed without a button: the escape button's answer.
  const QAbstractButton* clicked = box.clickedButton() ? box.clickedButton() : box.escapeButton();
  switch (box.buttonRole(const_cast<QAbstractButton*>(clicked))) {
    case QMessageBox::AcceptRole:
      return IDOK;
    case QMessageBox::YesRole:
      return IDYES;
    case QMessageBox::NoRole:
      return IDNO;
    default:
      return IDCANCEL;
  }
}

void InstallQtMessageBoxPresenter() { SetMessageBoxPresenter(&PresentQtMessageBox); }

}  // namespace kelvo
