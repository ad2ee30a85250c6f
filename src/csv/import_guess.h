// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Meanings read from a file's values, for the columns its names leave open
// and for files without a header row: dates (and a date split over columns
// side by side), the full, partial and missed flags, the odometer and the
// trip distance by how they run in date order, and the volume, unit price and
// amount by amount = unit price x volume. A guess never overrides a meaning a
// name gave, except that a named odometer whose values do not rise with the
// dates is a trip distance. Each guessed column says why (ImportColumn::
// guessReason). Only the first rows are looked at, so a large file costs no
// more than a small one.
#include "csv/import_pipeline.h"

namespace kelvo {

// Sets the meanings in source.guess that the values decide; before
// DecideChoices.
void GuessMeaningsFromValues(ImportSource& source);

}  // namespace kelvo
