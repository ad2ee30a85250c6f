// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped templates' charts, checked on the data their scripts plot: a
// small log with partial fill-ups is rendered, the table rows are read back
// from the page, the page's own chart-data script runs on them in a
// JavaScript engine, and what it plots must match a plain second working of
// the stretches in the test.
#include <QtTest>

#include <QJSEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "log/fuel_log_data.h"
#include "platform/local_date.h"
#include "platform/qt/codepage_qt.h"
#include "report/report_vars.h"
#include "report/template_engine.h"
#include "support/gui_test.h"
#include "support/moments.h"
#include "support/seams.h"
#include "support/test_paths.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

constexpr Time32 kStart = 1704412800;  // 2024-01-05 08:00 in Asia/Shanghai

struct Fill {
  int day;
  std::uint32_t odometer;
  double volume;
  int full;
};

// Partial fill-ups inside stretches, a stretch without distance, and fill-ups
// before the first and after the last brim-full one.
const Fill kFills[] = {
    {0, 9800, 12, 0},    // before the first brim-full fill-up
    {2, 10000, 40, 1},   // opens 10000-10500
    {7, 10300, 20, 0},   //
    {11, 10500, 25, 1},  // opens 10500-11000
    {20, 10900, 30, 0},  //
    {21, 10950, 2, 0},   //
    {24, 11000, 10, 1},  // opens a stretch without distance
    {26, 11000, 5, 1},   // opens 11000-11600
    {40, 11600, 42, 1},  //
    {45, 11700, 8, 0},   // after the last
};

FuelLogData Log() {
  FuelLogData log;
  for (const Fill& f : kFills)
    log.InsertRecord(test::MakeRecord({.date = kStart + f.day * kDay,
                                       .odometer = f.odometer,
                                       .volume = f.volume,
                                       .fuelType = 1,
                                       .amount = f.volume * 7.5,
                                       .full = f.full}));
  log.Recalculate();
  return log;
}

// The second working: each pair of consecutive brim-full fill-ups, with the
// fuel bought after the first up to the second, over the distance between.
struct Stretch {
  int opens;  // index of the fill-up that opens it
  int day;
  double distance;
  double consumption;
};

std::vector<Stretch> Stretches() {
  std::vector<Stretch> stretches;
  int open = -1;
  double fuel = 0;
  for (int i = 0; i < int(std::size(kFills)); ++i) {
    if (open >= 0) fuel += kFills[i].volume;
    if (!kFills[i].full) continue;
    if (open >= 0) {
      const double distance = double(kFills[i].odometer) - kFills[open].odometer;
      stretches.push_back({open, kFills[open].day, distance, distance > 0 ? fuel * 100 / distance : 0});
    }
    open = i;
    fuel = 0;
  }
  return stretches;
}

QString DateText(int day) { return FromCodePage(FormatLocalDate(kStart + day * kDay)); }

struct Page {
  QString html;
  QString chartData;  // the chart-data script
  QString main;       // the script that draws
};

Page Render(int reportType) {
  QTemporaryDir out;
  const FuelLogData log = Log();
  {
    ScopedStartDir start(SourceResDir());
    if (!RenderTemplate(reportType, BuildReportVars(log, reportType),
                            out.filePath(QStringLiteral("r.htm")).toStdString()))
      return {};
  }
  QFile file(out.filePath(QStringLiteral("r.htm")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  Page page;
  page.html = FromCodePage(std::string(bytes.constData(), bytes.size()));
  static const QRegularExpression scripts(QStringLiteral("<script( id=\"chart-data\")?>(.*?)</script>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  for (auto it = scripts.globalMatch(page.html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    (m.captured(1).isEmpty() ? page.main : page.chartData) = m.captured(2);
  }
  return page;
}

// The table body's rows as the scripts see them: each cell's text under each
// of its class names.
QJSValue TableRows(QJSEngine& engine, const QString& html) {
  const qsizetype begin = html.indexOf(QStringLiteral("<tbody>")),
                  end = html.indexOf(QStringLiteral("</tbody>"));
  const QString body = html.mid(begin, end - begin);
  static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                             QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression cellPattern(QStringLiteral("<td class=\"([^\"]*)\">(.*?)</td>"),
                                              QRegularExpression::DotMatchesEverythingOption);
  QJSValue rows = engine.newArray();
  int n = 0;
  for (auto r = rowPattern.globalMatch(body); r.hasNext();) {
    QJSValue row = engine.newObject();
    const QString cells = r.next().captured(1);
    for (auto c = cellPattern.globalMatch(cells); c.hasNext();) {
      const QRegularExpressionMatch cell = c.next();
      for (const QString& name : cell.captured(1).split(u' ', Qt::SkipEmptyParts))
        row.setProperty(name, cell.captured(2).trimmed());
    }
    rows.setProperty(n++, row);
  }
  return rows;
}

}  // namespace

class ReportChartTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One point per stretch with an estimate, at the date of the brim-full
  // fill-up that opens it, on an axis spaced by date.
  void recordReportPlotsEachStretchOnceAtItsOpeningFillUp() {
    const Page page = Render(0);
    QVERIFY(!page.chartData.isEmpty());
    QVERIFY(page.main.contains(QStringLiteral("KelvoChart.points(")));
    QVERIFY(page.main.contains(QStringLiteral("KelvoChart.xs(")));
    QJSEngine engine;
    const QJSValue loaded = engine.evaluate(page.chartData);
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    const QJSValue rows = TableRows(engine, page.html);
    QCOMPARE(rows.property(QStringLiteral("length")).toInt(), int(std::size(kFills)));

    const QJSValue chart = engine.globalObject().property(QStringLiteral("KelvoChart"));
    const QJSValue points = chart.property(QStringLiteral("points")).call({rows});
    QVERIFY2(!points.isError(), qPrintable(points.toString()));

    std::vector<Stretch> expected;
    for (const Stretch& s : Stretches())
      if (s.distance > 0) expected.push_back(s);
    QCOMPARE(expected.size(), size_t(3));
    QCOMPARE(points.property(QStringLiteral("length")).toInt(), int(expected.size()));
    for (int k = 0; k < int(expected.size()); ++k) {
      const QJSValue p = points.property(k);
      QCOMPARE(p.property(QStringLiteral("date")).toString(), DateText(expected[k].day));
      QCOMPARE(p.property(QStringLiteral("ind")).toString(), QString::number(expected[k].opens + 1));
      QCOMPARE(p.property(QStringLiteral("value")).toNumber(),
               std::round(expected[k].consumption * 100) / 100);
    }

    // x spaced by date: 0, 9 and 24 days after the first point.
    const QJSValue xs = chart.property(QStringLiteral("xs")).call({points, 100, 340});
    const int span = expected.back().day - expected.front().day;
    for (int k = 0; k < int(expected.size()); ++k)
      QCOMPARE(xs.property(k).toNumber(), 100.0 + 240.0 * (expected[k].day - expected.front().day) / span);
  }

  // One bar per segment that has a distance, in order, with its consumption.
  void segmentReportDrawsEverySegmentWithADistanceOnce() {
    const Page page = Render(1);
    QVERIFY(!page.chartData.isEmpty());
    QVERIFY(page.main.contains(QStringLiteral("KelvoChart.bars(")));
    QJSEngine engine;
    const QJSValue loaded = engine.evaluate(page.chartData);
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    const QJSValue rows = TableRows(engine, page.html);
    const std::vector<Stretch> stretches = Stretches();
    QCOMPARE(rows.property(QStringLiteral("length")).toInt(), int(stretches.size()));

    const QJSValue bars = engine.globalObject()
                              .property(QStringLiteral("KelvoChart"))
                              .property(QStringLiteral("bars"))
                              .call({rows});
    QVERIFY2(!bars.isError(), qPrintable(bars.toString()));
    int k = 0;
    for (int s = 0; s < int(stretches.size()); ++s) {
      if (!(stretches[s].distance > 0)) continue;
      const QJSValue bar = bars.property(k++);
      QCOMPARE(bar.property(QStringLiteral("ind")).toString(), QString::number(s + 1));
      QCOMPARE(bar.property(QStringLiteral("value")).toNumber(),
               std::round(stretches[s].consumption * 100) / 100);
      QVERIFY(bar.property(QStringLiteral("span")).toString().startsWith(DateText(stretches[s].day)));
    }
    QCOMPARE(k, 3);
    QCOMPARE(bars.property(QStringLiteral("length")).toInt(), k);
  }
};

KELVO_GUI_TEST(ReportChartTest)
#include "report_chart_test.moc"
