// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/units.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace kelvo {
namespace {

std::uint32_t ToUInt32(double v) {
  if (!(v > 0.0)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

// A quotient that should land on a whole hundredth (26.41 from 2641 / 100)
// may come out a hair below it; that hair must not cost a hundredth.
constexpr double kHair = 1e-9;

}  // namespace

double KmPer(LengthUnit unit) { return unit == LengthUnit::kMile ? kMileInKm : 1.0; }

double LitresPer(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::kUsGallon:
      return kUsGallonInLitres;
    case FuelUnit::kImpGallon:
      return kImpGallonInLitres;
    case FuelUnit::kLitre:
      break;
  }
  return 1.0;
}

bool HigherIsBetter(ConsumptionUnit unit) { return unit != ConsumptionUnit::kLitresPer100Km; }

double DistanceIn(double km, LengthUnit unit) { return km / KmPer(unit); }
double VolumeIn(double litres, FuelUnit unit) { return litres / LitresPer(unit); }
double PricePerVolumeIn(double pricePerLitre, FuelUnit unit) { return pricePerLitre * LitresPer(unit); }
double PricePerDistanceIn(double pricePerKm, LengthUnit unit) { return pricePerKm * KmPer(unit); }

std::optional<double> ConsumptionIn(double litresPer100Km, ConsumptionUnit unit) {
  if (litresPer100Km < 0.0) return std::nullopt;
  if (unit == ConsumptionUnit::kLitresPer100Km) return litresPer100Km;
  if (litresPer100Km == 0.0) return std::nullopt;
  const double kmPerLitre = 100.0 / litresPer100Km;
  switch (unit) {
    case ConsumptionUnit::kMpgUs:
      return kmPerLitre * kUsGallonInLitres / kMileInKm;
    case ConsumptionUnit::kMpgImp:
      return kmPerLitre * kImpGallonInLitres / kMileInKm;
    default:
      return kmPerLitre;
  }
}

std::uint32_t WholeOdometerIn(std::uint32_t km, LengthUnit unit) {
  if (unit == LengthUnit::kKm) return km;
  return ToUInt32(std::floor(DistanceIn(km, unit) + 0.5));
}

std::int32_t WholeDistanceIn(std::int32_t km, LengthUnit unit) {
  if (unit == LengthUnit::kKm) return km;
  // Halves away from zero, so that a negative distance mirrors a positive one.
  return static_cast<std::int32_t>(std::round(DistanceIn(km, unit)));
}

std::uint32_t OdometerFrom(std::uint32_t reading, LengthUnit unit) {
  if (unit == LengthUnit::kKm) return reading;
  return ToUInt32(std::floor(reading * KmPer(unit) + 0.5));
}

double VolumeFrom(double volume, FuelUnit unit) {
  if (unit == FuelUnit::kLitre) return volume;
  // The log writes "%.2f" and reads it back: the record holds what a reload gives.
  return ParseStrtod(FormatFixed2(volume * LitresPer(unit)).c_str());
}

std::uint32_t OdometerBoundIn(std::uint32_t kmBound, LengthUnit unit) {
  if (unit == LengthUnit::kKm) return kmBound;
  return ToUInt32(std::floor(DistanceIn(kmBound, unit) + kHair));
}

double VolumeBoundIn(double litreBound, FuelUnit unit) {
  if (unit == FuelUnit::kLitre) return litreBound;
  return std::floor(VolumeIn(litreBound, unit) * 100.0 + kHair) / 100.0;
}

}  // namespace kelvo
