// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file that names vehicles: its rows grouped by vehicle, each vehicle's
// records read as a file of that vehicle's alone would be, and a file of one
// vehicle read as before.
#include <gtest/gtest.h>

#include "csv/import_choices.h"
#include "csv/import_layout.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview_choices.h"
#include "csv/import_vehicles.h"
#include "platform/codepage.h"
#include "support/csv_lines.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

struct Group {
  std::string name;  // UTF-8
  size_t rows;
  VehicleImport way;
  bool operator==(const Group&) const = default;
};

std::vector<Group> Groups(const ImportVehicles& vehicles) {
  std::vector<Group> groups;
  for (const ImportVehicle& v : vehicles.found) groups.push_back({CodePageToUtf8(v.name), v.rows.size(), v.way});
  return groups;
}

// The records the rows give against an empty log: those of one vehicle, or all.
std::vector<RefuelRecord> Records(const ImportSource& source, const ImportChoices& choices,
                                  const std::vector<std::uint32_t>* rows = nullptr) {
  return MakeImportPreviewUnder({}, source, choices, nullptr, rows).toAdd;
}

class CsvImportVehicles : public ::testing::Test {
 protected:
  ScopedTimeZone m_tz{"Asia/Shanghai"};
};

TEST_F(CsvImportVehicles, ColumnsHeadedAsAVehicleGroupTheRows) {
  const char* const kNames[] = {"car_name", "Car Name", "Vehicle", "VEHICLE NAME", "car",    "车辆",
                                "车名",     "Fahrzeug", "Véhicule", "VEICOLO",     "Veículo", "vehículo"};
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    for (const bool gb18030 : {false, true}) {
      const std::string text = std::string("date,odometer,volume,amount,") + name +
                               "\n2024-01-05,1000,40,300,Golf\n2024-01-09,5000,8,60, Vespa \n"
                               "2024-01-20,1400,38,290,Golf\n";
      const ImportSource source = ReadImportSource(gb18030 ? Utf8ToCodePage(text) : text, {});
      EXPECT_EQ(ColumnOf(source.guess, ColumnMeaning::kVehicle), 4);
      // The most rows go into this log; blanks around a name do not count.
      EXPECT_EQ(Groups(FindImportVehicles(source, source.guess)),
                (std::vector<Group>{{"Golf", 2, VehicleImport::kThisLog}, {"Vespa", 1, VehicleImport::kLeaveOut}}));
    }
  }
  // Which vehicle is no guess: a column of names without a known header stays unused.
  const ImportSource unnamed =
      ReadImportSource("date,odometer,volume,amount,Auto\n2024-01-05,1000,40,300,Golf\n2024-01-09,5000,8,60,Vespa\n", {});
  EXPECT_EQ(ColumnOf(unnamed.guess, ColumnMeaning::kVehicle), -1);
  EXPECT_FALSE(FindImportVehicles(unnamed, unnamed.guess).Split());
}

TEST_F(CsvImportVehicles, FuellyTwoCarsReadAsEachCarsOwnFile) {
  const std::string path = TestDataDir() + "/csv/fuelly_two_cars.csv";
  const std::string text = ReadFile(path);
  const ImportSource source = ReadImportSourceFile(path, {});
  ASSERT_EQ(source.error, "");
  EXPECT_STREQ(source.layout->name, "Fuelly");
  ImportVehicles vehicles = FindImportVehicles(source, source.guess);
  ASSERT_EQ(Groups(vehicles), (std::vector<Group>{{"Family Van", 5, VehicleImport::kThisLog},
                                                  {"Roadster", 3, VehicleImport::kLeaveOut}}));
  EXPECT_EQ(vehicles.LogRows(), &vehicles.found[0].rows);

  for (const ImportVehicle& v : vehicles.found) {
    SCOPED_TRACE(v.name);
    const ImportSource alone = ReadImportSource(HeaderAndRowsOf(text, v.name), {});
    ASSERT_FALSE(FindImportVehicles(alone, alone.guess).Split());
    const std::vector<RefuelRecord> expected = Records(alone, alone.guess);
    ASSERT_EQ(expected.size(), v.rows.size());
    EXPECT_EQ(Records(source, source.guess, &v.rows), expected);
  }
  // A record in full: miles and US gallons converted, the partial fill-up
  // kept as not full, the missed one noted.
  EXPECT_EQ(Records(source, source.guess, &vehicles.found[1].rows)[2],
            MakeRecord({.date = At(2023, 2, 12, 9, 40),
                        .odometer = 20342,
                        .volume = 30.66,
                        .fuelType = 1,
                        .amount = 28.83,
                        .full = 1,
                        .station = "Arco",
                        .notes = MissedFillUpNote()}));

  // This log takes one vehicle: choosing the other leaves the first out.
  vehicles.SetWay(1, VehicleImport::kThisLog);
  EXPECT_EQ(vehicles.found[0].way, VehicleImport::kLeaveOut);
  EXPECT_EQ(vehicles.LogRows(), &vehicles.found[1].rows);
  vehicles.SetWay(1, VehicleImport::kNewVehicle);
  ASSERT_NE(vehicles.LogRows(), nullptr);
  EXPECT_TRUE(vehicles.LogRows()->empty());  // nothing into this log

  // Taking the column's meaning away is the user's way to read them as one.
  ImportChoices together = source.guess;
  SetColumnMeaning(source, together, 0, ColumnMeaning::kIgnored);
  EXPECT_EQ(FindImportVehicles(source, together).LogRows(), nullptr);
  EXPECT_EQ(Records(source, together).size(), 8u);
}

TEST_F(CsvImportVehicles, OneVehicleOrBlankNames) {
  // One name: the file is read whole, as a file without the column.
  const ImportSource one =
      ReadImportSource("date,odometer,volume,vehicle\n2024-01-05,1000,40,Golf\n2024-01-20,1400,38,Golf\n", {});
  EXPECT_EQ(Groups(FindImportVehicles(one, one.guess)), (std::vector<Group>{{"Golf", 2, VehicleImport::kThisLog}}));
  EXPECT_EQ(FindImportVehicles(one, one.guess).LogRows(), nullptr);
  EXPECT_EQ(Records(one, one.guess).size(), 2u);

  // Rows that name no vehicle are a group of their own, never mixed in
  // unasked; on a tie the first group named goes into this log.
  const ImportSource blanks = ReadImportSource(
      "date,odometer,volume,vehicle\n2024-01-05,1000,40,\n2024-01-09,5000,8,Vespa\n2024-01-20,1400,38,  \n"
      "2024-02-01,5200,7,Vespa\n",
      {});
  EXPECT_EQ(Groups(FindImportVehicles(blanks, blanks.guess)),
            (std::vector<Group>{{"", 2, VehicleImport::kThisLog}, {"Vespa", 2, VehicleImport::kLeaveOut}}));
}

}  // namespace
}  // namespace kelvo
