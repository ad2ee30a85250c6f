// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/conflict_copy_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "csv/qt/import_preview_models.h"
#include "csv/qt/preview_widgets.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_units.h"

namespace kelvo {

CConflictCopyDlg::CConflictCopyDlg(const QString& path, ImportPreview preview, const std::string& summary,
                                   QWidget* pParent)
    : QDialog(pParent), m_preview(std::move(preview)) {
  setWindowTitle(QCoreApplication::translate("CConflictCopyDlg", "冲突副本"));
  setFont(DialogFont());

  auto* layout = new QVBoxLayout(this);
  QLabel* lblFile = PreviewLabel(QCoreApplication::translate("CConflictCopyDlg", "发现同步软件留下的冲突副本：\n%1").arg(path), this);
  lblFile->setObjectName(QStringLiteral("file"));
  layout->addWidget(lblFile);
  QLabel* lblSummary = PreviewLabel(FromCodePage(summary), this);
  lblSummary->setObjectName(QStringLiteral("summary"));
  layout->addWidget(lblSummary);
  m_records = new ImportRecordsModel(this);
  m_records->SetPreview(&m_preview);
  QTableView* view = PreviewListView(m_records, "records", this);
  view->resizeColumnsToContents();
  layout->addWidget(view, 1);

  m_btnMerge = new QPushButton(QCoreApplication::translate("CConflictCopyDlg", "合并"), this);
  m_btnMerge->setObjectName(QStringLiteral("merge"));
  m_btnDecline = new QPushButton(QCoreApplication::translate("CConflictCopyDlg", "不合并"), this);
  m_btnDecline->setObjectName(QStringLiteral("decline"));
  layout->addLayout(PreviewButtonRow({m_btnMerge, m_btnDecline}));
  connect(m_btnMerge, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_btnDecline, &QPushButton::clicked, this, &QDialog::reject);

  // A copy that adds nothing still merges: it is set aside, out of the way.
  m_btnMerge->setDefault(true);
  m_btnMerge->setFocus();
  UseDialogKeys(*this);
  resize(700, 480);
}

}  // namespace kelvo
