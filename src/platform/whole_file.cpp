// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/block_writer.h"
#include "platform/codepage.h"
#include "platform/fd_io.h"
#include "platform/file_replace.h"
#include "platform/regular_file.h"
#include "platform/unique_fd.h"
#include "platform/window_text.h"

namespace kelvo {

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return WindowText("CFuelLogDlg", "文件或文件夹不存在");
    case EACCES:
    case EPERM:
      return WindowText("CFuelLogDlg", "没有权限");
    case ENOSPC:
    case EDQUOT:
      return WindowText("CFuelLogDlg", "磁盘空间不足");
    case EFBIG:
      return WindowText("CFuelLogDlg", "文件太大");
    case EISDIR:
      return WindowText("CFuelLogDlg", "这是一个文件夹");
    case EROFS:
      return WindowText("CFuelLogDlg", "文件系统只读");
    case EINVAL:
      return WindowText("CFuelLogDlg", "不是普通文件");
    default:
      return std::strerror(error);
  }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason, std::size_t maxBytes) {
  // A pipe or device in the file's place is refused, never waited on.
  struct stat st {};
  UniqueFd fd(OpenRegularFile(path, O_RDONLY, 0, &st));
  // errno stays the failure's for the caller: the reason's text may be looked up.
  if (!fd.Valid()) {
    const int error = errno == EINVAL && S_ISDIR(st.st_mode) ? EISDIR : errno;
    reason = FileErrorReason(error);
    errno = error;
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    reason = FileErrorReason(EFBIG);
    errno = EFBIG;
    return false;
  }
  bytes.clear();
  // The file may have grown since: the read stops at the limit too.
  if (!ReadAll(fd.Get(), bytes, maxBytes)) {
    const int error = errno;
    reason = FileErrorReason(error);
    errno = error;
    return false;
  }
  return true;
}

namespace {

bool WriteAtomically(const std::string& path, const ContentWriter& write, std::string& reason) {
  const ReplaceResult result = ReplaceFile(path, write);
  if (result.Ok()) return true;
  reason = FileErrorReason(result.error);
  if (result.step == ReplaceStep::kSyncFolder)
    reason += WindowText("CFuelLogDlg", "（文件已写入，但断电时可能丢失）");
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason) {
  return WriteAtomically(path, BytesWriter(bytes), reason);
}

bool WriteFileAtomically(const std::string& path, std::size_t blockCount, const BlockFormatter& format,
                         std::string& reason) {
  return WriteAtomically(
      path, [&](int fd, ContentHasher* hasher) { return WriteBlocks(fd, blockCount, format, hasher); },
      reason);
}

}  // namespace kelvo
