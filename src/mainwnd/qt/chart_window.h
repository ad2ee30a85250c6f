// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart window: beside the main window, not modal, following every
// change of the records. Three charts: consumption per stretch over time,
// money spent per month, unit price over time.
#include <QString>
#include <QWidget>

#include "log/refuel_record.h"
#include "mainwnd/chart_series.h"
#include "vehicle/vehicle_settings.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QPointF;
class QValueAxis;

namespace kelvo {

class CChartWindow : public QWidget {
  Q_OBJECT

 public:
  // records: the main window's, read again at every Refresh; vehicle: the
  // units and currency shown, read at every Refresh too (null: metric 元).
  CChartWindow(const CRecordArray& records, QWidget* pParent, const VehicleSettings* vehicle = nullptr);

  // Reads the records again (after Recalculate) and redraws; while the
  // window is hidden, only notes that it must do so when shown.
  void Refresh();

  // The tooltip for the point of a line series nearest to x (msecs since
  // 1970), and for a month's bar.
  QString ConsumptionTipAt(qreal x) const;
  QString UnitPriceTipAt(qreal x) const;
  QString SpendingTipAt(int index) const;

  const ChartSeries& Series() const { return m_series; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Redraw();
  const VehicleSettings& Vehicle() const;
  void ShowTip(const QString& text, bool state);

  // Object names: "empty" for the label, "consumption", "spending" and
  // "price" for the three charts' views.
  QLabel* m_lblEmpty = nullptr;  // shown while the log has no records
  QChartView* m_consumptionView = nullptr;
  QChartView* m_spendingView = nullptr;
  QChartView* m_priceView = nullptr;
  QLineSeries* m_consumption = nullptr;
  QBarSeries* m_spending = nullptr;
  QLineSeries* m_price = nullptr;
  QDateTimeAxis* m_consumptionX = nullptr;
  QValueAxis* m_consumptionY = nullptr;
  QBarCategoryAxis* m_spendingX = nullptr;
  QValueAxis* m_spendingY = nullptr;
  QDateTimeAxis* m_priceX = nullptr;
  QValueAxis* m_priceY = nullptr;

  const CRecordArray& m_records;
  const VehicleSettings* m_vehicle;
  ChartSeries m_series;
  bool m_stale = true;
};

}  // namespace kelvo
