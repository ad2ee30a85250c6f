// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_preview_choices.h"

#include "csv/import_choices.h"

namespace kelvo {

// A column outside choices.meanings changes nothing: the choices are not even worked out again.
void SetColumnMeaning(const ImportSource& source, ImportChoices& choices, int column, ColumnMeaning meaning) {
  if (column < 0 || static_cast<size_t>(column) >= choices.meanings.size()) return;
  // Any number of columns may be kIgnored, so only another meaning is taken from its holder. This
  // comes before the assignment below, or the loop would clear the column just set.
  if (meaning != ColumnMeaning::kIgnored)
    for (ColumnMeaning& m : choices.meanings)
      if (m == meaning) m = ColumnMeaning::kIgnored;
  choices.meanings[static_cast<size_t>(column)] = meaning;
  // The user named the price column's meaning: that is its reading now.
  if (column == source.priceColumn &&
      (meaning == ColumnMeaning::kAmount || meaning == ColumnMeaning::kUnitPrice))
    choices.priceReading = {
        meaning == ColumnMeaning::kAmount ? PriceReading::kTotal : PriceReading::kUnitPrice,
        ChoiceSource::kUser};
  // Last, so that it works from the new meanings and from a price reading already marked as the
  // user's.
  DecideChoices(source, choices);
}

void SetPriceReading(const ImportSource& source, ImportChoices& choices, PriceReading reading) {
  // Kept as the user's choice even when the source has no price column to give a meaning to.
  choices.priceReading = {reading, ChoiceSource::kUser};
  const int price = source.priceColumn;
  if (price >= 0 && static_cast<size_t>(price) < choices.meanings.size()) {
    const ColumnMeaning wanted =
        reading == PriceReading::kTotal ? ColumnMeaning::kAmount : ColumnMeaning::kUnitPrice;
    for (ColumnMeaning& m : choices.meanings)
      if (m == wanted) m = ColumnMeaning::kIgnored;
    choices.meanings[static_cast<size_t>(price)] = wanted;
  }
  DecideChoices(source, choices);
}

ImportPreview MakeImportPreviewUnder(const CRecordArray& log, const ImportSource& source,
                                     const ImportChoices& choices, ImportProgress* progress,
                                     const std::vector<std::uint32_t>* only) {
  // Stops before any row is read or the log is gone through.
  if (!MissingColumnsText(choices).empty()) return {};
  // The count sizes the table of known records once, so it must not be less than the number of
  // lines read.
  return MakeImportPreview(log, only ? only->size() : source.rows.rows.size(), [&](ImportLineSink& sink) {
    return ReadImportLines(source, choices, sink, progress, only);
  });
}

}  // namespace kelvo
