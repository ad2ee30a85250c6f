// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The vehicles of an imported file that the user imports as new ones: each
// becomes a vehicle (a new folder, in the vehicle list) whose log receives
// its records. Undo in the window that imported does not take them back.
#include <string>
#include <vector>

#include "csv/qt/import_preview_dlg.h"

namespace kelvo {

// A new vehicle named after name (code page; a name the list cannot hold is
// mended), made as 新建车辆 makes one, holding records. Returns its folder;
// "" with the box's reason (code page) in error when it could not be made
// (a vehicle of that name exists) or its log not written.
std::string ImportAsNewVehicle(const std::string& name, std::vector<RefuelRecord> records, std::string& error);

// Each of vehicles through ImportAsNewVehicle, then one box that says
// where each went, or why it did not.
void ImportNewVehicles(std::vector<CImportPreviewDlg::NewVehicle> vehicles);

}  // namespace kelvo
