#pragma once
// A variable set: report key -> finished display text (code-page bytes).
// A report uses an array of them, the loop sets first and the summary set last.
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvo {

using VarSet = std::unordered_map<std::string, std::string>;
using VarSetArray = std::vector<VarSet>;

}  // namespace kelvo
