// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file that names vehicles (a column of meaning kVehicle: Fuelly's
// car_name, a column headed vehicle, 车辆, Fahrzeug, ...): its rows grouped
// by vehicle, and where each vehicle's records go. One log holds one
// vehicle's records: a stretch from one car's fill-up to another's is no
// stretch at all. The user who wants them together takes the column's
// meaning away.
#include <cstdint>
#include <string>
#include <vector>

#include "csv/import_pipeline.h"

namespace kelvo {

enum class VehicleImport : std::uint8_t {
  kThisLog,     // into the log of the window that imports
  kNewVehicle,  // into the log of a new vehicle of its name
  kLeaveOut,
};

struct ImportVehicle {
  std::string name;                 // code page, blanks trimmed; "" for the rows that name none
  std::vector<std::uint32_t> rows;  // its rows: indices into ImportSource::rows.rows, ascending
  VehicleImport way = VehicleImport::kLeaveOut;
};

struct ImportVehicles {
  // In the order the file first names them. Fewer than two: the file is one
  // vehicle's (or names none) and is read whole into this log.
  std::vector<ImportVehicle> found;

  bool Split() const { return found.size() >= 2; }
  // The rows this log reads: nullptr (all of them) when the file is not
  // split, else those of the vehicle that goes into it (none when no
  // vehicle does).
  const std::vector<std::uint32_t>* LogRows() const;
  // Gives vehicle i its way; this log takes one vehicle, so the one that
  // went into it is left out.
  void SetWay(size_t i, VehicleImport way);
};

// The vehicles the column of meaning kVehicle names under choices. By
// default the one with the most rows (the first of them on a tie) goes into
// this log and the others are left out: a new vehicle is a folder and a
// list entry that undo in this window does not take back, so it is made
// only when the user asks for it.
ImportVehicles FindImportVehicles(const ImportSource& source, const ImportChoices& choices);

}  // namespace kelvo
