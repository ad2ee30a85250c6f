#pragma once
// Fuelio's backup CSV: sections that start with a "## Name" row; the
// fill-ups are the "## Log" section, its first row naming the columns with
// their units ("Odo (mi)", "Fuel (us gallons)"), converted to km and litres.
#include "csv/import_record.h"
#include "csv/import_text.h"

namespace kelvo {

// True when the text starts with a "## " section row.
bool LooksLikeFuelioBackup(std::string_view text);

ImportFile ReadFuelioBackup(const ImportText& text);

}  // namespace kelvo
