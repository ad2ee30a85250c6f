#pragma once
// A spreadsheet's CSV (the program's own export among them): a header row
// naming the columns in Chinese or English, separated by commas, semicolons
// or tabs.
#include "csv/import_record.h"
#include "csv/import_text.h"

namespace kelvo {

ImportFile ReadSpreadsheetCsv(const ImportText& text);

// A header name reduced for matching (UTF-8 in, UTF-8 out): blanks around it
// and a trailing unit in parentheses dropped, ASCII letters in lower case,
// runs of blanks and underscores as one blank.
std::string NormalisedHeaderName(std::string_view utf8);

}  // namespace kelvo
