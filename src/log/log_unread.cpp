// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_unread.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "log/log_backups.h"
#include "log/log_error.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/directories.h"
#include "platform/fd_io.h"
#include "platform/numbers.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// Creates path (numbered when taken), writes lines and syncs them; the
// path made, or "" with errno set (and nothing left behind).
std::string WriteNew(const std::string& path, mode_t mode, const std::string& lines) {
  std::string made;
  UniqueFd fd(CreateNumberedFile(path, mode, made));
  if (!fd.Valid()) return {};
  bool ok = WriteAll(fd.Get(), lines) && fsync(fd.Get()) == 0;
  if (!fd.Close()) ok = false;
  if (ok) return made;
  const int error = errno;
  unlink(made.c_str());
  errno = error;
  return {};
}

}  // namespace

std::string WriteUnreadLines(const std::string& realLogPath, const std::string& lines) {
  // No more open than the log the lines come from.
  struct stat log {};
  const mode_t mode = stat(realLogPath.c_str(), &log) == 0 ? (log.st_mode & 0666) : 0600;
  const std::string name = FileNameOf(realLogPath) + ".unread-" + CurrentLocalStamp("%Y%m%d-%H%M%S");
  std::string made = WriteNew(FolderOf(realLogPath) + "/" + name, mode, lines);
  if (!made.empty()) {
    SyncDirectory(FolderOf(realLogPath));
    return made;
  }
  const std::string backups = LogBackupFolder(realLogPath);
  if (backups.empty()) return {};
  made = WriteNew(backups + name, 0600, lines);
  if (!made.empty()) SyncDirectory(backups);
  return made;
}

std::string UnreadLinesMessage(int count, const std::string& path) {
  return FillArgs(WindowText("CFuelLogDlg",
                             "记录文件中有 %1 行无法完整读取，这些行已原样保存到：\n%2\n\n"
                             "窗口中不显示这些行（或只显示其中能读取的部分），保存时也不会写回记录文件。"),
                  {FormatInt(count), path});
}

std::string UnreadLinesNotKeptMessage(int count, int error) {
  return FillArgs(WindowText("CFuelLogDlg",
                             "记录文件中有 %1 行无法完整读取，也无法把它们另存到别的文件：%2\n\n"
                             "保存时这些行将不会写回记录文件。"),
                  {FormatInt(count), LogErrorText(error)});
}

}  // namespace kelvo
