// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/qt/report_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/bytestring.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_template.h"
#include "platform/qt/file_chooser.h"
#include "platform/qt/message_box_qt.h"

namespace kelvo {
namespace {

// The report options' template: 286 x 93 dialog units, in tab order.
constexpr DialogControl kReportControls[] = {
    {ControlKind::kDropDownList, CReportDlg::IDC_REPORT_TYPE, 61, 7, 101, 58},
    {ControlKind::kPushButton, IDOK, 91, 72, 50, 14, kDefaultButton, QT_TRANSLATE_NOOP("CReportDlg", "确定")},
    {ControlKind::kPushButton, IDCANCEL, 145, 72, 50, 14, kStyleNone, QT_TRANSLATE_NOOP("CReportDlg", "取消")},
    {ControlKind::kStatic, 0, 7, 10, 41, 8, kTextTop, QT_TRANSLATE_NOOP("CReportDlg", "报告类型："),
     CReportDlg::IDC_REPORT_TYPE},
    {ControlKind::kDropDownList, CReportDlg::IDC_ACTION, 61, 29, 102, 58},
    {ControlKind::kStatic, 0, 7, 32, 25, 8, kTextTop, QT_TRANSLATE_NOOP("CReportDlg", "动作："), CReportDlg::IDC_ACTION},
    {ControlKind::kStatic, CReportDlg::IDC_FILE_LABEL, 16, 54, 41, 8, kTextTop,
     QT_TRANSLATE_NOOP("CReportDlg", "报告文件："), CReportDlg::IDC_FILE_NAME},
    {ControlKind::kEdit, CReportDlg::IDC_FILE_NAME, 61, 51, 164, 14},
    {ControlKind::kPushButton, CReportDlg::IDC_BROWSE, 229, 51, 50, 14, kStyleNone,
     QT_TRANSLATE_NOOP("CReportDlg", "浏览...")},
};
constexpr DialogTemplate kReportTemplate{"CReportDlg", 286, 93, true, kReportControls};

}  // namespace

CReportDlg::CReportDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QCoreApplication::translate("CReportDlg", "生成报告"));
  CreateDialogControls(*this, kReportTemplate);
  m_cbReportType = DialogItem<QComboBox>(*this, IDC_REPORT_TYPE);
  m_btnOK = DialogItem<QPushButton>(*this, IDOK);
  m_btnCancel = DialogItem<QPushButton>(*this, IDCANCEL);
  m_cbAction = DialogItem<QComboBox>(*this, IDC_ACTION);
  m_lblFileName = DialogItem<QLabel>(*this, IDC_FILE_LABEL);
  m_editFileName = DialogItem<QLineEdit>(*this, IDC_FILE_NAME);
  m_btnBrowse = DialogItem<QPushButton>(*this, IDC_BROWSE);

  connect(m_btnOK, &QPushButton::clicked, this, &CReportDlg::OnOK);
  connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btnBrowse, &QPushButton::clicked, this, &CReportDlg::OnBrowse);
  // Only a pick by the user, as a selection written by UpdateData(false) is not one.
  connect(m_cbAction, &QComboBox::activated, this, &CReportDlg::OnSelchangeAction);

  UseDialogKeys(*this);
  OnInitDialog();
}

void CReportDlg::DoDataExchange(bool saveAndValidate) {
  if (saveAndValidate) {
    m_action = m_cbAction->currentIndex();
    m_reportType = m_cbReportType->currentIndex();
    m_fileName = ToCodePage(m_editFileName->text());
  } else {
    m_cbAction->setCurrentIndex(m_action);
    m_cbReportType->setCurrentIndex(m_reportType);
    m_editFileName->setText(FromCodePage(m_fileName));
  }
}

void CReportDlg::UpdateData(bool saveAndValidate) { DoDataExchange(saveAndValidate); }

void CReportDlg::OnInitDialog() {
  m_cbReportType->addItems({QCoreApplication::translate("CReportDlg", "加油记录报告"),
                            QCoreApplication::translate("CReportDlg", "分段油耗报告")});
  m_cbAction->addItems({QCoreApplication::translate("CReportDlg", "直接用浏览器打开"),
                        QCoreApplication::translate("CReportDlg", "保存为文件")});
  UpdateData(false);
  m_lblFileName->hide();
  m_editFileName->hide();
  m_btnBrowse->hide();
  m_cbReportType->setFocus();
}

void CReportDlg::OnSelchangeAction() {
  UpdateData(true);
  const bool show = m_action != 0;
  m_lblFileName->setVisible(show);
  m_editFileName->setVisible(show);
  m_btnBrowse->setVisible(show);
}

void CReportDlg::OnBrowse() {
  UpdateData(true);
  // The save form, so that every desktop's chooser can name a new file; the
  // overwrite question is the report's own, asked when the report is made.
  FileChooserRequest request;
  request.parent = this;
  request.form = FileChooserRequest::Form::kSave;
  request.confirmOverwrite = false;
  request.title = QCoreApplication::translate("CReportDlg", "打开");
  request.filter = QCoreApplication::translate("CReportDlg", "HTML文件 (*.html;*.htm)");
  request.defaultSuffix = QStringLiteral("html");
  request.initialName = FromCodePage(m_fileName);
  if (const std::optional<QString> path = ChooseFile(request)) m_fileName = ToCodePage(*path);
  UpdateData(false);
}

void CReportDlg::OnOK() {
  UpdateData(true);
  std::string name = m_fileName;
  Trim(name);
  if (m_action == 1 && name.empty()) {
    AfxMessageBox(QCoreApplication::translate("CReportDlg", "请输入报告文件名！"), MB_OK);
    m_editFileName->setFocus();
    return;
  }
  // The name is handed on as typed; the trimming only decides whether it is empty.
  UpdateData(true);
  QDialog::accept();
}

void CReportDlg::accept() { OnOK(); }

}  // namespace kelvo
