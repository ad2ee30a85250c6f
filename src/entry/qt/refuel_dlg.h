// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "加油记录": the modal dialog in which one fill-up is entered or edited.
// While the user types it works out the amount from unit price and volume,
// or the volume from amount and unit price.
#include <QDialog>

#include "entry/refuel_fields.h"
#include "entry/station_names.h"
#include "platform/qt/ddx.h"
#include "vehicle/vehicle_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvo {

class CDateTimeCtrl;

class CRefuelDlg : public CDdxDialog, public RefuelFields {
  Q_OBJECT

 public:
  // Control identifiers of the dialog template.
  enum : int {
    IDD = 129,
    IDC_DATE = 1002,
    IDC_ODOMETER = 1003,
    IDC_UNIT_PRICE = 1006,
    IDC_FUEL_TYPE = 1008,
    IDC_AMOUNT = 1013,
    IDC_FULL = 1015,
    IDC_VOLUME = 1016,
    IDC_STATION = 1018,
    IDC_NOTES = 1021,
    // The unit labels beside the fields, and the volume's label.
    IDC_ODOMETER_UNIT = 1101,
    IDC_UNIT_PRICE_UNIT = 1102,
    IDC_VOLUME_UNIT = 1103,
    IDC_AMOUNT_UNIT = 1104,
    IDC_VOLUME_LABEL = 1105,
  };

  // Sets the defaults of a new record (the current time from the clock).
  // The odometer, the volume, the unit price and the amount are in the
  // vehicle's units and currency, and keep to its bounds, for the dialog's life.
  explicit CRefuelDlg(QWidget* pParent = nullptr, const VehicleSettings& vehicle = {});
  ~CRefuelDlg() override;

  // Brings g_stationNames up to date with the stations of records.
  static void MergeStationNames(const CRecordArray& records);

  // Loads the fields and the station list, then runs the dialog modally
  // through ExecDialog. Returns IDOK or IDCANCEL.
  int DoModal();

  // Loads the members into the controls, then fills the station list.
  bool OnInitDialog();
  // Validates every field; on success ends the dialog with IDOK.
  void OnOK();

  double GetEditValue(int nID) const;
  // Writes "%.2f" of value; the field's change handler runs even when the
  // text stays the same.
  void SetEditValue(int nID, double value);

  void OnChangeVolume();
  void OnChangeUnitPrice();
  void OnChangeAmount();

  bool m_bCalculating = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void accept() override;

 private:
  void CreateControls();
  // The unit labels of a vehicle that is not metric in 元.
  void ShowVehicleUnits();
  // The control with a template identifier (1 and 2 are the buttons).
  QWidget* GetDlgItem(int nID) const;
  QLineEdit* Edit(int nID) const;
  // EN_CHANGE of an edit field: the handler, unless an exchange is running.
  void OnEditChange(int nID);

  CDateTimeCtrl* m_date = nullptr;
  QLineEdit* m_odometer = nullptr;
  QComboBox* m_fuelType = nullptr;
  QLineEdit* m_unitPrice = nullptr;
  QLineEdit* m_volume = nullptr;
  QLineEdit* m_amount = nullptr;
  QComboBox* m_full = nullptr;
  QComboBox* m_cbStation = nullptr;
  QPlainTextEdit* m_notes = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  bool m_initialised = false;
  const VehicleSettings m_vehicle;
};

}  // namespace kelvo
