// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvo_log_check DIR: does DIR/zav.dat load, and does it save back to the
// same bytes? Exit 0 when it does (a missing log counts as an empty one),
// 1 with a reason on stderr when not. Used by scripts/gui-fuzz after every
// clean close of the program.
// kelvo_log_check --resave DIR: loads DIR/zav.dat and saves it in its place,
// as the program does; exit 0 when the save worked. Used by the tests that
// run a real save under strace.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "platform/start_dir.h"
#include "platform/whole_file.h"

namespace {

std::optional<std::string> ContentsOf(const std::filesystem::path& path) {
  std::string bytes, reason;
  if (!kelvo::ReadWholeFile(path.string(), bytes, reason)) return std::nullopt;
  return bytes;
}

int Fail(const char* why, const std::string& dir) {
  std::fprintf(stderr, "kelvo_log_check: %s/%s %s\n", dir.c_str(), kelvo::kLogFileName, why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--resave") {
    kelvo::FuelLogData data;
    kelvo::g_startDir = argv[2];
    data.LoadLog();
    if (data.LogUnreadable()) return Fail("cannot be read to its end", argv[2]);
    if (!data.SaveLog()) return Fail(("could not be saved: " + std::to_string(data.SaveError())).c_str(), argv[2]);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvo_log_check [--resave] DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::filesystem::path log = std::filesystem::path(dir) / kelvo::kLogFileName;
  if (!std::filesystem::exists(log)) return 0;
  if (!std::filesystem::is_regular_file(log)) return Fail("is not a regular file", dir);
  const std::optional<std::string> bytes = ContentsOf(log);
  if (!bytes) return Fail("cannot be opened", dir);

  kelvo::FuelLogData data;
  kelvo::g_startDir = dir;
  data.LoadLog();
  if (data.LogUnreadable()) return Fail("cannot be read to its end", dir);
  data.Recalculate();

  // A log the program wrote is in its own form: saving it again changes nothing.
  std::string scratch = (std::filesystem::temp_directory_path() / "kelvo-log-check-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) return Fail("(no scratch folder)", dir);
  kelvo::g_startDir = scratch;
  data.SaveLog();
  const std::optional<std::string> saved = ContentsOf(std::filesystem::path(scratch) / kelvo::kLogFileName);
  std::filesystem::remove_all(scratch);
  if (!saved) return Fail("does not save again", dir);
  if (*saved != *bytes) return Fail("saves back to other bytes", dir);
  std::printf("%zu records\n", data.m_records.size());
  return 0;
}
