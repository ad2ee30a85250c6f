#pragma once
// Pieces every import form uses on its rows: header names, fields by index,
// blank rows and the reasons that concern a row's text as a whole.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_field.h"
#include "csv/import_text.h"

namespace kelvo {

// A header name reduced for matching (UTF-8 in, UTF-8 out): blanks around it
// and a trailing unit in parentheses dropped, ASCII letters in lower case,
// runs of blanks and underscores as one blank.
std::string NormalisedHeaderName(std::string_view utf8);

// The header row's names (code page in), normalised.
std::vector<std::string> NormalisedHeader(const CsvRow& header);

// The index of the first name that is one of names; -1 when none is.
int FindColumn(const std::vector<std::string>& header, std::initializer_list<std::string_view> names);

// How many lines the text has at most: room to reserve for its rows.
size_t LineCount(std::string_view text);

// The field at index, empty when the row is shorter or index is -1.
std::string_view FieldAt(const CsvRow& row, int index);

bool IsBlankField(std::string_view field);
bool IsBlankRow(const CsvRow& row);

// An unclosed quote or bytes that are no text on the row's lines: the reason
// (code page), else empty.
std::string RowTextProblem(const ImportText& text, const CsvRow& row);

}  // namespace kelvo
