// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A new vehicle: its own new folder with the report templates, and its
// entry in the list; nothing is left behind when it cannot be listed.
#include <QtTest>
#include <filesystem>
#include <set>

#include "app/vehicle_creation.h"
#include "platform/codepage.h"
#include "support/gui_test.h"
#include "support/seams.h"
#include "support/test_paths.h"

using namespace kelvo;
namespace fs = std::filesystem;

class AppVehicleCreationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    m_dir.emplace("kelvo-vehicle-creation");
    m_data.emplace("XDG_DATA_HOME", m_dir->str() + "/data");
    m_config.emplace("XDG_CONFIG_HOME", m_dir->str() + "/config");
  }
  void cleanup() {
    m_config.reset();
    m_data.reset();
    m_dir.reset();
  }

  void newFolderUnderTheDataFolderWithTheTemplates() {
    const std::string kelvoData = m_dir->str() + "/data/kelvo";
    int error = -1;
    VehicleListResult result{};
    const std::string golf = CreateVehicle(CP("高尔夫"), &error, {}, &result);
    QCOMPARE(golf, kelvoData + "/高尔夫");
    QCOMPARE(error, 0);
    QCOMPARE(int(result), int(VehicleListResult::kDone));
    QCOMPARE(test::Entries(golf), (std::set<std::string>{"template1.html", "template2.html"}));
    QCOMPARE(test::ReadFile(golf + "/template1.html"), test::ReadFile(test::SourceResDir() + "/template1.html"));
    QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{CP("高尔夫"), golf}}));

    // A folder of that name already there (the user's own) is not reused.
    fs::create_directories(kelvoData + "/Moto");
    const std::string moto = CreateVehicle("Moto", &error);
    QCOMPARE(moto, kelvoData + "/Moto (2)");
    QCOMPARE(test::Entries(kelvoData + "/Moto"), std::set<std::string>{});

    // Under a folder the user chose.
    const std::string van = CreateVehicle("Van", &error, m_dir->str() + "/elsewhere");
    QCOMPARE(van, m_dir->str() + "/elsewhere/Van");
    QCOMPARE(ReadVehicles().size(), size_t(3));
  }

  void nothingIsMadeForAVehicleThatCannotBeListed() {
    const std::string kelvoData = m_dir->str() + "/data/kelvo";
    QVERIFY(!CreateVehicle("Golf", nullptr).empty());
    const std::set<std::string> before = test::Entries(kelvoData);
    const struct {
      const char* what;
      std::string name;
      VehicleListResult result;
    } cases[] = {
        {"a name taken", "Golf", VehicleListResult::kNameTaken},
        {"a name with a slash", "a/b", VehicleListResult::kNameInvalid},
        {"an empty name", "", VehicleListResult::kNameInvalid},
    };
    for (const auto& c : cases) {
      VehicleListResult result{};
      int error = 0;
      QVERIFY2(CreateVehicle(c.name, &error, {}, &result).empty(), c.what);
      QVERIFY2(result == c.result, c.what);
      QVERIFY2(error != 0, c.what);
      QVERIFY2(test::Entries(kelvoData) == before, c.what);
    }

    // A place where no folder can be made: nothing is listed.
    QVERIFY(test::WriteFile(m_dir->str() + "/a-file", "x"));
    std::string failed;
    VehicleListResult fileResult{};
    QVERIFY(CreateVehicle("Moto", nullptr, m_dir->str() + "/a-file", &fileResult, &failed).empty());
    QCOMPARE(int(fileResult), int(VehicleListResult::kFileError));
    QCOMPARE(failed, m_dir->str() + "/a-file");
    QCOMPARE(ReadVehicles().size(), size_t(1));

    // A list that cannot be written: the new folder goes again.
    const std::string list = VehicleListPath();
    fs::remove(list);
    fs::create_directories(list);
    VehicleListResult result{};
    QVERIFY(CreateVehicle("Moto", nullptr, {}, &result).empty());
    QCOMPARE(int(result), int(VehicleListResult::kFileError));
    QCOMPARE(test::Entries(kelvoData), before);
    QVERIFY(CreateVehicle("Moto", nullptr, {}, &result, &failed).empty());
    QCOMPARE(failed, VehicleListPath());
  }

 private:
  std::optional<test::TempDir> m_dir;
  std::optional<test::ScopedEnv> m_data, m_config;
};

KELVO_GUI_TEST(AppVehicleCreationTest)
#include "app_vehicle_creation_test.moc"
