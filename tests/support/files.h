#pragma once
// Whole files read and written byte for byte.
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo::test {

std::string ReadFile(const std::filesystem::path& path);                    // empty when it cannot be read
void WriteFile(const std::filesystem::path& path, std::string_view bytes);  // created or truncated

}  // namespace kelvo::test
