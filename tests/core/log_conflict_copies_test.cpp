// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conflict copies sync clients leave beside the log: found by their
// names, and set aside without replacing anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "log/conflict_copies.h"
#include "platform/file_move.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace kelvo;

TEST(ConflictCopies, NamedAsEachSyncClientNamesThem) {
  struct Case {
    const char* name;
    bool copy;
  };
  const Case cases[] = {
      {"zav.sync-conflict-20261201-101530-ABCDEFG.dat", true},      // Syncthing
      {"zav.kelvo-conflict-20261201-101530.dat", true},              // our own
      {"zav.kelvo-conflict-20261201-101530-2.dat", true},
      {"zav.kelvo-conflict-20261201-1015.dat", false},
      {"zav (conflicted copy 2026-12-01 101530).dat", true},        // Nextcloud
      {"zav (conflicted copy alice 2026-12-01 101530).dat", true},  // Nextcloud, with the user
      {"zav (laptop's conflicted copy 2026-12-01).dat", true},      // Dropbox
      {"zav (laptop\xE2\x80\x99s conflicted copy 2026-12-01).dat", true},
      {"zav (laptop's conflicted copy 2026-12-01 (1)).dat", true},
      {"zav.dat", false},
      {"zav.dat.new-0123456789ab", false},
      {"zav.sync-conflict-20261201-101530-ABCDEFG.txt", false},  // another file's
      {"zav.sync-conflict-2026121-101530-ABCDEFG.dat", false},
      {"car.sync-conflict-20261201-101530-ABCDEFG.dat", false},
      {"zavx (conflicted copy 2026-12-01 101530).dat", false},
      {"zav (copy 2026-12-01).dat", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsConflictCopyName(c.name, "zav.dat"), c.copy) << c.name;
  // A linked log's copies are named after the file it points to.
  EXPECT_TRUE(IsConflictCopyName("my car (conflicted copy 2026-12-01 101530).log", "my car.log"));
  EXPECT_FALSE(IsConflictCopyName("myXcar (conflicted copy 2026-12-01 101530).log", "my.car.log"));
}

TEST(ConflictCopies, OnlyRegularFilesBesideTheLogAreFoundAndMovedWithoutReplacing) {
  test::TempDir dir("kelvo-conflicts");
  const std::string a = "zav.sync-conflict-20261201-101530-ABCDEFG.dat";
  const std::string b = "zav (conflicted copy 2026-12-01 101530).dat";
  ASSERT_TRUE(test::WriteFile(dir / "zav.dat", "log"));
  ASSERT_TRUE(test::WriteFile(dir / a, "copy a"));
  ASSERT_TRUE(test::WriteFile(dir / b, "copy b"));
  std::filesystem::create_symlink(dir / "zav.dat", dir / "zav.sync-conflict-20261202-101530-ABCDEFG.dat");
  std::filesystem::create_directory(dir / "zav.sync-conflict-20261203-101530-ABCDEFG.dat");

  const std::vector<std::string> found = FindConflictCopies((dir / "zav.dat").string());
  ASSERT_EQ(found, (std::vector<std::string>{(dir / b).string(), (dir / a).string()}));

  std::filesystem::create_directory(dir / "backups");
  const std::string backups = (dir / "backups").string() + "/";
  ASSERT_TRUE(MoveIntoFolder(found[1], backups));
  EXPECT_EQ(test::ReadFile(dir / "backups" / a), "copy a");
  EXPECT_FALSE(std::filesystem::exists(dir / a));
  // A copy of that name already set aside stays as it is, and so does this one.
  ASSERT_TRUE(test::WriteFile(dir / a, "another copy a"));
  EXPECT_FALSE(MoveIntoFolder((dir / a).string(), backups));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(test::ReadFile(dir / "backups" / a), "copy a");
  EXPECT_EQ(test::ReadFile(dir / a), "another copy a");
}
