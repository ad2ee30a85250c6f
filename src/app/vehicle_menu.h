// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window menu's 车辆(&V) submenu: one entry per vehicle (this window's
// checked), 新建车辆(&N)..., 添加文件夹为车辆... and 管理车辆.... It also
// keeps the window's caption naming its vehicle, as the list changes.
class QDialog;
class QMenu;

namespace kelvo {

// Adds the submenu (object name "vehicleMenu") to menu, for window.
void AddVehicleMenu(QDialog& window, QMenu& menu);

}  // namespace kelvo
