// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's comparison of the vehicles: one window beside the main
// window, reading the list of vehicles and every vehicle's log anew each
// time it is chosen.
#include <QFile>
#include <QString>

#include "app/fuel_log_dlg.h"
#include "log/log_error.h"
#include "mainwnd/qt/vehicle_comparison_window.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/window_text.h"
#include "vehicle/vehicle_list.h"

namespace kelvo {

void CFuelLogDlg::OnCompareVehicles() {
  int error = 0;
  const std::vector<Vehicle> vehicles = ReadVehicles(&error);
  if (error != 0) {
    const std::string list = ToCodePage(QFile::decodeName(QByteArray::fromStdString(VehicleListPath())));
    AfxMessageBox(
        FillArgs(WindowText("CFuelLogDlg", "无法读取车辆列表：\n%1\n原因：%2"), {list, LogErrorText(error)}),
        MB_ICONERROR);
    return;
  }
  auto* window = findChild<CVehicleComparisonWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new CVehicleComparisonWindow(this);
    // Closing the main window closes it too.
    connect(this, &QDialog::finished, window, &QWidget::close);
    // It shows the figures in this window's units, and follows them.
    connect(this, &CFuelLogDlg::vehicleChanged, window, [this, window] { window->SetUnits(m_vehicle.units); });
  }
  window->Compare(vehicles, m_vehicle.units);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kelvo
