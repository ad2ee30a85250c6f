#pragma once
// What a killed save leaves behind: its new file beside the log.
#include <string>

namespace kelvo {

// Removes from folder the files named as a save names its new file
// ("zav.dat.new-" and twelve hexadecimal digits) that are regular files of
// this user's own. Only while no other Kelvo may be saving there.
void RemoveSaveLeftovers(const std::string& folder);

}  // namespace kelvo
