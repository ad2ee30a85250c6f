#include "app/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/fd_io.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"

namespace kelvo {

namespace {

const char* const kTemplateNames[] = {"template1.html", "template2.html"};

bool MakeDirectories(const std::string& path) {
  // Each missing level is created 0700, as the base-directory rules ask.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadFile(const std::string& path, std::string& contents) {
  UniqueFd fd(OpenRegularFileForReading(path));
  return fd.Valid() && ReadAll(fd.Get(), contents, contents.max_size());
}

// Creates target only if nothing of that name exists (not even a link).
void CopyIfAbsent(const std::string& source, const std::string& target) {
  std::string contents;
  if (!ReadFile(source, contents)) return;
  UniqueFd fd(CreateExclusiveFile(target, 0644));
  if (!fd.Valid()) return;
  bool ok = WriteAll(fd.Get(), contents);
  if (!fd.Close()) ok = false;
  // A half-written template would stay forever (it is never replaced).
  if (!ok) unlink(target.c_str());
}

}  // namespace

std::string DataFolderPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/kelvo";
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && env[0] == '/') {
    home = env;
  } else if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    home = entry->pw_dir;
  }
  if (home.empty()) return {};
  if (home.size() > 1 && home.back() == '/') home.pop_back();
  return home + "/.local/share/kelvo";
}

std::vector<std::string> TemplateSourceDirs() {
  std::vector<std::string> dirs;
#ifdef KELVO_SHARE_DIR
  dirs.emplace_back(KELVO_SHARE_DIR);
#endif
#ifdef KELVO_SOURCE_RES_DIR
  dirs.emplace_back(KELVO_SOURCE_RES_DIR);
#endif
  return dirs;
}

bool PrepareDataFolder(const std::string& folder, const std::vector<std::string>& sourceDirs) {
  if (folder.empty() || !MakeDirectories(folder)) return false;
  for (const char* name : kTemplateNames) {
    for (const std::string& dir : sourceDirs) {
      const std::string source = dir + "/" + name;
      if (access(source.c_str(), R_OK) != 0) continue;
      CopyIfAbsent(source, folder + "/" + name);
      break;
    }
  }
  return true;
}

}  // namespace kelvo
