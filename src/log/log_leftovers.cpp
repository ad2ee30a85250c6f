#include "log/log_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "log/log_file.h"
#include "platform/bytestring.h"

namespace kelvo {

namespace {

bool IsSaveLeftoverName(std::string_view name) {
  const std::string prefix = std::string(kLogFileName) + ".new-";
  if (name.size() != prefix.size() + 12 || name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size()))
    if (!(IsAsciiDigit(c) || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

void RemoveSaveLeftovers(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsSaveLeftoverName(entry->d_name)) continue;
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace kelvo
