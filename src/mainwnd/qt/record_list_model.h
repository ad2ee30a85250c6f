// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record list's rows, read straight from the records: row i shows record
// i; the texts are formatted when the view asks for them, never stored.
#include <QAbstractTableModel>

#include "log/refuel_record.h"
#include "vehicle/vehicle_settings.h"

namespace kelvo {

class RecordListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // vehicle: the units and currency the cells and headings are shown in,
  // read whenever they are asked for; null: metric 元.
  RecordListModel(const CRecordArray& records, QObject* parent = nullptr, const VehicleSettings* vehicle = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The list's own row count follows these calls, not the records, so that
  // the view is told of every change exactly as it is made to the list.
  void Reset();                   // one row per record
  void InsertRow(int index);      // a row at index; later rows move down
  void RemoveRow(int index);      // the row at index; later rows move up
  void RefreshComputedColumns();  // number, distance and estimate of every row
  void RefreshUnits();            // every cell and heading, in the vehicle's units now

 private:
  const CRecordArray& m_records;
  int m_rowCount = 0;
  const VehicleSettings* m_vehicle;
};

}  // namespace kelvo
