// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the record list shows: its ten columns and the text of every cell.
#include <array>
#include <string>

#include "log/record_texts.h"
#include "log/refuel_record.h"
#include "vehicle/unit_texts.h"

namespace kelvo {

inline constexpr int kListColumnCount = 10;

// Columns the record commands rewrite after every change (number, distance, estimate).
inline constexpr int kColumnNumber = 0;
inline constexpr int kColumnDistance = 3;
inline constexpr int kColumnConsumption = 8;

enum class ColumnAlign { Centre, Left };

struct ListColumn {
  const char* heading;  // UTF-8, the Chinese source of the window's heading
  ColumnAlign align;
  int width;  // pixels
};

extern const std::array<ListColumn, kListColumnCount> kListColumns;

// The text (code page) of one cell in formats' words and units: row is the
// record's index in the log. Column 9 is the station name exactly as stored.
std::string ListCellText(const RefuelRecord& record, int row, int column,
                         const TextFormats& formats = ChineseFormats());

// The same in a vehicle's units and currency (vehicle/unit_texts.h).
std::string ListCellText(const RefuelRecord& record, int row, int column, const UnitFormats& uf);

// The window's heading of a column; one in a unit other than metric 元
// names its unit: "里程表读数（英里）".
std::string ListHeadingText(int column, const VehicleSettings& vehicle);

}  // namespace kelvo
