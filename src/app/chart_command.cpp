// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's chart command (Ctrl+G): one chart window beside the
// main window, following every change of the records.
#include "app/fuel_log_dlg.h"
#include "app/vehicle_caption.h"
#include "mainwnd/qt/chart_window.h"

namespace kelvo {

void CFuelLogDlg::OnChart() {
  auto* window = findChild<CChartWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new CChartWindow(m_records, this, &m_vehicle);
    connect(this, &CFuelLogDlg::recordsChanged, window, &CChartWindow::Refresh);
    connect(this, &CFuelLogDlg::vehicleChanged, window, &CChartWindow::Refresh);
    // Closing the main window closes it too.
    connect(this, &QDialog::finished, window, &QWidget::close);
    UpdateVehicleCaptions(*this);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kelvo
