// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/qt/vehicle_comparison_window.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "log/record_texts.h"
#include "mainwnd/chart_series.h"
#include "platform/clock.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_units.h"
#include "vehicle/unit_texts.h"
#include "vehicle/vehicle_comparison_texts.h"

namespace kelvo {

namespace {

// Compares vehicles in a table and a line chart drawn from one set of figures. Compare obtains the
// figures and keeps them; SetUnits changes the units alone, and both end in ShowFigures. That
// converts the stretches into m_points before filling the table and drawing the chart, so entry i
// of m_figures, entry i of m_points and table row i are the same vehicle. Hovering over a line
// looks its tooltip up in these arrays again. Dates are multiplied by 1000 for the chart's
// millisecond axis, after widening to 64 bits so that the product fits.
qint64 PointMsecs(Time32 t) { return static_cast<qint64>(t) * 1000; }

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. The
// table has no rows and the chart no lines until Compare is called.
CVehicleComparisonWindow::CVehicleComparisonWindow(QWidget* pParent) : QWidget(pParent, Qt::Window) {
  setObjectName(QStringLiteral("vehicleComparisonWindow"));
  setWindowTitle(QCoreApplication::translate("CVehicleComparisonWindow", "车辆对比 - Kelvo"));
  setFont(DialogFont());
  auto* layout = new QVBoxLayout(this);

  m_lblNoVehicles = new QLabel(
      QCoreApplication::translate("CVehicleComparisonWindow",
                                  "还没有车辆：在“车辆”菜单中新建或添加车辆后，这里逐一对比它们。"),
      this);
  m_lblNoVehicles->setObjectName(QStringLiteral("noVehicles"));
  m_lblNoVehicles->setTextFormat(Qt::PlainText);
  m_lblNoVehicles->hide();
  layout->addWidget(m_lblNoVehicles);

  m_table = new QTableWidget(0, kComparisonColumnCount, this);
  m_table->setObjectName(QStringLiteral("comparisonTable"));
  m_table->setAccessibleName(QCoreApplication::translate("CVehicleComparisonWindow", "各车辆的数字"));
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_table, 1);

  auto* chart = new QChart;
  chart->setTitle(QCoreApplication::translate("CVehicleComparisonWindow", "各车辆每段油耗（两次加满之间）"));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Both axes are created once and handed to the chart, which owns them. They stay when the series
  // are removed, so each redraw merely sets their titles and ranges.
  m_dateAxis = new QDateTimeAxis;
  m_dateAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
  m_dateAxis->setTitleText(QCoreApplication::translate("CVehicleComparisonWindow", "日期"));
  chart->addAxis(m_dateAxis, Qt::AlignBottom);
  m_valueAxis = new QValueAxis;
  m_valueAxis->setLabelFormat(QStringLiteral("%.2f"));
  chart->addAxis(m_valueAxis, Qt::AlignLeft);
  m_chartView = new QChartView(chart, this);
  m_chartView->setObjectName(QStringLiteral("comparisonChart"));
  m_chartView->setRenderHint(QPainter::Antialiasing);
  m_chartView->setMinimumHeight(220);
  m_chartView->setAccessibleName(chart->title());
  layout->addWidget(m_chartView, 1);

  resize(960, 640);
}

void CVehicleComparisonWindow::Compare(const std::vector<Vehicle>& vehicles, const Units& units) {
  m_figures = CompareVehicles(vehicles, CurrentTime());
  m_units = units;
  ShowFigures();
}

void CVehicleComparisonWindow::SetUnits(const Units& units) {
  // Equal units would give the same table and chart, so the redraw is spared.
  if (units == m_units) return;
  m_units = units;
  ShowFigures();
}

void CVehicleComparisonWindow::ShowFigures() {
  // A vehicle without stretches still gets an entry, an empty one, which keeps the indexes in step
  // with m_figures.
  m_points.clear();
  for (const VehicleFigures& vehicle : m_figures)
    m_points.push_back(ConsumptionPointsIn(vehicle.consumption, m_units.consumption));
  m_lblNoVehicles->setVisible(m_figures.empty());
  FillTable();
  DrawChart();
}

void CVehicleComparisonWindow::FillTable() {
  QStringList headings;
  for (int column = 0; column < kComparisonColumnCount; ++column)
    headings.append(FromCodePage(ComparisonHeading(column, m_units)));
  m_table->setHorizontalHeaderLabels(headings);
  m_table->setRowCount(static_cast<int>(m_figures.size()));
  for (size_t i = 0; i < m_figures.size(); ++i) {
    const ComparisonRowTexts texts = MakeComparisonRowTexts(m_figures[i], m_units);
    for (int column = 0; column < kComparisonColumnCount; ++column) {
      auto* item = new QTableWidgetItem(FromCodePage(texts.cells[column]));
      // Figures line up on the right; the name and the reason read from the left.
      if (column != kColVehicle && column != kColState && column != kColFirst && column != kColLast)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so refilling leaks
      // nothing.
      m_table->setItem(static_cast<int>(i), column, item);
    }
  }
}

void CVehicleComparisonWindow::DrawChart() {
  QChart* chart = m_chartView->chart();
  // Deletes the old series along with their hover connections, so no line from an earlier list of
  // vehicles can ask for a tip.
  chart->removeAllSeries();
  // The consumption's unit, a unit where higher is better saying so, as on the vehicle's own chart.
  if (m_units.consumption == ConsumptionUnit::kLitresPer100Km) {
    m_valueAxis->setTitleText(QCoreApplication::translate("CVehicleComparisonWindow", "升/百公里"));
    m_chartView->setAccessibleDescription(QCoreApplication::translate(
        "CVehicleComparisonWindow", "折线图：每辆车每段的油耗（升/百公里），按该段开始的日期，一辆车一条线"));
  } else {
    // The title function takes whole settings, so default ones carry the units to it.
    VehicleSettings shown;
    shown.units = m_units;
    m_valueAxis->setTitleText(FromCodePage(ConsumptionAxisTitle(shown)));
    m_chartView->setAccessibleDescription(
        QCoreApplication::translate("CVehicleComparisonWindow",
                                    "折线图：每辆车每段的油耗（%1），按该段开始的日期，一辆车一条线")
            .arg(FromCodePage(ConsumptionUnitName(m_units.consumption))));
  }
  // Started the wrong way round so that the first date sets both; if first is still greater than
  // last after the loop, no vehicle had a point.
  qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
  double top = 0.0;
  for (size_t index = 0; index < m_figures.size(); ++index) {
    const std::vector<ConsumptionPoint>& stretches = m_points[index];
    // No line and no legend entry for this vehicle, but index still counts it, so the later
    // vehicles' tips stay right.
    if (stretches.empty()) continue;
    auto* series = new QLineSeries;
    series->setName(FromCodePage(m_figures[index].name));
    series->setPointsVisible(stretches.size() <= 200);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(stretches.size()));
    for (const ConsumptionPoint& p : stretches) {
      points.append(QPointF(static_cast<qreal>(PointMsecs(p.date)), p.value));
      first = std::min(first, PointMsecs(p.date));
      last = std::max(last, PointMsecs(p.date));
      top = std::max(top, p.value);
    }
    series->replace(points);
    // Captures the vehicle's index and not its data, so the tip is read from m_points at the
    // moment of hovering. The position reported may lie between two points, which is why
    // PointTipAt searches for the nearest. A false state means the mouse has left the line.
    connect(series, &QLineSeries::hovered, this, [this, index](const QPointF& p, bool state) {
      const QString tip = PointTipAt(index, p.x());
      if (state && !tip.isEmpty())
        QToolTip::showText(QCursor::pos(), tip, this);
      else
        QToolTip::hideText();
    });
    // The series must be in the chart before it can be attached to the chart's axes.
    chart->addSeries(series);
    series->attachAxis(m_dateAxis);
    series->attachAxis(m_valueAxis);
  }
  if (first > last) {  // no stretch anywhere: the last thirty days, empty
    last = CurrentTime() * 1000;
    first = last - 30LL * 86400 * 1000;
  }
  // A single date would give an axis of no width. Twelve hours are added on either side of any
  // span shorter than a day: one date gets a 24-hour axis, a span of 20 hours becomes 44.
  if (last - first < 86400LL * 1000) {
    first -= 43200LL * 1000;
    last += 43200LL * 1000;
  }
  m_dateAxis->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
  // Leaves a tenth of headroom above the highest value: a top of 8.0 gives 0 to 8.8. Without a
  // positive value the axis runs to 10. The range must be set first, as applyNiceNumbers then
  // adjusts it to round limits and ticks.
  m_valueAxis->setRange(0.0, top > 0.0 ? top * 1.1 : 10.0);
  m_valueAxis->applyNiceNumbers();
}

// Scans all the vehicle's points for the smallest distance in time; on a tie the earlier entry
// wins. With dates 1000 and 3000, x = 1600000 lies 600000 from the first and 1400000 from the
// second, so the first is told. An index out of range or a vehicle without points gives an empty
// text, and the hover handler then hides the tooltip.
QString CVehicleComparisonWindow::PointTipAt(size_t vehicle, qreal x) const {
  if (vehicle >= m_points.size() || m_points[vehicle].empty()) return {};
  const std::vector<ConsumptionPoint>& points = m_points[vehicle];
  auto distance = [x](const ConsumptionPoint& p) {
    return std::abs(static_cast<qreal>(PointMsecs(p.date)) - x);
  };
  const auto nearest = std::min_element(
      points.begin(), points.end(),
      [&](const ConsumptionPoint& a, const ConsumptionPoint& b) { return distance(a) < distance(b); });
  VehicleSettings shown;
  shown.units = m_units;
  return FromCodePage(ComparisonPointTip(m_figures[vehicle].name, *nearest, MakeUnitFormats(shown).formats));
}

}  // namespace kelvo
