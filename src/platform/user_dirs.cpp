#include "platform/user_dirs.h"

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
