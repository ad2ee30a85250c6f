// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record list's view, with its own column header (record_list_header.h):
// a double-click opens a row only with the left button; one with another
// button counts as a press of that button.
#include <QTableView>

namespace kelvo {

class RecordListView : public QTableView {
  Q_OBJECT

 public:
  explicit RecordListView(QWidget* parent);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kelvo
