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
#include "platform/qt/dialog_units.h"
#include "platform/qt/file_chooser.h"
#include "platform/qt/message_box_qt.h"

namespace kelvo {
namespace {

QComboBox* MakeDropDownList(QWidget* parent, const DialogBaseUnits& du, int x, int y, int cx, int cy) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // cy is the height of the opened list; the closed box takes its natural height.
  const int rowHeight = combo->fontMetrics().height() + 2;
  combo->setMaxVisibleItems(qMax(1, (DluToPixelsY(cy, du) - combo->sizeHint().height()) / rowHeight));
  combo->setGeometry(DluToPixelsX(x, du), DluToPixelsY(y, du), DluToPixelsX(cx, du),
                     combo->sizeHint().height());
  return combo;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, QRect rect) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(rect);
  return button;
}

QLabel* MakeStatic(QWidget* parent, const QString& text, QRect rect) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(rect);
  return label;
}

}  // namespace

CReportDlg::CReportDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QCoreApplication::translate("CReportDlg", "生成报告"));
  setFont(DialogFont());
  const DialogBaseUnits du = BaseUnitsOf(font());
  setFixedSize(DluToPixelsX(286, du), DluToPixelsY(93, du));

  // Template order, which is also the tab order.
  m_cbReportType = MakeDropDownList(this, du, 61, 7, 101, 58);
  m_btnOK =
      MakeButton(this, QCoreApplication::translate("CReportDlg", "确定"), DluToPixels(91, 72, 50, 14, du));
  m_btnOK->setDefault(true);
  m_btnCancel =
      MakeButton(this, QCoreApplication::translate("CReportDlg", "取消"), DluToPixels(145, 72, 50, 14, du));
  // Each caption is its control's buddy, which is also the name a screen reader reads.
  MakeStatic(this, QCoreApplication::translate("CReportDlg", "报告类型："), DluToPixels(7, 10, 41, 8, du))
      ->setBuddy(m_cbReportType);
  m_cbAction = MakeDropDownList(this, du, 61, 29, 102, 58);
  MakeStatic(this, QCoreApplication::translate("CReportDlg", "动作："), DluToPixels(7, 32, 25, 8, du))
      ->setBuddy(m_cbAction);
  m_lblFileName = MakeStatic(this, QCoreApplication::translate("CReportDlg", "报告文件："),
                             DluToPixels(16, 54, 41, 8, du));
  m_editFileName = new QLineEdit(this);
  m_editFileName->setGeometry(DluToPixels(61, 51, 164, 14, du));
  m_lblFileName->setBuddy(m_editFileName);
  m_btnBrowse = MakeButton(this, QCoreApplication::translate("CReportDlg", "浏览..."),
                           DluToPixels(229, 51, 50, 14, du));

  const std::pair<QWidget*, int> ids[] = {{m_cbReportType, IDC_REPORT_TYPE},
                                          {m_btnOK, 1},
                                          {m_btnCancel, 2},
                                          {m_cbAction, IDC_ACTION},
                                          {m_lblFileName, IDC_FILE_LABEL},
                                          {m_editFileName, IDC_FILE_NAME},
                                          {m_btnBrowse, IDC_BROWSE}};
  for (const auto& [widget, id] : ids) widget->setObjectName(QString::number(id));

  connect(m_btnOK, &QPushButton::clicked, this, &CReportDlg::OnOK);
  connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btnBrowse, &QPushButton::clicked, this, &CReportDlg::OnBrowse);
  // Only a pick by the user, as a selection written by UpdateData(false) is not one.
  connect(m_cbAction, &QComboBox::activated, this, &CReportDlg::OnSelchangeAction);

  UseDialogKeys(*this);
  OnInitDialog();
}

QWidget* CReportDlg::GetDlgItem(int id) const { return findChild<QWidget*>(QString::number(id)); }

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
