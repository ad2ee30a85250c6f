// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of vehicles: what it keeps, what it refuses, and that a kill or
// two processes changing it at once never lose an entry.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/codepage.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/temp_dir.h"
#include "vehicle/vehicle_list.h"

using namespace kelvo;
namespace fs = std::filesystem;

namespace {

// A configuration folder of the test's own, and folders for vehicles.
class VehicleListTest : public ::testing::Test {
 protected:
  // Declared before config, whose initializer needs dir.str(); members are built in declaration
  // order, so swapping the two would read dir before it exists.
  test::TempDir dir{"kelvo-vehicles"};
  test::ScopedEnv config{"XDG_CONFIG_HOME", dir.str() + "/config"};

  // Makes the folder on disk, parents included, and gives back its full path. A second call with
  // the same name is harmless, since create_directories accepts a folder that is already there.
  std::string Folder(const std::string& name) {
    const fs::path path = dir / name;
    fs::create_directories(path);
    return path.string();
  }
  // The raw bytes, past ReadVehicles, which leaves out lines it cannot use; comparing these shows
  // what a change really did to the file.
  std::string ListBytes() const { return test::ReadFile(VehicleListPath()); }
};

}  // namespace

TEST_F(VehicleListTest, KeepsNamesAndFoldersInOrder) {
  // Nothing is written, nor the folder made, before a vehicle is added.
  int error = -1;
  // A missing list is an empty one and no error: error starts at -1, so the 0 checked next must
  // have been stored by this call.
  EXPECT_TRUE(ReadVehicles(&error).empty());
  EXPECT_EQ(error, 0);
  EXPECT_FALSE(fs::exists(dir / "config"));
  EXPECT_EQ(VehicleListPath(), dir.str() + "/config/kelvo/vehicles");

  const Vehicle golf{CP("高尔夫"), Folder("golf")};
  // A folder name may hold what the file's format uses.
  const Vehicle moto{"Moto 2", Folder("mo\\to\nbike\tx")};
  ASSERT_EQ(AddVehicle(golf), VehicleListResult::kDone);
  ASSERT_EQ(AddVehicle(moto), VehicleListResult::kDone);

  EXPECT_EQ(ReadVehicles(&error), (std::vector<Vehicle>{golf, moto}));
  EXPECT_EQ(error, 0);
  // One line per vehicle: name, tab, folder, newline. In the folder a backslash is doubled and a
  // newline becomes backslash and n, so an entry stays on one line. The tab in "bike\tx" is
  // written as it is, because the first tab already ends the name and names may not hold one.
  EXPECT_EQ(ListBytes(), "高尔夫\t" + golf.folder + "\nMoto 2\t" + dir.str() + "/mo\\\\to\\nbike\tx\n");
  // No permission bit for group or others, whatever the owner's bits are.
  EXPECT_EQ(test::ModeOf(VehicleListPath()) & 0077, 0u);

  // A folder is found however it is named.
  fs::create_directory_symlink(golf.folder, dir / "link");
  EXPECT_EQ(VehicleOfFolder(dir.str() + "/link")->name, golf.name);
  EXPECT_EQ(VehicleOfFolder(dir.str() + "/golf/../golf/")->name, golf.name);
  // The folder exists but was never added, so the lookup gives an empty result.
  EXPECT_FALSE(VehicleOfFolder(Folder("other")));
  EXPECT_EQ(VehicleNamed("Moto 2")->folder, moto.folder);
  // Names are matched with case: "Moto 2" is listed, "moto 2" is not.
  EXPECT_FALSE(VehicleNamed("moto 2"));
}

TEST_F(VehicleListTest, RefusesBadNamesAndSecondEntries) {
  const std::string folder = Folder("car");
  // Tab and newline would break the line format, and a lone \x81 is no complete character.
  for (const std::string& name : {std::string(), std::string("a/b"), std::string("a\tb"), std::string("a\nb"),
                                  std::string("a\rb"), std::string("\x81", 1)}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AddVehicle({name, folder}), VehicleListResult::kNameInvalid);
  }
  // A refused add does not even create the list.
  EXPECT_FALSE(fs::exists(VehicleListPath()));

  ASSERT_EQ(AddVehicle({"Car", folder}), VehicleListResult::kDone);
  const std::string before = ListBytes();
  // The folder is a fresh one, so the name alone can cause this refusal; in the next add it is the
  // other way round.
  EXPECT_EQ(AddVehicle({"Car", Folder("car2")}), VehicleListResult::kNameTaken);
  fs::create_directory_symlink(folder, dir / "car-link");
  // The two path strings differ, yet the link leads to the listed folder: folders are compared by
  // where they lead, not by spelling.
  EXPECT_EQ(AddVehicle({"Other", dir.str() + "/car-link"}), VehicleListResult::kFolderListed);
  EXPECT_EQ(ListBytes(), before);
}

TEST_F(VehicleListTest, RenameAndRemoveTouchOnlyTheList) {
  const std::string a = Folder("a"), b = Folder("b");
  ASSERT_TRUE(test::WriteFile(a + "/zav.dat", "log bytes"));
  ASSERT_EQ(AddVehicle({"A", a}), VehicleListResult::kDone);
  ASSERT_EQ(AddVehicle({"B", b}), VehicleListResult::kDone);

  EXPECT_EQ(RenameVehicle("A", "B"), VehicleListResult::kNameTaken);
  EXPECT_EQ(RenameVehicle("A", "x/y"), VehicleListResult::kNameInvalid);
  EXPECT_EQ(RenameVehicle("C", "D"), VehicleListResult::kNotFound);
  // An entry does not clash with itself, so renaming to the same name succeeds instead of giving
  // kNameTaken.
  EXPECT_EQ(RenameVehicle("A", "A"), VehicleListResult::kDone);
  EXPECT_EQ(RenameVehicle("A", "Golf"), VehicleListResult::kDone);
  // The renamed entry keeps its place ahead of B.
  EXPECT_EQ(ReadVehicles(), (std::vector<Vehicle>{{"Golf", a}, {"B", b}}));

  EXPECT_EQ(RemoveVehicle("A"), VehicleListResult::kNotFound);
  EXPECT_EQ(RemoveVehicle("Golf"), VehicleListResult::kDone);
  EXPECT_EQ(ReadVehicles(), (std::vector<Vehicle>{{"B", b}}));
  EXPECT_EQ(test::Entries(a), std::set<std::string>{"zav.dat"});
  EXPECT_EQ(test::ReadFile(a + "/zav.dat"), "log bytes");
  // The folder may be named again, under any name.
  EXPECT_EQ(AddVehicle({"A", a}), VehicleListResult::kDone);
}

TEST_F(VehicleListTest, LinesEditedByHandAreKept) {
  const std::string a = Folder("a");
  fs::create_directories(fs::path(VehicleListPath()).parent_path());
  // Of these five lines the second alone is a usable entry. The others have no tab, repeat a name,
  // give a relative folder, or hold the unknown escape \q.
  const std::string odd = "no tab here\nDup\t" + a + "\nDup\t/elsewhere\nrelative\tfolder\nbad\t/x\\q\n";
  ASSERT_TRUE(test::WriteFile(VehicleListPath(), odd));
  EXPECT_EQ(ReadVehicles(), (std::vector<Vehicle>{{"Dup", a}}));

  ASSERT_EQ(AddVehicle({"New", Folder("new")}), VehicleListResult::kDone);
  // The add goes after the existing bytes, and the lines the reader skips stay as they were.
  EXPECT_EQ(ListBytes(), odd + "New\t" + dir.str() + "/new\n");
  ASSERT_EQ(RemoveVehicle("Dup"), VehicleListResult::kDone);
  // Removal takes out the one line that was read as Dup. The later line with the same name was
  // never shown as a vehicle, so it stays.
  EXPECT_EQ(ListBytes(), "no tab here\nDup\t/elsewhere\nrelative\tfolder\nbad\t/x\\q\nNew\t" + dir.str() + "/new\n");
}

TEST_F(VehicleListTest, AListThatCannotBeReadIsNeverWritten) {
  // A folder in the list's place.
  fs::create_directories(VehicleListPath());
  // Starts at 0, so the non-zero value below has to come from the read; a missing list would have
  // left 0.
  int error = 0;
  EXPECT_TRUE(ReadVehicles(&error).empty());
  EXPECT_NE(error, 0);
  EXPECT_EQ(AddVehicle({"Car", Folder("car")}), VehicleListResult::kFileError);
  // kFileError, not kNotFound: a list that failed to read must not pass for an empty one.
  EXPECT_EQ(RemoveVehicle("Car"), VehicleListResult::kFileError);
  EXPECT_TRUE(fs::is_directory(VehicleListPath()));
}

TEST_F(VehicleListTest, NewFolderNeverReusesOne) {
  // Neither data nor kelvo exists yet, so the first call has to make the whole path.
  const std::string parent = dir.str() + "/data/kelvo";
  const std::string first = MakeVehicleFolder(parent, CP("家用车"));
  EXPECT_EQ(first, parent + "/家用车");
  EXPECT_TRUE(fs::is_directory(first));
  EXPECT_EQ(MakeVehicleFolder(parent, CP("家用车")), parent + "/家用车 (2)");
  // A plain file blocks the name just as a folder does, and the next free number is used.
  ASSERT_TRUE(test::WriteFile(parent + "/Moto", "a file"));
  EXPECT_EQ(MakeVehicleFolder(parent, "Moto"), parent + "/Moto (2)");
  // Taken literally, ".." would be the folder above parent; the underscore makes it an ordinary
  // name inside it.
  EXPECT_EQ(MakeVehicleFolder(parent, ".."), parent + "/_..");
  EXPECT_EQ(MakeVehicleFolder(parent, "a/b"), "");
  // 300 bytes is over the usual limit of 255 for one file name. The result is empty, and errno
  // still tells why.
  EXPECT_EQ(MakeVehicleFolder(parent, std::string(300, 'x')), "");
  EXPECT_EQ(errno, ENAMETOOLONG);
}

// A child adds vehicles one after another, reporting each through a pipe,
// and is killed at random moments, some within a write. After every kill the
// list reads whole and holds every vehicle reported added.
TEST_F(VehicleListTest, KillDuringAWriteLosesNothing) {
  constexpr int kKills = 40;
  const std::string folder = Folder("cars");
  // A fixed seed repeats the delays from run to run, though scheduling still shifts where each
  // kill lands.
  std::mt19937 rng(20261218);
  int added = 0, killedMidWrite = 0;
  for (int round = 0; round < kKills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipeFds[0]);
      // Numbering goes on from the parent's count at the fork, as a name already listed would be
      // refused and end the child.
      for (int n = added;; ++n) {
        const std::string name = "car " + std::to_string(n);
        if (AddVehicle({name, folder + "/" + name}) != VehicleListResult::kDone) _exit(1);
        // Sent after AddVehicle has returned, so each byte stands for one finished add.
        if (write(pipeFds[1], "a", 1) != 1) _exit(1);
      }
    }
    // The parent has to drop its copy of the write end, or the read loop after the kill would
    // never see end of file.
    close(pipeFds[1]);
    char tick;
    // Odd rounds wait for a first add, so the list is sure to grow; even rounds may kill before
    // anything is written.
    if (round % 2 == 1) {
      ASSERT_EQ(read(pipeFds[0], &tick, 1), 1) << "the child failed to add";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
    // Counts the byte already taken in odd rounds. With added at 10, that byte and 4 more read
    // after the kill give 5 reported and 15 expected, so 15 or 16 vehicles pass.
    int reported = round % 2;
    while (read(pipeFds[0], &tick, 1) == 1) ++reported;
    close(pipeFds[0]);

    int error = 0;
    const std::vector<Vehicle> now = ReadVehicles(&error);
    ASSERT_EQ(error, 0);
    const int expected = added + reported;
    // One more when the kill came after the write, before its report.
    ASSERT_TRUE(static_cast<int>(now.size()) == expected || static_cast<int>(now.size()) == expected + 1)
        << "round " << round << ": " << now.size() << " vehicles, " << expected << " reported";
    for (int n = 0; n < static_cast<int>(now.size()); ++n) ASSERT_EQ(now[n].name, "car " + std::to_string(n));
    // Taken from the list, not from expected, so an add that was never reported is not tried again
    // under its old number.
    added = static_cast<int>(now.size());
    // The list and its lock file make two entries; a third is what a killed write left.
    if (test::Entries(fs::path(VehicleListPath()).parent_path()).size() > 2) ++killedMidWrite;
  }
  std::printf("%d kills, %d of them within a write; %d vehicles added\n", kKills, killedMidWrite, added);
  // The next write clears what killed writes left beside the list.
  ASSERT_EQ(AddVehicle({"last", folder + "/last"}), VehicleListResult::kDone);
  EXPECT_EQ(test::Entries(fs::path(VehicleListPath()).parent_path()),
            (std::set<std::string>{"vehicles", "vehicles.lock"}));
}

TEST_F(VehicleListTest, TwoProcessesAddingAtOnceLoseNothing) {
  constexpr int kEach = 25;
  const std::string folder = Folder("cars");
  pid_t pids[2];
  for (int p = 0; p < 2; ++p) {
    pids[p] = fork();
    ASSERT_GE(pids[p], 0);
    if (pids[p] == 0) {
      for (int n = 0; n < kEach; ++n) {
        // The process number keeps the names apart, so neither child can fail with kNameTaken.
        const std::string name = "p" + std::to_string(p) + " car " + std::to_string(n);
        if (AddVehicle({name, folder + "/" + name}) != VehicleListResult::kDone) _exit(1);
      }
      // Keeps the child from going on with the parent's loop, where it would fork again, and from
      // running the test's cleanup.
      _exit(0);
    }
  }
  for (const pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> names;
  for (const Vehicle& vehicle : ReadVehicles()) names.insert(vehicle.name);
  // 2 x 25 = 50 distinct names. Order is not checked, since the two processes may interleave in
  // any way.
  EXPECT_EQ(names.size(), 2u * kEach);
}
