// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/summary_texts.h"

#include <cmath>

#include "platform/numbers.h"

namespace kelvo {

SummaryTexts MakeSummaryTexts(std::uint32_t totalDistance, std::uint32_t days, double totalVolume,
                              double totalAmount, const TextFormats& formats) {
  // "%d" of the unsigned total: a wrapped total shows as the signed shortfall,
  // and the averages take that signed value so they never divide by ~4e9.
  const std::int32_t signedDistance = static_cast<std::int32_t>(totalDistance);
  const double distance = signedDistance > 0 ? static_cast<double>(signedDistance) : 0.0;
  const double dayCount = static_cast<double>(days);

  const double dailyDistance = days != 0 ? distance / dayCount : 0.0;
  const double avgConsumption = signedDistance > 0 ? totalVolume * 100.0 / distance : 0.0;
  const double avgPrice = std::fabs(totalVolume) >= 1e-6 ? totalAmount / totalVolume : 0.0;
  const double costPerKm = signedDistance > 0 ? totalAmount / distance : 0.0;

  SummaryTexts texts;
  texts.totalDistance = PutNumber(formats.km, FormatInt(signedDistance));
  texts.days = PutNumber(formats.days, FormatInt(static_cast<std::int32_t>(days)));
  texts.dailyDistance = PutNumber(formats.kmPerDay, FormatFixed2(dailyDistance));
  texts.totalVolume = PutNumber(formats.litres, FormatFixed2(totalVolume));
  texts.avgConsumption = PutNumber(formats.consumption, FormatFixed2(avgConsumption));
  texts.totalAmount = PutNumber(formats.money, FormatFixed2(totalAmount));
  texts.avgPrice = PutNumber(formats.perLitre, FormatFixed2(avgPrice));
  texts.costPerKm = PutNumber(formats.perKm, FormatFixed2(costPerKm));
  return texts;
}

}  // namespace kelvo
