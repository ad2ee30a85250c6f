// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's comparison of the vehicles: one window beside the main
// window, reading every vehicle's log anew each time it is chosen.
#include "app/fuel_log_dlg.h"
#include "mainwnd/qt/vehicle_comparison_window.h"

namespace kelvo {

void CFuelLogDlg::OnCompareVehicles(const std::vector<ComparedVehicle>& vehicles) {
  auto* window = findChild<CVehicleComparisonWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new CVehicleComparisonWindow(this);
    // Closing the main window closes it too.
    connect(this, &QDialog::finished, window, &QWidget::close);
  }
  window->Compare(vehicles);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kelvo
