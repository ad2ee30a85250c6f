// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/table_texts.h"

#include <QTableView>

namespace kelvo::test {

QStringList ColumnTexts(const QTableView* view, int column) {
  QStringList texts;
  for (int r = 0; r < view->model()->rowCount(); ++r)
    texts << view->model()->index(r, column).data().toString();
  return texts;
}

QStringList RowTexts(const QTableView* view, int row) {
  QStringList texts;
  for (int c = 0; c < view->model()->columnCount(); ++c)
    texts << view->model()->index(row, c).data().toString();
  return texts;
}

}  // namespace kelvo::test
