// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_vehicles.h"

#include <string_view>
#include <unordered_map>

#include "csv/import_choices.h"
#include "platform/bytestring.h"

namespace kelvo {

const std::vector<std::uint32_t>* ImportVehicles::LogRows() const {
  if (!Split()) return nullptr;
  for (const ImportVehicle& v : found)
    if (v.way == VehicleImport::kThisLog) return &v.rows;
  static const std::vector<std::uint32_t> none;
  return &none;
}

void ImportVehicles::SetWay(size_t i, VehicleImport way) {
  if (i >= found.size()) return;
  if (way == VehicleImport::kThisLog)
    for (ImportVehicle& v : found)
      if (v.way == VehicleImport::kThisLog) v.way = VehicleImport::kLeaveOut;
  found[i].way = way;
}

ImportVehicles FindImportVehicles(const ImportSource& source, const ImportChoices& choices) {
  ImportVehicles vehicles;
  const int column = ColumnOf(choices, ColumnMeaning::kVehicle);
  if (column < 0 || !source.error.empty()) return vehicles;
  const std::vector<ImportRows::Row>& rows = source.rows.rows;
  std::unordered_map<std::string_view, size_t> index;  // names point into the source's rows
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string_view name = Trimmed(source.rows.Field(rows[r], column));
    const auto [at, added] = index.try_emplace(name, vehicles.found.size());
    if (added) vehicles.found.push_back({std::string(name), {}, VehicleImport::kLeaveOut});
    vehicles.found[at->second].rows.push_back(static_cast<std::uint32_t>(r));
  }
  size_t most = 0;
  for (size_t i = 1; i < vehicles.found.size(); ++i)
    if (vehicles.found[i].rows.size() > vehicles.found[most].rows.size()) most = i;
  if (!vehicles.found.empty()) vehicles.found[most].way = VehicleImport::kThisLog;
  return vehicles;
}

}  // namespace kelvo
