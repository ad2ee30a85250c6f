#pragma once
// Temporary reports for the browser: "DOROVIVOZ<n>.htm" in the temporary
// directory, which other users share, so names are taken by exclusive create.
#include <string>

namespace kelvo {

// $TMPDIR when it names a writable directory, else /tmp when that is one;
// with a trailing '/'. Empty when neither is usable.
std::string TempReportDir();

// Creates dir + "DOROVIVOZ<n>.htm" for the first n whose name is free, never
// through a link and never over anything that exists (file, directory, link).
// Returns the open descriptor and sets path, or -1 (errno set) on failure.
int CreateTempReport(const std::string& dir, std::string& path);

}  // namespace kelvo
