// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sync client's conflict copy of the log, shown as an import is before it
// changes anything: the records the copy would add as they will be stored,
// and how many of its records the log already holds. 合并 merges it (nothing
// is deleted), 不合并 leaves the copy where it is.
#include <QDialog>
#include <string>

#include "csv/import_preview.h"

class QPushButton;

namespace kelvo {

class ImportRecordsModel;

class CConflictCopyDlg : public QDialog {
  Q_OBJECT

 public:
  // path: the copy as the user knows it; summary (code page): what the
  // copy holds and what a merge does; preview.toAdd: the records it adds.
  CConflictCopyDlg(const QString& path, ImportPreview preview, const std::string& summary,
                   QWidget* pParent = nullptr);

  const ImportPreview& Preview() const { return m_preview; }

 private:
  ImportPreview m_preview;
  ImportRecordsModel* m_records = nullptr;
  QPushButton* m_btnMerge = nullptr;
  QPushButton* m_btnDecline = nullptr;
};

}  // namespace kelvo
