#pragma once
// Before an import changes anything: how many records it adds, how many the
// log already holds, and which lines cannot be used and why. Import (OK)
// goes on, Cancel leaves the log as it is.
#include <QDialog>

#include "csv/import_preview.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kelvo {

class CImportPreviewDlg : public QDialog {
  Q_OBJECT

 public:
  CImportPreviewDlg(const ImportPreview& preview, const QString& fileName, QWidget* pParent = nullptr);

  QLabel* m_lblSummary = nullptr;
  QListWidget* m_listProblems = nullptr;  // one row per line that cannot be used
  QPushButton* m_btnImport = nullptr;     // disabled when nothing would be added
  QPushButton* m_btnCancel = nullptr;
};

// The summary's text (code page).
std::string ImportSummaryText(const ImportPreview& preview);

}  // namespace kelvo
