#include "platform/qt/message_box_qt.h"

#include <QApplication>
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
  QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  if ((flags & 0x0F) == MB_OKCANCEL) {
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
  } else {
    box.setEscapeButton(ok);
  }
  UseDialogKeys(box);
}

int PresentQtMessageBox(const std::string& text, unsigned flags) {
  QMessageBox box(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                    : QApplication::activeWindow());
  SetUpMessageBox(box, text, flags);
  ExecDialog(box);
  const auto* clicked = box.clickedButton();
  if (clicked && box.buttonRole(const_cast<QAbstractButton*>(clicked)) == QMessageBox::AcceptRole)
    return IDOK;
  if (clicked) return IDCANCEL;
  // Closed without a button: the escape button's answer.
  return (flags & 0x0F) == MB_OKCANCEL ? IDCANCEL : IDOK;
}

void InstallQtMessageBoxPresenter() { SetMessageBoxPresenter(&PresentQtMessageBox); }

}  // namespace kelvo
