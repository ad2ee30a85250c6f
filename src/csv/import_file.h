#pragma once
// Reading a file to import: which form it is in, and its lines as records.
#include <string>
#include <string_view>

#include "csv/import_record.h"

namespace kelvo {

// The file's bytes, in any of the forms the import reads: the program's own
// export or a spreadsheet's CSV, Fuelio's backup, Spritmonitor's fuelings.
ImportFile ReadImportBytes(std::string_view bytes);

// The same from a file; a file that cannot be read sets error.
ImportFile ReadImportFile(const std::string& path);

}  // namespace kelvo
