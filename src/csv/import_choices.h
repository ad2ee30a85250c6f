// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The choices a file decides: worked out from its columns' meanings, names,
// units and values, for every choice the user has not set.
#include "csv/import_pipeline.h"

namespace kelvo {

// Works out again every choice whose source is not kUser from the columns'
// current meanings; sets the meaning of the column named only "price" as the
// price reading says.
void DecideChoices(const ImportSource& source, ImportChoices& choices);

// The column that holds meaning; -1 when none does.
int ColumnOf(const ImportChoices& choices, ColumnMeaning meaning);

// The decimal mark a column is read with: its own unless the user chose one.
DecimalMark ColumnMark(const ImportSource& source, const ImportChoices& choices, int column);

// Litres in one unit of a volume that converts to litres; 0 for one that
// does not (kilograms, cubic metres).
double LitresPer(VolumeUnit unit);

}  // namespace kelvo
