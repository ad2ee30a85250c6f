// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "app/program_icon.h"
#include "app/version.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_units.h"

namespace kelvo {

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QCoreApplication::translate("CAboutDlg", "关于Kelvo"));
  setFont(DialogFont());
  const DialogBaseUnits units = BaseUnitsOf(font());

  auto* icon = new QLabel(this);
  icon->setGeometry(DluToPixels(11, 17, 20, 20, units));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));

  auto* version = new QLabel(
      QCoreApplication::translate("CAboutDlg", "Kelvo %1 版").arg(QString::fromLatin1(ProgramVersion())),
      this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(DluToPixels(40, 10, 119, 8, units));

  auto* line = new QLabel(QCoreApplication::translate("CAboutDlg", "加油记录与百公里油耗计算"), this);
  line->setTextFormat(Qt::PlainText);
  line->setGeometry(DluToPixels(40, 30, 202, 8, units));

  auto* ok = new QPushButton(QCoreApplication::translate("CAboutDlg", "确定"), this);
  ok->setObjectName(QStringLiteral("IDOK"));
  ok->setGeometry(DluToPixels(192, 7, 50, 14, units));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
  UseDialogKeys(*this);

  // Fixed size: the template's client area.
  const QRect client = DluToPixels(0, 0, 249, 56, units);
  setFixedSize(client.size());
}

}  // namespace kelvo
