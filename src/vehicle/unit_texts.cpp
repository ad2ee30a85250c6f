// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/unit_texts.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/numbers.h"
#include "platform/window_text.h"

namespace kelvo {
namespace {

// Builds the printf-style formats and the unit names that a vehicle's figures are shown with, and
// fills them with converted numbers. MakeUnitFormats starts from the window's own formats and
// replaces those that another unit or currency changes; WindowUnitFormats keeps its last result.
// ConsumptionText and MakeSummaryTexts convert a stored figure by the units in a UnitFormats and
// label it by the formats beside them, so the two must always come from the same settings. A
// default-constructed VehicleSettings supplies the currency that counts as 元.
int CharCount(const std::string& codePage) {
  const std::string utf8 = CodePageToUtf8(codePage);
  int n = 0;
  // UTF-8 continuation bytes have 10 as their top bits, so counting the other bytes counts
  // characters: "€" is three bytes but gives 1, "Ft" gives 2.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A price per unit: 元 as the window writes its own, else money + "/" + unit.
std::string PerUnitFormat(const VehicleSettings& s, const std::string& money, const std::string& unit) {
  // This text brings its own "%.2f", so money goes unused here. Otherwise money is extended:
  // "$%.2f" with 升 becomes "$%.2f/升".
  if (s.currency == VehicleSettings().currency) return FillArgs(WindowText("Units", "%.2f元/%1"), {unit});
  return money + "/" + unit;
}

}  // namespace

std::string LengthUnitName(LengthUnit unit) {
  return unit == LengthUnit::kMile ? WindowText("Units", "英里") : WindowText("Units", "公里");
}

std::string FuelUnitName(FuelUnit unit) {
  // Both gallons get the same name; only the conversion factor tells them apart.
  return unit == FuelUnit::kLitre ? WindowText("Units", "升") : WindowText("Units", "加仑");
}

std::string ConsumptionUnitName(ConsumptionUnit unit) {
  switch (unit) {
    case ConsumptionUnit::kKmPerLitre:
      return WindowText("Units", "公里/升");
    case ConsumptionUnit::kMpgUs:
    case ConsumptionUnit::kMpgImp:
      return WindowText("Units", "英里/加仑");
    case ConsumptionUnit::kLitresPer100Km:
      break;
  }
  return WindowText("Units", "升/百公里");
}

std::string PerVolumeUnitText(const std::string& currency, FuelUnit unit) {
  if (currency == VehicleSettings().currency) return FillArgs(WindowText("Units", "元/%1"), {FuelUnitName(unit)});
  return currency + "/" + FuelUnitName(unit);
}

std::string MoneyFormat(const std::string& currency) {
  if (currency == VehicleSettings().currency) return WindowFormats().money;
  // Characters are counted, not bytes, so a symbol that takes several bytes still goes before the
  // number.
  if (CharCount(currency) == 1) return currency + "%.2f";
  return "%.2f " + currency;
}

UnitFormats MakeUnitFormats(const VehicleSettings& s) {
  UnitFormats uf{WindowFormats(), s.units};
  TextFormats& f = uf.formats;
  const bool yuan = s.currency == VehicleSettings().currency;
  if (s.units.distance == LengthUnit::kMile) {
    f.km = WindowText("Units", "%d英里");
    f.kmPerDay = WindowText("Units", "%.2f英里/天");
  }
  if (s.units.volume != FuelUnit::kLitre) f.litres = WindowText("Units", "%.2f加仑");
  switch (s.units.consumption) {
    case ConsumptionUnit::kKmPerLitre:
      f.consumption = WindowText("Units", "%.2f公里/升");
      break;
    case ConsumptionUnit::kMpgUs:
    case ConsumptionUnit::kMpgImp:
      f.consumption = WindowText("Units", "%.2f英里/加仑");
      break;
    case ConsumptionUnit::kLitresPer100Km:
      break;
  }
  // Has to be set before the two per-unit formats below, which are built from f.money.
  f.money = MoneyFormat(s.currency);
  // The format names both the currency and the volume unit, so a change of either one means
  // building it again; with neither changed the window's own text stays.
  if (!yuan || s.units.volume != FuelUnit::kLitre)
    f.perLitre = PerUnitFormat(s, f.money, FuelUnitName(s.units.volume));
  if (!yuan || s.units.distance != LengthUnit::kKm)
    f.perKm = PerUnitFormat(s, f.money, LengthUnitName(s.units.distance));
  return uf;
}

// The reference is to the one cached set: a later call with other settings overwrites what an
// earlier caller still refers to.
const UnitFormats& WindowUnitFormats(const VehicleSettings& settings) {
  static UnitFormats formats;
  static VehicleSettings madeFor;
  static unsigned made = 0;  // the translator they were made under; 0: none yet
  if (made != TextTranslatorGeneration() || !(madeFor == settings)) {
    formats = MakeUnitFormats(settings);
    madeFor = settings;
    made = TextTranslatorGeneration();
  }
  return formats;
}

std::string ConsumptionText(double litresPer100Km, const UnitFormats& uf) {
  const std::optional<double> v = ConsumptionIn(litresPer100Km, uf.units.consumption);
  // No value comes back for a negative consumption, nor for 0 in a distance-per-fuel unit.
  // Otherwise 8 l/100 km in km/l is 100 / 8 = 12.5.
  if (!v) return uf.formats.notComputable;
  return PutNumber(uf.formats.consumption, FormatFixed2(*v));
}

SummaryTexts MakeSummaryTexts(std::uint32_t totalDistance, std::uint32_t days, double totalVolume,
                              double totalAmount, const UnitFormats& uf) {
  const TextFormats& f = uf.formats;
  const Units& u = uf.units;
  // As the log's summary: a wrapped total shows as the signed shortfall and
  // the averages that divide by it show 0 (a consumption in distance per
  // fuel: cannot be computed).
  const std::int32_t signedDistance = static_cast<std::int32_t>(totalDistance);
  // A total of 4294967196 reads as -100 when signed, so the distance used in the averages is 0.
  const double distance = signedDistance > 0 ? static_cast<double>(signedDistance) : 0.0;
  const double dayCount = static_cast<double>(days);

  const double dailyDistance = days != 0 ? DistanceIn(distance, u.distance) / dayCount : 0.0;
  const double avgConsumption = signedDistance > 0 ? totalVolume * 100.0 / distance : 0.0;
  // The threshold keeps a volume of practically nothing from being a divisor. An amount of 300 for
  // 40 litres is 7.5 per litre, or 28.39 per US gallon.
  const double avgPrice = std::fabs(totalVolume) >= 1e-6 ? PricePerVolumeIn(totalAmount / totalVolume, u.volume) : 0.0;
  const double costPerKm = signedDistance > 0 ? PricePerDistanceIn(totalAmount / distance, u.distance) : 0.0;

  SummaryTexts texts;
  // Takes the signed distance, not the one clamped to 0, so that a shortfall stays visible: -100
  // km shows as -62 miles.
  texts.totalDistance = PutNumber(f.km, FormatInt(WholeDistanceIn(signedDistance, u.distance)));
  texts.days = PutNumber(f.days, FormatInt(static_cast<std::int32_t>(days)));
  texts.dailyDistance = PutNumber(f.kmPerDay, FormatFixed2(dailyDistance));
  texts.totalVolume = PutNumber(f.litres, FormatFixed2(VolumeIn(totalVolume, u.volume)));
  // In l/100 km an average of 0 is a printable number; in the other units it has no counterpart,
  // so 0 or less shows the notComputable text.
  if (u.consumption == ConsumptionUnit::kLitresPer100Km)
    texts.avgConsumption = PutNumber(f.consumption, FormatFixed2(avgConsumption));
  else
    texts.avgConsumption = avgConsumption > 0.0 ? ConsumptionText(avgConsumption, uf) : f.notComputable;
  texts.totalAmount = PutNumber(f.money, FormatFixed2(totalAmount));
  texts.avgPrice = PutNumber(f.perLitre, FormatFixed2(avgPrice));
  texts.costPerKm = PutNumber(f.perKm, FormatFixed2(costPerKm));
  return texts;
}

}  // namespace kelvo
