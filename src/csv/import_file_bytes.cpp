// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_file_bytes.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/whole_file.h"
#include "platform/window_text.h"

namespace kelvo {

bool ReadImportFileBytes(const std::string& path, std::string& bytes, std::string& error) {
  // Room for the whole file made once: the read then never moves what it
  // has, and a large file costs no copies. The read asks for one step (64 KiB)
  // beyond the end before it sees the end.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) <= kMaxImportBytes)
    bytes.reserve(static_cast<size_t>(st.st_size) + (1 << 16) + 1);
  if (ReadWholeFile(path, bytes, error, kMaxImportBytes)) return true;
  if (error == FileErrorReason(EFBIG))
    error =
        WindowText("CImportPreviewDlg", "文件大于64 MiB，超过了导入的上限。请把它分成几个较小的文件再导入。");
  return false;
}

}  // namespace kelvo
