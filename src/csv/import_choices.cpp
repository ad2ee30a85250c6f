// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_choices.h"

#include <cmath>

#include "csv/import_layout.h"
#include "csv/import_values.h"
#include "vehicle/units.h"

namespace kelvo {

namespace {

constexpr size_t kDecidingRows = 5000;  // rows whose values decide a choice

bool IsNumeric(ColumnMeaning m) {
  return m == ColumnMeaning::kOdometer || m == ColumnMeaning::kTrip || m == ColumnMeaning::kVolume ||
         m == ColumnMeaning::kAmount || m == ColumnMeaning::kUnitPrice;
}

// How much values vary: their standard deviation over their mean.
double Variation(const std::vector<double>& values) {
  double sum = 0.0, squares = 0.0;
  for (const double v : values) sum += v;
  const double mean = sum / static_cast<double>(values.size());
  for (const double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / static_cast<double>(values.size())) / mean;
}

// A column named only "price" next to a volume and no amount: the total
// when price / volume (a unit price) varies much less from row to row than
// the price itself, the unit price when the price varies much less than
// price / volume.
ImportChoice<PriceReading> PriceFromValues(const ImportSource& source, const ImportChoices& c) {
  const int amount = ColumnOf(c, ColumnMeaning::kAmount);
  if (amount >= 0 && amount != source.priceColumn) return {PriceReading::kUnitPrice, ChoiceSource::kFile};
  const int volume = ColumnOf(c, ColumnMeaning::kVolume);
  if (volume < 0) return {PriceReading::kUnitPrice, ChoiceSource::kDefault};
  const DecimalMark priceMark = ColumnMark(source, c, source.priceColumn);
  const DecimalMark volumeMark = ColumnMark(source, c, volume);
  std::vector<double> prices, ratios;
  const ImportRows& rows = source.rows;
  for (size_t i = 0; i < rows.rows.size() && i < kDecidingRows; ++i) {
    const std::optional<double> p = ParseImportNumber(rows.Field(rows.rows[i], source.priceColumn), priceMark);
    const std::optional<double> v = ParseImportNumber(rows.Field(rows.rows[i], volume), volumeMark);
    if (!p || !v || *p <= 0.0 || *v <= 0.0) continue;
    prices.push_back(*p);
    ratios.push_back(*p / *v);
  }
  if (prices.size() >= 2) {
    const double price = Variation(prices), ratio = Variation(ratios);
    if (ratio < 0.5 * price) return {PriceReading::kTotal, ChoiceSource::kFile};
    if (price < 0.5 * ratio) return {PriceReading::kUnitPrice, ChoiceSource::kFile};
  }
  return {PriceReading::kUnitPrice, ChoiceSource::kDefault};
}

}  // namespace

int ColumnOf(const ImportChoices& choices, ColumnMeaning meaning) {
  for (size_t i = 0; i < choices.meanings.size(); ++i)
    if (choices.meanings[i] == meaning) return static_cast<int>(i);
  return -1;
}

DecimalMark ColumnMark(const ImportSource& source, const ImportChoices& choices, int column) {
  if (choices.decimalMark.source == ChoiceSource::kUser || column < 0 ||
      static_cast<size_t>(column) >= source.columns.size())
    return choices.decimalMark.value;
  return source.columns[static_cast<size_t>(column)].decimalMark.value_or(choices.decimalMark.value);
}

double LitresPer(VolumeUnit unit) {
  switch (unit) {
    case VolumeUnit::kLitres:
      return 1.0;
    case VolumeUnit::kUsGallons:
      return kUsGallonInLitres;
    case VolumeUnit::kImperialGallons:
      return kImpGallonInLitres;
    case VolumeUnit::kKilograms:
    case VolumeUnit::kCubicMetres:
      break;
  }
  return 0.0;
}

void DecideChoices(const ImportSource& source, ImportChoices& c) {
  const ImportLayout& layout = *source.layout;
  const ImportRows& rows = source.rows;
  auto column = [&](ColumnMeaning m) -> const ImportColumn* {
    const int i = ColumnOf(c, m);
    return i < 0 ? nullptr : &source.columns[static_cast<size_t>(i)];
  };

  if (c.decimalMark.source != ChoiceSource::kUser) {
    int point = 0, comma = 0;
    for (size_t i = 0; i < source.columns.size() && i < c.meanings.size(); ++i)
      if (IsNumeric(c.meanings[i]) && source.columns[i].decimalMark)
        ++(*source.columns[i].decimalMark == DecimalMark::kPoint ? point : comma);
    if (point != comma)
      c.decimalMark = {point > comma ? DecimalMark::kPoint : DecimalMark::kComma, ChoiceSource::kFile};
    else if (layout.decimalMark)
      c.decimalMark = {*layout.decimalMark, ChoiceSource::kLayout};
    else
      c.decimalMark = {source.locale.decimalMark, ChoiceSource::kLocale};
  }

  if (c.dateOrder.source != ChoiceSource::kUser) {
    int date = ColumnOf(c, ColumnMeaning::kDateTime);
    if (date < 0) date = ColumnOf(c, ColumnMeaning::kDate);
    int dayMonth = 0, monthDay = 0;
    for (size_t i = 0; date >= 0 && i < rows.rows.size() && i < kDecidingRows; ++i)
      if (const std::optional<DateOrder> order = DateOrderOf(rows.Field(rows.rows[i], date)))
        ++(*order == DateOrder::kDayMonth ? dayMonth : monthDay);
    if (dayMonth != monthDay)
      c.dateOrder = {dayMonth > monthDay ? DateOrder::kDayMonth : DateOrder::kMonthDay, ChoiceSource::kFile};
    else
      c.dateOrder = {source.locale.dateOrder, ChoiceSource::kLocale};
  }

  if (c.distanceUnit.source != ChoiceSource::kUser) {
    const ImportColumn* odo = column(ColumnMeaning::kOdometer);
    const ImportColumn* trip = column(ColumnMeaning::kTrip);
    if (odo && odo->distanceUnit)
      c.distanceUnit = {*odo->distanceUnit, ChoiceSource::kFile};
    else if (trip && trip->distanceUnit)
      c.distanceUnit = {*trip->distanceUnit, ChoiceSource::kFile};
    else if (layout.distance)
      c.distanceUnit = {*layout.distance, ChoiceSource::kLayout};
    else
      c.distanceUnit = {DistanceUnit::kKilometres, ChoiceSource::kDefault};
  }

  if (c.volumeUnit.source != ChoiceSource::kUser) {
    const ImportColumn* volume = column(ColumnMeaning::kVolume);
    if (volume && volume->volumeUnit)
      c.volumeUnit = {*volume->volumeUnit, ChoiceSource::kFile};
    else if (layout.volume)
      c.volumeUnit = {*layout.volume, ChoiceSource::kLayout};
    else
      c.volumeUnit = {VolumeUnit::kLitres, ChoiceSource::kDefault};
  }

  const int price = source.priceColumn;
  if (price >= 0 && static_cast<size_t>(price) < c.meanings.size()) {
    ColumnMeaning& meaning = c.meanings[static_cast<size_t>(price)];
    if (meaning == ColumnMeaning::kUnitPrice || meaning == ColumnMeaning::kAmount) {
      if (c.priceReading.source != ChoiceSource::kUser) c.priceReading = PriceFromValues(source, c);
      const ColumnMeaning wanted =
          c.priceReading.value == PriceReading::kTotal ? ColumnMeaning::kAmount : ColumnMeaning::kUnitPrice;
      // A meaning held by another column stays there.
      const int holder = ColumnOf(c, wanted);
      if (holder < 0 || holder == price) meaning = wanted;
    }
  }
}

}  // namespace kelvo
