// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/qt/record_list_model.h"

#include <QCoreApplication>

#include "mainwnd/list_texts.h"
#include "platform/qt/codepage_qt.h"

namespace kelvo {

// Serves the list view its cells straight from the record array, yet keeps a row count of its own.
// Reset, InsertRow and RemoveRow change that count between the begin and end calls Qt requires, so
// the view and the count move together. Texts are formatted anew on each request, so a change of
// values or units needs no more than a signal that makes the view ask again. The records are held
// by reference and the vehicle by pointer, so both must outlive the model's use of them.
RecordListModel::RecordListModel(const CRecordArray& records, QObject* parent, const VehicleSettings* vehicle)
    : QAbstractTableModel(parent), m_records(records), m_vehicle(vehicle) {}

// A valid parent is a cell, and a table's cells have no children.
int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int RecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kListColumnCount;
}

static Qt::Alignment AlignmentOf(int column) {
  return (kListColumns[column].align == ColumnAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
         Qt::AlignVCenter;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), column = index.column();
  // The records may already be one shorter than the rows (a command removes
  // the record, then the row).
  if (!index.isValid() || row < 0 || row >= m_rowCount || row >= static_cast<int>(m_records.size()) ||
      column < 0 || column >= kListColumnCount)
    return {};
  switch (role) {
    case Qt::DisplayRole: {
      const RefuelRecord& record = m_records[static_cast<size_t>(row)];
      if (m_vehicle == nullptr || m_vehicle->IsDefault())
        return FromCodePage(ListCellText(record, row, column, WindowFormats()));
      return FromCodePage(ListCellText(record, row, column, WindowUnitFormats(*m_vehicle)));
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(column));
    default:
      return {};
  }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kListColumnCount) return {};
  switch (role) {
    case Qt::DisplayRole:
      if (m_vehicle != nullptr && !m_vehicle->IsDefault()) return FromCodePage(ListHeadingText(section, *m_vehicle));
      return QCoreApplication::translate("CFuelLogDlg", kListColumns[section].heading);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(section));
    default:
      return {};
  }
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void RecordListModel::Reset() {
  beginResetModel();
  m_rowCount = static_cast<int>(m_records.size());
  endResetModel();
}

// Clamps rather than refuses: with 5 rows, index 9 becomes 5, a row at the end. beginInsertRows
// must come before the count changes, because the view may still ask about the old rows while it
// runs.
void RecordListModel::InsertRow(int index) {
  if (index < 0) index = 0;
  if (index > m_rowCount) index = m_rowCount;
  beginInsertRows(QModelIndex(), index, index);
  ++m_rowCount;
  endInsertRows();
}

void RecordListModel::RemoveRow(int index) {
  if (index < 0 || index >= m_rowCount) return;
  beginRemoveRows(QModelIndex(), index, index);
  --m_rowCount;
  endRemoveRows();
}

// One signal per column, since each signal describes a single rectangle of cells. With no rows the
// last index would be row -1, which is invalid, hence the early return.
void RecordListModel::RefreshComputedColumns() {
  if (m_rowCount == 0) return;
  const QList<int> roles{Qt::DisplayRole};
  for (int column : {kColumnNumber, kColumnDistance, kColumnConsumption})
    Q_EMIT dataChanged(index(0, column), index(m_rowCount - 1, column), roles);
}

// The headings are announced even for an empty list, as they name units too.
void RecordListModel::RefreshUnits() {
  if (m_rowCount > 0) Q_EMIT dataChanged(index(0, 0), index(m_rowCount - 1, kListColumnCount - 1), {Qt::DisplayRole});
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, kListColumnCount - 1);
}

}  // namespace kelvo
