// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The units a vehicle is shown and entered in. The log keeps kilometres,
// litres and l/100 km whatever they are; these conversions are the only
// place where another unit meets its figures, for display and for entry.
#include <cstdint>
#include <optional>

namespace kelvo {

enum class LengthUnit : std::uint8_t { kKm, kMile };
enum class FuelUnit : std::uint8_t { kLitre, kUsGallon, kImpGallon };
enum class ConsumptionUnit : std::uint8_t { kLitresPer100Km, kKmPerLitre, kMpgUs, kMpgImp };

inline constexpr double kMileInKm = 1.609344;
inline constexpr double kUsGallonInLitres = 3.785411784;
inline constexpr double kImpGallonInLitres = 4.54609;

struct Units {
  LengthUnit distance = LengthUnit::kKm;
  FuelUnit volume = FuelUnit::kLitre;
  ConsumptionUnit consumption = ConsumptionUnit::kLitresPer100Km;

  bool operator==(const Units&) const = default;
  bool IsMetric() const { return *this == Units{}; }
};

double KmPer(LengthUnit unit);
double LitresPer(FuelUnit unit);

// mpg and km/l: more distance per fuel is better; l/100 km: less fuel is.
bool HigherIsBetter(ConsumptionUnit unit);

// Display: stored figures in the vehicle's units.
double DistanceIn(double km, LengthUnit unit);
double VolumeIn(double litres, FuelUnit unit);
double PricePerVolumeIn(double pricePerLitre, FuelUnit unit);
double PricePerDistanceIn(double pricePerKm, LengthUnit unit);
// A consumption stored in l/100 km, in unit. Nothing when it cannot be
// shown: a negative one (not computed) in any unit, and 0 (no distance or no
// fuel) in a distance-per-fuel unit, where it would divide by zero.
std::optional<double> ConsumptionIn(double litresPer100Km, ConsumptionUnit unit);

// Whole units: the nearest, halves up. Beyond the 32-bit range: its end.
std::uint32_t WholeOdometerIn(std::uint32_t km, LengthUnit unit);
std::int32_t WholeDistanceIn(std::int32_t km, LengthUnit unit);

// Entry: a figure typed in the vehicle's units as the log stores it. The
// odometer becomes whole kilometres (nearest, halves up); a volume becomes
// litres with the log's two decimals, exactly the value the log reads back.
std::uint32_t OdometerFrom(std::uint32_t reading, LengthUnit unit);
double VolumeFrom(double volume, FuelUnit unit);

// A stored bound in the vehicle's units, rounded down (to whole units, or to
// two decimals), so that no figure within it is stored beyond the bound.
std::uint32_t OdometerBoundIn(std::uint32_t kmBound, LengthUnit unit);
double VolumeBoundIn(double litreBound, FuelUnit unit);

}  // namespace kelvo
