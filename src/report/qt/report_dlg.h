// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report options dialog: report type, what to do with the report and,
// when saving, the file name.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvo {

class CReportDlg : public QDialog {
  Q_OBJECT

 public:
  enum ControlId {
    IDC_REPORT_TYPE = 1022,
    IDC_ACTION = 1023,
    IDC_FILE_NAME = 1024,
    IDC_BROWSE = 1025,
    IDC_FILE_LABEL = 1026,
  };

  explicit CReportDlg(QWidget* pParent = nullptr);

  // true: controls -> members; false: members -> controls.
  void UpdateData(bool saveAndValidate = true);
  void DoDataExchange(bool saveAndValidate);

  void OnInitDialog();
  void OnSelchangeAction();
  void OnBrowse();
  void OnOK();

  int m_action = 0;        // 0 open in the browser, 1 save as a file
  int m_reportType = 0;    // 0 record report, 1 segment report
  std::string m_fileName;  // code-page bytes

 protected:
  void accept() override;  // OK and Enter run OnOK

 private:
  QComboBox* m_cbReportType = nullptr;
  QPushButton* m_btnOK = nullptr;
  QPushButton* m_btnCancel = nullptr;
  QComboBox* m_cbAction = nullptr;
  QLabel* m_lblFileName = nullptr;
  QLineEdit* m_editFileName = nullptr;
  QPushButton* m_btnBrowse = nullptr;
};

}  // namespace kelvo
