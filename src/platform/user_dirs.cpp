// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

namespace kelvo {
namespace {

std::optional<std::string> Home() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return std::nullopt;
  std::string dir = home;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// An XDG base directory: the variable when absolute, else home + fallback.
std::string BaseDir(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    std::string dir = value;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }
  const std::string home = UserHomeDir();
  return home.empty() ? home : home + fallback;
}

// One value of user-dirs.dirs: "$HOME/rest" or "/absolute", in double
// quotes, with backslash escapes; anything else is not used.
std::optional<std::string> UserDirValue(std::string_view quoted, const std::string& home) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;
    value += quoted[i];
  }
  if (value.starts_with("$HOME")) {
    const std::string_view rest = std::string_view(value).substr(5);
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
    value = home + std::string(rest);
  } else if (!value.starts_with('/')) {
    return std::nullopt;
  }
  while (value.size() > 1 && value.back() == '/') value.pop_back();
  return value;
}

}  // namespace

std::string UserHomeDir() {
  if (std::optional<std::string> home = Home()) return *home;
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') return {};
  std::string dir = entry->pw_dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string XdgDataHome() { return BaseDir("XDG_DATA_HOME", "/.local/share"); }

std::string KelvoDataFolder() {
  const std::string data = XdgDataHome();
  return data.empty() ? data : data + "/kelvo";
}

std::string XdgStateHome() { return BaseDir("XDG_STATE_HOME", "/.local/state"); }

std::string XdgConfigHome() { return BaseDir("XDG_CONFIG_HOME", "/.config"); }

std::string XdgRuntimeDir() {
  const char* value = std::getenv("XDG_RUNTIME_DIR");
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string UserDownloadDir() {
  const std::optional<std::string> home = Home();
  if (!home) return {};
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
    config = xdg;
  else
    config = *home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::optional<std::string> found;
  for (std::string line; std::getline(in, line);) {
    std::string_view text = line;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.remove_suffix(1);
    constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
    if (!text.starts_with(kKey)) continue;
    // The last good assignment counts, as in a shell.
    if (std::optional<std::string> value = UserDirValue(text.substr(kKey.size()), *home)) found = value;
  }
  return found ? *found : *home + "/Downloads";
}

}  // namespace kelvo
