// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vehicle's units and currency: read from beside the log's real file at
// start and whenever its folder changes while the window is idle (another
// window, a sync client), and changed in the settings dialog.
#include <QCoreApplication>
#include <QFile>

#include "app/fuel_log_dlg.h"
#include "vehicle/qt/vehicle_settings_dlg.h"
#include "log/log_lock_path.h"
#include "mainwnd/qt/record_list_model.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/message_box_qt.h"

namespace kelvo {

void CFuelLogDlg::ReadVehicle(bool tell) {
  m_vehicleWaits = false;
  const std::string real = RealLogPath();
  if (real.empty()) return;
  const VehicleSettingsRead read = ReadVehicleSettings(VehicleSettingsPath(real));
  // A file that stays unreadable is told once.
  const bool newlyUnreadable = read.unreadable && !m_vehicleUnreadable;
  m_vehicleUnreadable = read.unreadable;
  m_vehicleReason = read.reason;
  SetVehicle(read.settings);
  if (tell && newlyUnreadable) TellVehicleUnreadable();
}

void CFuelLogDlg::SetVehicle(const VehicleSettings& vehicle) {
  if (vehicle == m_vehicle) return;
  m_vehicle = vehicle;
  if (m_listModel) m_listModel->RefreshUnits();
  UpdateSummary();
  Q_EMIT vehicleChanged();
}

void CFuelLogDlg::TellVehicleUnreadable() {
  const std::string real = RealLogPath();
  AfxMessageBox(QCoreApplication::translate("CFuelLogDlg",
                                            "无法读取车辆设置文件 %1：%2。\n本车辆暂按公里、升和元显示；"
                                            "在“车辆设置”中保存设置会重写该文件。")
                    .arg(QFile::decodeName(VehicleSettingsPath(real).c_str()), FromCodePage(m_vehicleReason)),
                MB_OK | MB_ICONEXCLAMATION);
}

void CFuelLogDlg::OnVehicleSettings() {
  const CommandScope command(*this);
  // Settings changed elsewhere meanwhile are the ones to start from.
  ReadVehicle(false);
  CVehicleSettingsDlg dlg(m_vehicle, this);
  if (ExecDialog(dlg) != QDialog::Accepted || dlg.Settings() == m_vehicle) return;
  SaveVehicle(dlg.Settings());
}

bool CFuelLogDlg::SaveVehicle(const VehicleSettings& vehicle) {
  const std::string real = RealLogPath();
  std::string reason;
  if (real.empty() || !WriteVehicleSettings(VehicleSettingsPath(real), vehicle, reason)) {
    AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "无法保存车辆设置：%1").arg(FromCodePage(reason)),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  m_vehicleUnreadable = false;
  SetVehicle(vehicle);
  return true;
}

}  // namespace kelvo
