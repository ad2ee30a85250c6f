// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit conversions, against figures worked out by hand:
//   1 mi = 1.609344 km, 1 US gal = 3.785411784 l, 1 imp gal = 4.54609 l,
//   mpg = 100 / (l/100 km) x (l per gal) / (km per mi).
#include <gtest/gtest.h>

#include <optional>

#include "platform/numbers.h"
#include "vehicle/units.h"

using namespace kelvo;

namespace {

constexpr auto kKm = LengthUnit::kKm;
constexpr auto kMi = LengthUnit::kMile;
constexpr auto kL = FuelUnit::kLitre;
constexpr auto kUs = FuelUnit::kUsGallon;
constexpr auto kImp = FuelUnit::kImpGallon;

}  // namespace

TEST(VehicleUnits, DisplayConversions) {
  EXPECT_DOUBLE_EQ(DistanceIn(100.0, kKm), 100.0);
  EXPECT_NEAR(DistanceIn(100.0, kMi), 62.137119, 1e-6);
  EXPECT_NEAR(VolumeIn(40.0, kUs), 10.566882, 1e-6);
  EXPECT_NEAR(VolumeIn(40.0, kImp), 8.798770, 1e-6);
  EXPECT_DOUBLE_EQ(VolumeIn(40.0, kL), 40.0);
  // 1.00 a litre is 3.79 a US gallon and 4.55 an imperial one; 0.10 a km is 0.16 a mile.
  EXPECT_EQ(FormatFixed2(PricePerVolumeIn(1.0, kUs)), "3.79");
  EXPECT_EQ(FormatFixed2(PricePerVolumeIn(1.0, kImp)), "4.55");
  EXPECT_EQ(FormatFixed2(PricePerDistanceIn(0.1, kMi)), "0.16");
  EXPECT_EQ(WholeOdometerIn(161, kMi), 100u);     // 100.04 mi
  EXPECT_EQ(WholeOdometerIn(19867, kMi), 12345u);  // 12344.78 mi
  EXPECT_EQ(WholeDistanceIn(500, kMi), 311);       // 310.69 mi
  EXPECT_EQ(WholeDistanceIn(-500, kMi), -311);
}

TEST(VehicleUnits, ConsumptionInEveryUnitAndWhatCannotBeComputed) {
  struct Case {
    double litresPer100Km;
    ConsumptionUnit unit;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {8.0, ConsumptionUnit::kLitresPer100Km, 8.0},
      {8.0, ConsumptionUnit::kKmPerLitre, 12.5},
      {8.0, ConsumptionUnit::kMpgUs, 29.401823},   // 12.5 x 3.785411784 / 1.609344
      {8.0, ConsumptionUnit::kMpgImp, 35.310117},  // 12.5 x 4.54609 / 1.609344
      {7.84, ConsumptionUnit::kMpgUs, 30.001860},
      // No distance: the log keeps 0; per fuel that would be a division by zero.
      {0.0, ConsumptionUnit::kLitresPer100Km, 0.0},
      {0.0, ConsumptionUnit::kKmPerLitre, std::nullopt},
      {0.0, ConsumptionUnit::kMpgUs, std::nullopt},
      {0.0, ConsumptionUnit::kMpgImp, std::nullopt},
      // Not computed.
      {-1.0, ConsumptionUnit::kLitresPer100Km, std::nullopt},
      {-1.0, ConsumptionUnit::kMpgImp, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.litresPer100Km << " in unit " << static_cast<int>(c.unit));
    const std::optional<double> got = ConsumptionIn(c.litresPer100Km, c.unit);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-6);
    }
  }
  EXPECT_FALSE(HigherIsBetter(ConsumptionUnit::kLitresPer100Km));
  EXPECT_TRUE(HigherIsBetter(ConsumptionUnit::kKmPerLitre));
  EXPECT_TRUE(HigherIsBetter(ConsumptionUnit::kMpgUs));
  EXPECT_TRUE(HigherIsBetter(ConsumptionUnit::kMpgImp));
}

TEST(VehicleUnits, EntryStoresWholeKilometresAndTheLogsLitres) {
  EXPECT_EQ(OdometerFrom(100, kMi), 161u);      // 160.93 km
  EXPECT_EQ(OdometerFrom(12345, kMi), 19867u);  // 19867.35 km
  EXPECT_EQ(OdometerFrom(12345, kKm), 12345u);
  EXPECT_EQ(OdometerFrom(4294967295u, kMi), 4294967295u);  // held at the range's end
  EXPECT_EQ(FormatFixed2(VolumeFrom(10.57, kUs)), "40.01");   // 40.0118 l
  EXPECT_EQ(FormatFixed2(VolumeFrom(10.57, kImp)), "48.05");  // 48.0522 l
  EXPECT_DOUBLE_EQ(VolumeFrom(10.57, kUs), 40.01);            // the value a reload of the log gives
  EXPECT_DOUBLE_EQ(VolumeFrom(40.123, kL), 40.123);
  // Why an untouched field must keep its stored value: 40.00 l shows as
  // 10.57 gal, and 10.57 gal is 40.01 l.
  EXPECT_EQ(FormatFixed2(VolumeIn(40.0, kUs)), "10.57");
}

TEST(VehicleUnits, EveryTypedFigureComesBackAsTyped) {
  for (std::uint32_t miles : {0u, 1u, 2u, 99u, 100u, 12345u, 99999u, 621371u}) {
    EXPECT_EQ(WholeOdometerIn(OdometerFrom(miles, kMi), kMi), miles) << miles;
  }
  for (const FuelUnit unit : {kUs, kImp}) {
    for (int hundredths = 0; hundredths <= 2641; ++hundredths) {
      const double typed = ParseStrtod(FormatFixed2(hundredths / 100.0).c_str());
      ASSERT_EQ(FormatFixed2(VolumeIn(VolumeFrom(typed, unit), unit)), FormatFixed2(typed))
          << hundredths << " in unit " << static_cast<int>(unit);
    }
  }
}

TEST(VehicleUnits, BoundsRoundDownSoNothingAcceptedIsStoredBeyondThem) {
  EXPECT_EQ(OdometerBoundIn(1000000, kMi), 621371u);  // 621371.19 mi
  EXPECT_EQ(OdometerBoundIn(1000000, kKm), 1000000u);
  EXPECT_DOUBLE_EQ(VolumeBoundIn(100.0, kUs), 26.41);   // 26.417 gal
  EXPECT_DOUBLE_EQ(VolumeBoundIn(100.0, kImp), 21.99);  // 21.997 gal
  EXPECT_DOUBLE_EQ(VolumeBoundIn(100.0, kL), 100.0);
  EXPECT_LE(OdometerFrom(621371, kMi), 1000000u);
  EXPECT_LE(VolumeFrom(26.41, kUs), 100.0);
  EXPECT_LE(VolumeFrom(21.99, kImp), 100.0);
}
