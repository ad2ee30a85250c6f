// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The choices made in the preview: each change the user makes, and the rows
// read again and counted against the log under the choices made.
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"

namespace kelvo {

// Setting a meaning takes it from the column that had it (which becomes
// kIgnored), and works out again what the file decides for the new columns
// (the date order from the new date column, the price reading) where the
// user has not chosen.
void SetColumnMeaning(const ImportSource& source, ImportChoices& choices, int column, ColumnMeaning meaning);
void SetPriceReading(const ImportSource& source, ImportChoices& choices, PriceReading reading);

// The rows of source as records under choices, counted against log. Empty
// when a column needed for any record has no meaning chosen
// (MissingColumnsText) or the work was cancelled through progress. only:
// the rows to read (one vehicle's, ImportVehicles::LogRows), else all.
ImportPreview MakeImportPreviewUnder(const CRecordArray& log, const ImportSource& source,
                                     const ImportChoices& choices, ImportProgress* progress = nullptr,
                                     const std::vector<std::uint32_t>* only = nullptr);

}  // namespace kelvo
