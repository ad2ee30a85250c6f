// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The import preview's controls, reached by their object names, and its
// drop-downs and lists used as a user uses them.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "support/controls.h"

class QComboBox;
class QTableView;

namespace kelvo::test {

// Picks the item with that text as a user does: opens the drop-down with
// F4, moves to the item with the arrow keys and takes it with Enter.
// False (after a failed check) when it could not.
bool Choose(QComboBox* combo, const QString& item);

// The texts of one column of a list, top to bottom; of one row, left to right.
QStringList ColumnTexts(const QTableView* view, int column);
QStringList RowTexts(const QTableView* view, int row);

}  // namespace kelvo::test
