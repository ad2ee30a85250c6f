// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/qt/import_preview_models.h"

#include <QCoreApplication>

#include "log/record_texts.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

enum RecordColumn { kLine, kDate, kOdometer, kVolume, kAmount, kUnitPrice, kFull };

QString Ascii(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void PreviewListModel::SetPreview(const ImportPreview* preview) {
  beginResetModel();
  m_preview = preview;
  endResetModel();
}

int PreviewListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || m_preview == nullptr ? 0 : static_cast<int>(Rows(*m_preview));
}

int PreviewListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant PreviewListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || m_preview == nullptr || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole) return Alignment(index.column());
  if (role != Qt::DisplayRole) return {};
  return Text(*m_preview, static_cast<std::size_t>(index.row()), index.column());
}

QVariant PreviewListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (section < 0 || static_cast<std::size_t>(section) >= m_titles.size()) return {};
  return QCoreApplication::translate("CImportPreviewDlg", m_titles[static_cast<std::size_t>(section)]);
}

ImportRecordsModel::ImportRecordsModel(QObject* parent)
    : PreviewListModel(
          {KELVO_TR_NOOP("CImportPreviewDlg", "行"), KELVO_TR_NOOP("CImportPreviewDlg", "日期"),
           KELVO_TR_NOOP("CImportPreviewDlg", "里程表读数"),
           KELVO_TR_NOOP("CImportPreviewDlg", "加油量（升）"),
           KELVO_TR_NOOP("CImportPreviewDlg", "金额（元）"),
           KELVO_TR_NOOP("CImportPreviewDlg", "单价（元/升）"), KELVO_TR_NOOP("CImportPreviewDlg", "加满")},
          parent) {}

std::size_t ImportRecordsModel::Rows(const ImportPreview& preview) const { return preview.toAdd.size(); }

QString ImportRecordsModel::Text(const ImportPreview& preview, std::size_t row, int column) const {
  const RefuelRecord& r = preview.toAdd[row];
  switch (column) {
    case kLine:
      return QString::number(row < preview.toAddLines.size() ? preview.toAddLines[row] : 0);
    case kDate:
      return Ascii(FormatLocalDateTime(r.m_date));
    case kOdometer:
      return Ascii(FormatUInt(r.m_odometer));
    case kVolume:
      return Ascii(FormatFixed2(r.m_volume));
    case kAmount:
      return Ascii(FormatFixed2(r.m_amount));
    case kUnitPrice:
      // As the export gives it: none without a volume.
      return r.m_volume > 0.0 ? Ascii(FormatFixed2(r.m_amount / r.m_volume)) : QString();
    case kFull:
      return FromCodePage(WindowFormats().fullFlags[r.m_full != 0 ? 0 : 1]);
    default:
      return {};
  }
}

QVariant ImportRecordsModel::Alignment(int column) const {
  return column == kDate || column == kFull ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
}

ImportProblemsModel::ImportProblemsModel(QObject* parent)
    : PreviewListModel(
          {KELVO_TR_NOOP("CImportPreviewDlg", "行"), KELVO_TR_NOOP("CImportPreviewDlg", "无法使用的原因")},
          parent) {}

std::size_t ImportProblemsModel::Rows(const ImportPreview& preview) const { return preview.problems.size(); }

QString ImportProblemsModel::Text(const ImportPreview& preview, std::size_t row, int column) const {
  const ImportProblem& problem = preview.problems[row];
  return column == 0 ? QString::number(problem.line) : FromCodePage(problem.reason);
}

}  // namespace kelvo
