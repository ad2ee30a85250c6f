// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview's two lists, read straight from the preview: the records to
// add as they will be stored, and the lines that cannot be used. Texts are
// made when the view asks for them, so a file of a million lines lists at
// once.
#include <QAbstractTableModel>
#include <cstddef>
#include <utility>
#include <vector>

#include "csv/import_preview.h"

namespace kelvo {

// What both lists share: the preview they read, and their column titles.
class PreviewListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  void SetPreview(const ImportPreview* preview);  // null: no rows

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 protected:
  // titles: source texts of the preview's translation context, translated
  // when the view asks for them.
  PreviewListModel(std::vector<const char*> titles, QObject* parent)
      : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

  virtual std::size_t Rows(const ImportPreview& preview) const = 0;
  virtual QString Text(const ImportPreview& preview, std::size_t row, int column) const = 0;
  // The text's alignment in a column; nothing: the view's own.
  virtual QVariant Alignment(int /*column*/) const { return {}; }

 private:
  std::vector<const char*> m_titles;
  const ImportPreview* m_preview = nullptr;
};

// Line, date, odometer, volume, amount, unit price, full.
class ImportRecordsModel : public PreviewListModel {
  Q_OBJECT

 public:
  explicit ImportRecordsModel(QObject* parent = nullptr);

 protected:
  std::size_t Rows(const ImportPreview& preview) const override;
  QString Text(const ImportPreview& preview, std::size_t row, int column) const override;
  QVariant Alignment(int column) const override;
};

// Line and reason.
class ImportProblemsModel : public PreviewListModel {
  Q_OBJECT

 public:
  explicit ImportProblemsModel(QObject* parent = nullptr);

 protected:
  std::size_t Rows(const ImportPreview& preview) const override;
  QString Text(const ImportPreview& preview, std::size_t row, int column) const override;
};

}  // namespace kelvo
