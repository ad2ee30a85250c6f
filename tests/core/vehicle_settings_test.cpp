// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A vehicle's settings file: defaults without it, a round trip through it,
// and a file that cannot be read or understood.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "log/conflict_copies.h"
#include "log/log_leftovers.h"
#include "platform/codepage.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "vehicle/vehicle_settings.h"

using namespace kelvo;
using namespace kelvo::test;

TEST(VehicleSettings, NamedAfterTheLogsRealFile) {
  // The path is built from the string alone; no such log has to exist.
  EXPECT_EQ(VehicleSettingsPath("/home/a/car/zav.dat"), "/home/a/car/zav.dat.kelvo-units");
}

TEST(VehicleSettings, NoFileIsMetricYuanWithTheDialogsBounds) {
  TempDir dir;
  const VehicleSettingsRead read = ReadVehicleSettings((dir / "zav.dat.kelvo-units").string());
  // A missing file is the normal state of a vehicle left at its defaults, so it is not reported as
  // unreadable.
  EXPECT_FALSE(read.unreadable);
  EXPECT_TRUE(read.settings.IsDefault());
  EXPECT_TRUE(read.settings.units.IsMetric());
  EXPECT_EQ(read.settings.currency, CP("元"));
  EXPECT_EQ(read.settings.largestAmount, 500.0);
  EXPECT_EQ(read.settings.largestUnitPrice, 100.0);
}

TEST(VehicleSettings, WrittenAndReadBack) {
  TempDir dir;
  const std::string path = (dir / "zav.dat.kelvo-units").string();
  VehicleSettings s;
  // Each field gets a value other than its default, so one lost on the way out or back would break
  // the final comparison.
  s.units = {LengthUnit::kMile, FuelUnit::kImpGallon, ConsumptionUnit::kMpgImp};
  s.currency = CP("₹");
  s.largestAmount = 10000.0;
  s.largestUnitPrice = 250.5;
  std::string reason;
  ASSERT_TRUE(WriteVehicleSettings(path, s, reason)) << reason;
  // Keys come in a fixed order, the currency is stored as UTF-8 and the bounds with two decimals,
  // so 250.5 becomes 250.50. The reader has to pass over the first line, which starts with #.
  EXPECT_EQ(ReadFile(path),
            "# Kelvo: this vehicle's units and currency\ndistance=mi\nvolume=impgal\nconsumption=mpg-imp\n"
            "currency=\xE2\x82\xB9\nlargest-amount=10000.00\nlargest-unit-price=250.50\n");
  const VehicleSettingsRead read = ReadVehicleSettings(path);
  EXPECT_FALSE(read.unreadable);
  EXPECT_EQ(read.settings, s);
}

TEST(VehicleSettings, AFileThatCannotBeUnderstoodOpensAsMetricYuan) {
  // An unknown unit, a line without =, an empty or refused currency, bounds that are zero,
  // negative or far too large, and broken bytes: one such line is enough to reject the file.
  const char* const texts[] = {
      "distance=furlong\n",
      "volume=l\nnonsense line\n",
      "currency=\n",
      "currency=50%\n",
      "largest-amount=0\n",
      "largest-amount=-5\n",
      "largest-unit-price=1e99\n",
      "currency=\xFF\xFE\n",  // no UTF-8
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TempDir dir;
    const std::string path = (dir / "zav.dat.kelvo-units").string();
    // The good line in front matters: the defaults expected below show that its miles are dropped
    // too, so a file is taken whole or not at all.
    WriteFile(path, std::string("distance=mi\n") + text);
    const VehicleSettingsRead read = ReadVehicleSettings(path);
    EXPECT_TRUE(read.unreadable);
    EXPECT_FALSE(read.reason.empty());
    EXPECT_TRUE(read.settings.IsDefault());
  }
}

TEST(VehicleSettings, UnknownKeysAndMissingOnesArePassedOver) {
  TempDir dir;
  const std::string path = (dir / "zav.dat.kelvo-units").string();
  // Lines end in CR LF here. If the CR stayed on the value, "usgal" would not be recognised and
  // the file would count as unreadable.
  WriteFile(path, "volume=usgal\r\nodometer-colour=red\r\n");
  const VehicleSettingsRead read = ReadVehicleSettings(path);
  EXPECT_FALSE(read.unreadable);
  EXPECT_EQ(read.settings.units.volume, FuelUnit::kUsGallon);
  // No distance line was given, so the default stays beside the gallons that were read.
  EXPECT_EQ(read.settings.units.distance, LengthUnit::kKm);
  EXPECT_EQ(read.settings.currency, CP("元"));
}

TEST(VehicleSettings, AFolderInItsPlaceIsUnreadable) {
  TempDir dir;
  const std::string path = (dir / "zav.dat.kelvo-units").string();
  // Something is there but cannot be read as a file, which sets unreadable, unlike a missing file;
  // the settings fall back to the defaults in both cases.
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  const VehicleSettingsRead read = ReadVehicleSettings(path);
  EXPECT_TRUE(read.unreadable);
  EXPECT_TRUE(read.settings.IsDefault());
}

// The file, a sync client's conflict copy of it and a killed write's new file
// beside it are none of the log's: no conflict copy is offered and no
// leftover sweep removes them.
TEST(VehicleSettings, NeverTakenForTheLogsConflictCopyOrLeftover) {
  TempDir dir;
  const std::string log = (dir / "zav.dat").string();
  const char* const names[] = {
      "zav.dat.kelvo-units",
      "zav.dat.sync-conflict-20261201-101530-ABCDEFG.kelvo-units",
      "zav.dat (conflicted copy 2026-12-01 101530).kelvo-units",
      "zav.dat.kelvo-units.new-0123456789ab",
  };
  ASSERT_TRUE(WriteFile(log, ""));
  for (const char* name : names) {
    // The name test is tried by itself first; the folder search and the two sweeps below then run
    // over the real files.
    EXPECT_FALSE(IsConflictCopyName(name, "zav.dat")) << name;
    ASSERT_TRUE(WriteFile(dir / name, "distance=mi\n"));
  }
  EXPECT_TRUE(FindConflictCopies(log).empty());
  EXPECT_EQ(SweepLeftoversBeside(log), "");
  RemoveSaveLeftovers(dir.str());
  // Checked after both sweeps, so a file removed or changed by either one shows up here.
  for (const char* name : names) EXPECT_EQ(ReadFile(dir / name), "distance=mi\n") << name;
}
