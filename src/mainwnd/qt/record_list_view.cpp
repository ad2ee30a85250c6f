// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/qt/record_list_view.h"

#include <QMouseEvent>

#include "mainwnd/qt/record_list_header.h"

namespace kelvo {

RecordListView::RecordListView(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new RecordListHeader(this));
}

void RecordListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    // No doubleClicked (which opens Modify): the second click is a plain press.
    mousePressEvent(event);
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

}  // namespace kelvo
