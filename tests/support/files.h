// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole files read and written byte for byte, and what a folder holds.
#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kelvo::test {

std::string ReadFile(const std::filesystem::path& path);  // empty when it cannot be read
// Created or truncated; true when every byte was written.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The names in a folder; none when it does not exist.
std::set<std::string> Entries(const std::filesystem::path& folder);

// The permission bits of path itself (a link is not followed); 0 when there
// is nothing at path.
mode_t ModeOf(const std::filesystem::path& path);

}  // namespace kelvo::test
