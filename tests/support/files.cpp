// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/files.h"

#include <sys/stat.h>

#include <fstream>

#include "platform/whole_file.h"

namespace kelvo::test {

std::string ReadFile(const std::filesystem::path& path) {
  // In one read, not a character at a time: the sanitizer build compiles
  // the tests at -O0, where a 5 MB log read through stream iterators took
  // seconds.
  std::string bytes, reason;
  if (!ReadWholeFile(path.string(), bytes, reason)) bytes.clear();
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  if (std::filesystem::is_directory(folder))
    for (const auto& e : std::filesystem::directory_iterator(folder))
      names.insert(e.path().filename().string());
  return names;
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace kelvo::test
