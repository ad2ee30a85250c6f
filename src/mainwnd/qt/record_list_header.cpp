// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/qt/record_list_header.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace kelvo {

RecordListHeader::RecordListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize RecordListHeader::sectionSizeFromContents(int logicalIndex) const {
  ensurePolished();
  QStyleOptionHeader option;  // the header's own font, as painted
  initStyleOption(&option);
  option.section = logicalIndex;
  option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

}  // namespace kelvo
