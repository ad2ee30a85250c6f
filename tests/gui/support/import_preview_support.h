// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The import preview's controls, reached by their object names, its
// drop-downs used as a user uses them, and its lists' texts.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "csv/import_pipeline.h"
#include "support/controls.h"
#include "support/table_texts.h"

class QComboBox;

namespace kelvo::test {

// Picks the item with that text as a user does: opens the drop-down with
// F4, moves to the item with the arrow keys and takes it with Enter.
// False (after a failed check) when it could not.
bool Choose(QComboBox* combo, const QString& item);

// A column meaning as its drop-down shows it.
QString MeaningText(ColumnMeaning meaning);

}  // namespace kelvo::test
