#pragma once
// Spritmonitor's fuelings CSV: semicolons, dates dd.MM.yyyy, "Type" 1 full,
// 2 partial, 3 first fill-up (0: not a valid fill-up).
#include "csv/import_record.h"
#include "csv/import_text.h"

namespace kelvo {

// True when the first line is a semicolon header with Spritmonitor's columns.
bool LooksLikeSpritmonitor(const ImportText& text);

ImportFile ReadSpritmonitorFuelings(const ImportText& text);

}  // namespace kelvo
