// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record list's column header. Its sections are never highlighted, so
// they are measured in the font they are painted in: QHeaderView measures
// them bold, which costs a second font and every heading's glyphs again.
#include <QHeaderView>

namespace kelvo {

class RecordListHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit RecordListHeader(QWidget* parent);

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace kelvo
