// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records written into another vehicle's log, which no window has open: in
// date order, beside what the log holds, under the locks a window takes,
// and never touching the window's own log.
#include <gtest/gtest.h>

#include "log/fuel_log_data.h"
#include "log/log_lock_path.h"
#include "platform/codepage.h"
#include "platform/dir_lock.h"
#include "platform/file_lock.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/temp_dir.h"
#include "vehicle/vehicle_log_add.h"

namespace kelvo {
namespace {

using namespace test;

RefuelRecord Fill(int day, std::uint32_t odometer) {
  return MakeRecord({.date = At(2024, 3, day, 8), .odometer = odometer, .volume = 30.0, .fuelType = 1,
                     .amount = 240.0, .full = 1});
}

CRecordArray LogIn(const TempDir& folder) {
  FuelLogData log;
  log.SetLogFolder(folder.str());
  log.LoadLog();
  EXPECT_FALSE(log.LogUnreadable());
  log.Recalculate();
  return log.m_records;
}

class VehicleLogAdd : public ::testing::Test {
 protected:
  ScopedTimeZone m_tz{"Asia/Shanghai"};
  TempDir m_start{"kelvo-window"};
  ScopedStartDir m_startDir{m_start.str()};
  TempDir m_vehicle{"kelvo-vehicle"};
};

TEST_F(VehicleLogAdd, RecordsGoInDateOrderBesideWhatTheLogHolds) {
  const std::string windowLog = "this window's own log\r\n";
  ASSERT_TRUE(WriteFile(m_start / "zav.dat", windowLog));

  std::string message;
  ASSERT_TRUE(AddToVehicleLog(m_vehicle.str(), {Fill(20, 1600), Fill(5, 1000), Fill(12, 1300)}, message));
  EXPECT_EQ(message, "");
  // Distances and estimates as the window works them out.
  FuelLogData alone;
  alone.m_records = {Fill(5, 1000), Fill(12, 1300), Fill(20, 1600)};
  alone.Recalculate();
  EXPECT_EQ(LogIn(m_vehicle), alone.m_records);
  EXPECT_EQ(Entries(m_vehicle.path()), (std::set<std::string>{"zav.dat"}));

  ASSERT_TRUE(AddToVehicleLog(m_vehicle.str(), {Fill(8, 1150)}, message));
  const CRecordArray after = LogIn(m_vehicle);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[1].m_odometer, 1150u);
  EXPECT_EQ(ReadFile(m_start / "zav.dat"), windowLog);
}

TEST_F(VehicleLogAdd, NothingIsWrittenWhereAWindowHasTheLogOrItCannotBeRead) {
  std::string message;
  {
    const DirLock window(m_vehicle.str());
    ASSERT_EQ(window.GetState(), DirLock::State::Held);
    EXPECT_FALSE(AddToVehicleLog(m_vehicle.str(), {Fill(5, 1000)}, message));
    EXPECT_NE(CodePageToUtf8(message).find("另一个Kelvo窗口"), std::string::npos) << message;
  }
  {
    // A window of another folder that links the same log holds the log's own lock.
    ASSERT_TRUE(WriteFile(m_vehicle / "zav.dat", ""));
    const FileLock window(LogLockPath(RealLogPathIn(m_vehicle.str())));
    ASSERT_EQ(window.GetState(), FileLock::State::Held);
    EXPECT_FALSE(AddToVehicleLog(m_vehicle.str(), {Fill(5, 1000)}, message));
    EXPECT_EQ(ReadFile(m_vehicle / "zav.dat"), "");
  }
  ASSERT_TRUE(std::filesystem::remove(m_vehicle / "zav.dat"));
  std::filesystem::create_directory(m_vehicle / "zav.dat");  // no regular file: never written over
  EXPECT_FALSE(AddToVehicleLog(m_vehicle.str(), {Fill(5, 1000)}, message));
  EXPECT_NE(CodePageToUtf8(message).find("无法读取记录文件"), std::string::npos) << message;
  EXPECT_TRUE(std::filesystem::is_directory(m_vehicle / "zav.dat"));
}

}  // namespace
}  // namespace kelvo
