#include "csv/import_file.h"

#include <sys/stat.h>

#include "csv/fuelio_import.h"
#include "csv/import_text.h"
#include "csv/spreadsheet_import.h"
#include "csv/spritmonitor_import.h"
#include "platform/codepage.h"
#include "platform/whole_file.h"

namespace kelvo {

ImportFile ReadImportBytes(std::string_view bytes) {
  const ImportText text = DecodeImportText(bytes);
  if (LooksLikeFuelioBackup(text.text)) return ReadFuelioBackup(text);
  if (LooksLikeSpritmonitor(text)) return ReadSpritmonitorFuelings(text);
  return ReadSpreadsheetCsv(text);
}

ImportFile ReadImportFile(const std::string& path) {
  std::string bytes;
  std::string reason;
  // Room for the whole file made once: the read then never moves what it
  // has, and a large file costs no copies. The read asks for one step (64 KiB)
  // beyond the end before it sees the end.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 30))
    bytes.reserve(static_cast<size_t>(st.st_size) + (1 << 16) + 1);
  if (!ReadWholeFile(path, bytes, reason)) {
    ImportFile file;
    file.error = reason;
    return file;
  }
  return ReadImportBytes(bytes);
}

}  // namespace kelvo
