#include "csv/import_file.h"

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
  if (LooksLikeSpritmonitor(text.text)) return ReadSpritmonitorFuelings(text);
  return ReadSpreadsheetCsv(text);
}

ImportFile ReadImportFile(const std::string& path) {
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, bytes, reason)) {
    ImportFile file;
    file.error = reason;
    return file;
  }
  return ReadImportBytes(bytes);
}

}  // namespace kelvo
