// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "车辆设置": the vehicle's units and currency, and the largest amount and
// unit price the record dialog accepts in that currency.
#include <QDialog>

#include "vehicle/vehicle_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kelvo {

class CVehicleSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  CVehicleSettingsDlg(const VehicleSettings& settings, QWidget* parent = nullptr);

  // The settings as accepted (before OK: as loaded).
  const VehicleSettings& Settings() const { return m_settings; }

  void accept() override;  // checks the fields; a box and the field's focus when one is wrong

 private:
  void ShowUnitPriceUnit();

  VehicleSettings m_settings;
  QComboBox* m_distance = nullptr;
  QComboBox* m_volume = nullptr;
  QComboBox* m_consumption = nullptr;
  QLineEdit* m_currency = nullptr;
  QLineEdit* m_largestAmount = nullptr;
  QLineEdit* m_largestUnitPrice = nullptr;
  QLabel* m_unitPriceLabel = nullptr;
};

}  // namespace kelvo
