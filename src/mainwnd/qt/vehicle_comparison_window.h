// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The vehicles compared: a table with one row per vehicle (its figures, or
// why its log could not be read) and a chart of every vehicle's consumption
// over time, one line each. Beside the main window, not modal; each Compare
// reads the logs again.
#include <QWidget>
#include <vector>

#include "vehicle/vehicle_comparison.h"

class QChartView;
class QDateTimeAxis;
class QLabel;
class QTableWidget;
class QValueAxis;

namespace kelvo {

class CVehicleComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CVehicleComparisonWindow(QWidget* pParent);

  // Reads the vehicles' logs (at the program's clock) and shows them in
  // units (those of the window it was opened from).
  void Compare(const std::vector<Vehicle>& vehicles, const Units& units = {});
  // Shows the figures read last in other units (the window's settings changed).
  void SetUnits(const Units& units);

  const std::vector<VehicleFigures>& Figures() const { return m_figures; }

  // The tooltip for the stretch of Figures()[vehicle] (in the units shown) whose date is nearest
  // to x (msecs since 1970); empty when it has none.
  QString PointTipAt(size_t vehicle, qreal x) const;

 private:
  void ShowFigures();
  void FillTable();
  void DrawChart();

  // Object names: "noVehicles" for the label, "comparisonTable" and
  // "comparisonChart".
  QLabel* m_lblNoVehicles = nullptr;  // shown while the list of vehicles is empty
  QTableWidget* m_table = nullptr;
  QChartView* m_chartView = nullptr;
  QDateTimeAxis* m_dateAxis = nullptr;
  QValueAxis* m_valueAxis = nullptr;
  std::vector<VehicleFigures> m_figures;
  Units m_units;
  // Each vehicle's stretches in m_units, as the chart draws them.
  std::vector<std::vector<ConsumptionPoint>> m_points;
};

}  // namespace kelvo
