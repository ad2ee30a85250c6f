// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_caption.h"

#include <QCoreApplication>
#include <QWidget>

#include "mainwnd/qt/chart_window.h"
#include "platform/qt/codepage_qt.h"
#include "platform/start_dir.h"
#include "vehicle/vehicle_list.h"

namespace kelvo {

QString StartFolderVehicleName() {
  const std::optional<Vehicle> vehicle = VehicleOfFolder(g_startDir);
  return vehicle ? FromCodePage(vehicle->name) : QString();
}

QString VehicleCaption(const QString& caption, const QString& vehicle) {
  const QString kelvo = QStringLiteral("Kelvo");
  if (vehicle.isEmpty() || !caption.endsWith(kelvo)) return caption;
  return caption.left(caption.size() - kelvo.size()) + vehicle + QStringLiteral(" - ") + kelvo;
}

void UpdateVehicleCaptions(QWidget& mainWindow) {
  const QString vehicle = StartFolderVehicleName();
  mainWindow.setWindowTitle(VehicleCaption(QStringLiteral("Kelvo"), vehicle));
  for (CChartWindow* chart : mainWindow.findChildren<CChartWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    chart->setWindowTitle(
        VehicleCaption(QCoreApplication::translate("CChartWindow", "油耗图表 - Kelvo"), vehicle));
  }
}

}  // namespace kelvo
