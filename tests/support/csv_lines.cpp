// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/csv_lines.h"

namespace kelvo::test {

std::string HeaderAndRowsOf(std::string_view text, std::string_view field, char separator) {
  std::string out;
  bool first = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    if (first || (line.starts_with(field) && line.size() > field.size() && line[field.size()] == separator))
      out += line;
    first = false;
  }
  return out;
}

}  // namespace kelvo::test
