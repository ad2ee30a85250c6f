// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwnd/qt/chart_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "platform/clock.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_units.h"
#include "vehicle/unit_texts.h"

namespace kelvo {

namespace {

qreal Msecs(Time32 t) { return static_cast<qreal>(t) * 1000.0; }

// A screen reader reads the chart's title as its name and one line on what it shows.
QChartView* MakeView(QWidget* parent, const QString& title, const QString& name, const QString& description) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(160);
  view->setAccessibleName(title);
  view->setAccessibleDescription(description);
  return view;
}

QDateTimeAxis* DateAxis(QChart* chart) {
  auto* axis = new QDateTimeAxis;
  axis->setFormat(QStringLiteral("yyyy-MM-dd"));
  axis->setTitleText(QCoreApplication::translate("CChartWindow", "日期"));
  chart->addAxis(axis, Qt::AlignBottom);
  return axis;
}

QValueAxis* ValueAxis(QChart* chart, const QString& unit) {
  auto* axis = new QValueAxis;
  axis->setTitleText(unit);
  axis->setLabelFormat(QStringLiteral("%.2f"));
  chart->addAxis(axis, Qt::AlignLeft);
  return axis;
}

// The index of the point whose date is nearest to x (msecs); -1 when none.
int Nearest(const std::vector<ChartPoint>& points, qreal x) {
  if (points.empty()) return -1;
  auto it = std::lower_bound(points.begin(), points.end(), x,
                             [](const ChartPoint& p, qreal v) { return Msecs(p.date) < v; });
  if (it == points.end()) return static_cast<int>(points.size()) - 1;
  if (it != points.begin() && x - Msecs((it - 1)->date) < Msecs(it->date) - x) --it;
  return static_cast<int>(it - points.begin());
}

// The x range of a date axis: the points' dates, widened to a day at least.
void SetDateRange(QDateTimeAxis* axis, const std::vector<ChartPoint>& points) {
  qint64 first = 0, last = 0;
  if (points.empty()) {
    last = CurrentTime() * 1000;
    first = last - 30LL * 86400 * 1000;
  } else {
    first = static_cast<qint64>(points.front().date) * 1000;
    last = static_cast<qint64>(points.back().date) * 1000;
  }
  if (last - first < 86400LL * 1000) {
    first -= 43200LL * 1000;
    last += 43200LL * 1000;
  }
  axis->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
}

template <typename Values>
void SetValueRange(QValueAxis* axis, const Values& values) {
  double top = 0.0;
  for (const auto& v : values) top = std::max(top, v);
  axis->setRange(0.0, top > 0.0 ? top * 1.1 : 10.0);
  axis->applyNiceNumbers();
}

}  // namespace

CChartWindow::CChartWindow(const CRecordArray& records, QWidget* pParent, const VehicleSettings* vehicle)
    : QWidget(pParent, Qt::Window), m_records(records), m_vehicle(vehicle) {
  setObjectName(QStringLiteral("chartWindow"));
  setWindowTitle(QCoreApplication::translate("CChartWindow", "油耗图表 - Kelvo"));
  setFont(DialogFont());
  auto* layout = new QVBoxLayout(this);

  m_lblEmpty = new QLabel(
      QCoreApplication::translate("CChartWindow", "日志中还没有记录：添加记录后，这里显示油耗、油费和油价。"), this);
  m_lblEmpty->setObjectName(QStringLiteral("empty"));
  m_lblEmpty->setTextFormat(Qt::PlainText);
  layout->addWidget(m_lblEmpty);

  m_consumptionView = MakeView(
      this, QCoreApplication::translate("CChartWindow", "每段油耗（两次加满之间）"), QStringLiteral("consumption"),
      QCoreApplication::translate("CChartWindow", "折线图：每段的油耗（升/百公里），按该段开始的日期"));
  m_consumption = new QLineSeries;
  m_consumption->setPointsVisible(true);
  m_consumptionView->chart()->addSeries(m_consumption);
  m_consumptionX = DateAxis(m_consumptionView->chart());
  m_consumptionY =
      ValueAxis(m_consumptionView->chart(), QCoreApplication::translate("CChartWindow", "升/百公里"));
  m_consumption->attachAxis(m_consumptionX);
  m_consumption->attachAxis(m_consumptionY);
  layout->addWidget(m_consumptionView, 1);

  m_spendingView = MakeView(this, QCoreApplication::translate("CChartWindow", "每月油费"), QStringLiteral("spending"),
                            QCoreApplication::translate("CChartWindow", "柱状图：每个月的油费（元）"));
  m_spending = new QBarSeries;
  m_spendingView->chart()->addSeries(m_spending);
  m_spendingX = new QBarCategoryAxis;
  m_spendingX->setTitleText(QCoreApplication::translate("CChartWindow", "月份"));
  m_spendingView->chart()->addAxis(m_spendingX, Qt::AlignBottom);
  m_spendingY = ValueAxis(m_spendingView->chart(), QCoreApplication::translate("CChartWindow", "元"));
  m_spending->attachAxis(m_spendingX);
  m_spending->attachAxis(m_spendingY);
  layout->addWidget(m_spendingView, 1);

  m_priceView = MakeView(this, QCoreApplication::translate("CChartWindow", "单价"), QStringLiteral("price"),
                         QCoreApplication::translate("CChartWindow", "折线图：每次加油的单价（元/升），按日期"));
  m_price = new QLineSeries;
  m_priceView->chart()->addSeries(m_price);
  m_priceX = DateAxis(m_priceView->chart());
  m_priceY = ValueAxis(m_priceView->chart(), QCoreApplication::translate("CChartWindow", "元/升"));
  m_price->attachAxis(m_priceX);
  m_price->attachAxis(m_priceY);
  layout->addWidget(m_priceView, 1);

  connect(m_consumption, &QLineSeries::hovered, this,
          [this](const QPointF& p, bool state) { ShowTip(ConsumptionTipAt(p.x()), state); });
  connect(m_price, &QLineSeries::hovered, this,
          [this](const QPointF& p, bool state) { ShowTip(UnitPriceTipAt(p.x()), state); });
  connect(m_spending, &QBarSeries::hovered, this,
          [this](bool state, int index, QBarSet*) { ShowTip(SpendingTipAt(index), state); });

  resize(720, 760);
}

void CChartWindow::Refresh() {
  m_stale = true;
  if (isVisible()) Redraw();
}

void CChartWindow::showEvent(QShowEvent* event) {
  if (m_stale) Redraw();
  QWidget::showEvent(event);
}

void CChartWindow::Redraw() {
  m_stale = false;
  m_series = MakeChartSeries(m_records);
  m_lblEmpty->setVisible(m_records.empty());
  // A vehicle in other units or another currency: its figures and axes.
  const bool metricYuan = m_vehicle == nullptr || m_vehicle->IsDefault();
  if (!metricYuan) m_series = SeriesInUnits(std::move(m_series), m_vehicle->units);
  m_consumptionY->setTitleText(metricYuan ? QCoreApplication::translate("CChartWindow", "升/百公里")
                                          : FromCodePage(ConsumptionAxisTitle(*m_vehicle)));
  m_spendingY->setTitleText(metricYuan ? QCoreApplication::translate("CChartWindow", "元")
                                       : FromCodePage(SpendingAxisTitle(*m_vehicle)));
  m_priceY->setTitleText(metricYuan ? QCoreApplication::translate("CChartWindow", "元/升")
                                    : FromCodePage(UnitPriceAxisTitle(*m_vehicle)));
  // A screen reader's line on each chart names the units it is in.
  if (metricYuan) {
    m_consumptionView->setAccessibleDescription(
        QCoreApplication::translate("CChartWindow", "折线图：每段的油耗（升/百公里），按该段开始的日期"));
    m_spendingView->setAccessibleDescription(QCoreApplication::translate("CChartWindow", "柱状图：每个月的油费（元）"));
    m_priceView->setAccessibleDescription(
        QCoreApplication::translate("CChartWindow", "折线图：每次加油的单价（元/升），按日期"));
  } else {
    m_consumptionView->setAccessibleDescription(
        QCoreApplication::translate("CChartWindow", "折线图：每段的油耗（%1），按该段开始的日期")
            .arg(FromCodePage(ConsumptionUnitName(m_vehicle->units.consumption))));
    m_spendingView->setAccessibleDescription(
        QCoreApplication::translate("CChartWindow", "柱状图：每个月的油费（%1）").arg(m_spendingY->titleText()));
    m_priceView->setAccessibleDescription(
        QCoreApplication::translate("CChartWindow", "折线图：每次加油的单价（%1），按日期").arg(m_priceY->titleText()));
  }

  auto points = [](const std::vector<ChartPoint>& from) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(from.size()));
    for (const ChartPoint& p : from) list.append(QPointF(Msecs(p.date), p.value));
    return list;
  };
  auto values = [](const std::vector<ChartPoint>& from) {
    std::vector<double> v;
    for (const ChartPoint& p : from) v.push_back(p.value);
    return v;
  };
  m_consumption->replace(points(m_series.consumption));
  SetDateRange(m_consumptionX, m_series.consumption);
  SetValueRange(m_consumptionY, values(m_series.consumption));
  m_price->replace(points(m_series.unitPrice));
  m_price->setPointsVisible(m_series.unitPrice.size() <= 200);
  SetDateRange(m_priceX, m_series.unitPrice);
  SetValueRange(m_priceY, values(m_series.unitPrice));

  m_spending->clear();
  m_spendingX->clear();
  auto* set = new QBarSet(QCoreApplication::translate("CChartWindow", "油费"));
  QStringList months;
  std::vector<double> amounts;
  for (const MonthAmount& m : m_series.spending) {
    set->append(m.amount);
    months.append(FromCodePage(MonthLabel(m)));
    amounts.push_back(m.amount);
  }
  m_spending->append(set);
  m_spendingX->append(months);
  SetValueRange(m_spendingY, amounts);
}

const VehicleSettings& CChartWindow::Vehicle() const {
  static const VehicleSettings metricYuan;
  return m_vehicle != nullptr ? *m_vehicle : metricYuan;
}

QString CChartWindow::ConsumptionTipAt(qreal x) const {
  const int i = Nearest(m_series.consumption, x);
  return i < 0 ? QString() : FromCodePage(ConsumptionTip(m_series.consumption[static_cast<size_t>(i)], Vehicle()));
}

QString CChartWindow::UnitPriceTipAt(qreal x) const {
  const int i = Nearest(m_series.unitPrice, x);
  return i < 0 ? QString() : FromCodePage(UnitPriceTip(m_series.unitPrice[static_cast<size_t>(i)], Vehicle()));
}

QString CChartWindow::SpendingTipAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_series.spending.size())) return {};
  return FromCodePage(SpendingTip(m_series.spending[static_cast<size_t>(index)], Vehicle()));
}

void CChartWindow::ShowTip(const QString& text, bool state) {
  if (state && !text.isEmpty())
    QToolTip::showText(QCursor::pos(), text, this);
  else
    QToolTip::hideText();
}

}  // namespace kelvo
