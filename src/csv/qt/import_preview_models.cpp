// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/qt/import_preview_models.h"

#include <QCoreApplication>

#include "log/record_texts.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"

namespace kelvo {

namespace {

enum RecordColumn { kLine, kDate, kOdometer, kVolume, kAmount, kUnitPrice, kFull, kRecordColumns };

QString Ascii(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString RecordText(const RefuelRecord& r, int line, int column) {
  switch (column) {
    case kLine:
      return QString::number(line);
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

}  // namespace

void ImportRecordsModel::SetPreview(const ImportPreview* preview) {
  beginResetModel();
  m_preview = preview;
  endResetModel();
}

int ImportRecordsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || m_preview == nullptr ? 0 : static_cast<int>(m_preview->toAdd.size());
}

int ImportRecordsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRecordColumns;
}

QVariant ImportRecordsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || m_preview == nullptr || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole)
    return index.column() == kDate || index.column() == kFull ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const auto row = static_cast<size_t>(index.row());
  const int line = row < m_preview->toAddLines.size() ? m_preview->toAddLines[row] : 0;
  return RecordText(m_preview->toAdd[row], line, index.column());
}

QVariant ImportRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case kLine:
      return QCoreApplication::translate("CImportPreviewDlg", "行");
    case kDate:
      return QCoreApplication::translate("CImportPreviewDlg", "日期");
    case kOdometer:
      return QCoreApplication::translate("CImportPreviewDlg", "里程表读数");
    case kVolume:
      return QCoreApplication::translate("CImportPreviewDlg", "加油量（升）");
    case kAmount:
      return QCoreApplication::translate("CImportPreviewDlg", "金额（元）");
    case kUnitPrice:
      return QCoreApplication::translate("CImportPreviewDlg", "单价（元/升）");
    case kFull:
      return QCoreApplication::translate("CImportPreviewDlg", "加满");
    default:
      return {};
  }
}

void ImportProblemsModel::SetPreview(const ImportPreview* preview) {
  beginResetModel();
  m_preview = preview;
  endResetModel();
}

int ImportProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || m_preview == nullptr ? 0 : static_cast<int>(m_preview->problems.size());
}

int ImportProblemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ImportProblemsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || m_preview == nullptr || index.row() >= rowCount() || role != Qt::DisplayRole)
    return {};
  const ImportProblem& problem = m_preview->problems[static_cast<size_t>(index.row())];
  return index.column() == 0 ? QVariant(QString::number(problem.line))
                             : QVariant(FromCodePage(problem.reason));
}

QVariant ImportProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  return section == 0 ? QCoreApplication::translate("CImportPreviewDlg", "行")
                      : QCoreApplication::translate("CImportPreviewDlg", "无法使用的原因");
}

}  // namespace kelvo
