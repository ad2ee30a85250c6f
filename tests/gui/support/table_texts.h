// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a list shows, as texts to compare.
#include <QStringList>

class QTableView;

namespace kelvo::test {

// The texts of one column of a list, top to bottom; of one row, left to right.
QStringList ColumnTexts(const QTableView* view, int column);
QStringList RowTexts(const QTableView* view, int row);

}  // namespace kelvo::test
