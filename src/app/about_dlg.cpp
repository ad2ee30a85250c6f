// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "app/program_icon.h"
#include "app/version.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_template.h"

namespace kelvo {
namespace {

enum : int { IDC_ICON = 1000, IDC_VERSION = 1001 };

// The About box's template: 249 x 56 dialog units, in tab order.
constexpr DialogControl kAboutControls[] = {
    {ControlKind::kStatic, IDC_ICON, 11, 17, 20, 20, kTextTop},
    {ControlKind::kStatic, IDC_VERSION, 40, 10, 119, 8, kStyleNone, QT_TRANSLATE_NOOP("CAboutDlg", "Kelvo %1 版")},
    {ControlKind::kStatic, 0, 40, 30, 202, 8, kStyleNone, QT_TRANSLATE_NOOP("CAboutDlg", "加油记录与百公里油耗计算")},
    {ControlKind::kPushButton, IDOK, 192, 7, 50, 14, kDefaultButton, QT_TRANSLATE_NOOP("CAboutDlg", "确定")},
};
constexpr DialogTemplate kAboutTemplate{"CAboutDlg", 249, 56, true, kAboutControls};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QCoreApplication::translate("CAboutDlg", "关于Kelvo"));
  CreateDialogControls(*this, kAboutTemplate);
  DialogItem<QLabel>(*this, IDC_ICON)->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* version = DialogItem<QLabel>(*this, IDC_VERSION);
  version->setText(version->text().arg(QString::fromLatin1(ProgramVersion())));
  auto* ok = DialogItem<QPushButton>(*this, IDOK);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
  UseDialogKeys(*this);
}

}  // namespace kelvo
