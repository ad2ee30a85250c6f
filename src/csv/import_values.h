// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Values as people write them in the files the import reads: numbers with
// either decimal mark, thousands separators and a currency; dates in several
// orders, with two- or four-digit years and an optional time of day; yes/no
// in several languages. Texts are code page bytes.
#include <optional>
#include <string_view>

#include "csv/import_pipeline.h"
#include "platform/bytestring.h"
#include "platform/local_date.h"

namespace kelvo {

// A field that holds nothing but blanks.
inline bool IsBlank(std::string_view field) { return AsciiTrimmed(field).empty(); }

// A number. mark is the decimal mark; the other mark, blanks and
// apostrophes may only separate groups of three digits. A currency sign or
// code before or after it ("EUR 50.00", "£31.39", "¥300", "300元") is
// dropped. In a distance (odometer, trip) a comma followed by exactly three
// digits separates thousands whatever the mark ("47,671"). Nothing when the
// text is empty or not one number.
std::optional<double> ParseImportNumber(std::string_view text, DecimalMark mark, bool distance = false);

// The decimal mark a value shows: "12,5" and "1.234,5" a comma, "12.5" and
// "1,234.5" a point; nothing for "12", "1,234" or a text that is no number.
std::optional<DecimalMark> DecimalMarkOf(std::string_view text);

// A date's fields. Dates that start with a four-digit year are read year,
// month, day (2024-03-05, 2024/3/5, 2024.03.05, 2024年3月5日); dotted dates
// day, month, year (05.03.2024, 5.3.24); other dates (05/03/2024, 3-5-24)
// in order. A time of day may follow after a blank, 'T' or a comma:
// H:mm or H:mm:ss (fractions of a second dropped), with am/pm or without.
// Two-digit years below 70 are 20yy, the others 19yy.
struct DateParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
bool ReadDateParts(std::string_view text, DateOrder order, DateParts& parts);
// A time of day alone, into parts' hour, minute and second.
bool ReadTimeOfDay(std::string_view text, DateParts& parts);

// The order a date decides: a first part above 12 means day first, a second
// part above 12 month first. Nothing for a date that decides nothing.
std::optional<DateOrder> DateOrderOf(std::string_view text);

// The date in local time; a real day that the log cannot hold is
// OutOfRange. dates: one maker for all the dates of a file.
DateResult MakeImportDate(const DateParts& parts, Time32& date, LocalTimeMaker& dates);
// ReadDateParts and MakeImportDate in one.
DateResult ParseImportDate(std::string_view text, DateOrder order, Time32& date, LocalTimeMaker& dates);

// Yes or no: 是/否, yes/no, y/n, true/false, 1/0, ja/nein, sim/não, oui/non,
// sí/no (any case), 已跳枪/未跳枪 and 加满/未加满. Nothing for any other text, the empty one included.
std::optional<bool> ParseImportFlag(std::string_view text);

// The grade named by a text (one of the grade names, or 90, 93, 97 with or
// without '#'); 1 (93#无铅汽油) for any other text.
int ParseFuelType(std::string_view text);

}  // namespace kelvo
