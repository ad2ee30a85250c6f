#pragma once
// A spreadsheet's CSV (the program's own export among them): a header row
// naming the columns in Chinese or English, separated by commas, semicolons
// or tabs.
#include "csv/import_record.h"
#include "csv/import_text.h"

namespace kelvo {

ImportFile ReadSpreadsheetCsv(const ImportText& text);

}  // namespace kelvo
