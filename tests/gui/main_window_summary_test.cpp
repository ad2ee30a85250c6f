// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary panel: the eight value labels after loading a log.
#include <QLabel>
#include <QtTest>

#include "app/fuel_log_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"

using namespace kelvo;
using test::Control;
using test::kDay;
using test::kJan1_2024;

namespace {

// The labels exist only once the dialog is initialised, so call this after OnInitDialog().
QStringList Labels(const CFuelLogDlg& dlg) {
  // In the order UpdateSummary writes them.
  return {Control<QLabel>(&dlg, IDC_VAL_TOTAL_DISTANCE)->text(),  Control<QLabel>(&dlg, IDC_VAL_DAYS)->text(),
          Control<QLabel>(&dlg, IDC_VAL_DAILY_DISTANCE)->text(),  Control<QLabel>(&dlg, IDC_VAL_TOTAL_VOLUME)->text(),
          Control<QLabel>(&dlg, IDC_VAL_AVG_CONSUMPTION)->text(), Control<QLabel>(&dlg, IDC_VAL_TOTAL_AMOUNT)->text(),
          Control<QLabel>(&dlg, IDC_VAL_AVG_PRICE)->text(),       Control<QLabel>(&dlg, IDC_VAL_COST_PER_KM)->text()};
}

}  // namespace

// The data-driven test goes the whole way from log text to labels, while the last one starts from
// the totals, so a failure in the first alone points at loading or calculating, not at formatting.
class MainWindowSummaryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QtTest pairs this with the slot of the same name without _data and runs that slot once per
  // row. Column names and types must match its QFETCH lines. Days are whole ones: 61 days and 7200
  // seconds count as 61.
  void labelsForTheLoadedLog_data() {
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("labels");
    const QStringList zeros{QStringLiteral("0公里"),         QStringLiteral("0天"),
                            QStringLiteral("0.00公里/天"),   QStringLiteral("0.00升"),
                            QStringLiteral("0.00升/百公里"), QStringLiteral("0.00元"),
                            QStringLiteral("0.00元/升"),     QStringLiteral("0.00元/公里")};
    QTest::newRow("empty log") << QByteArray() << zeros;
    // A single fill-up gives no distance, and its volume and amount aren't counted, so the result
    // equals that of an empty log.
    QTest::newRow("one record") << QByteArray::fromStdString(
                                       test::LogLine(kJan1_2024, 5000, "40.00", 1, "300.00", 1))
                                << zeros;
    // Only fuel after the first fill-up counts: 30 / 350 * 100 = 8.57, 210 / 30 = 7.00 and 210 /
    // 350 = 0.60. An hour is 0 days, so the daily distance shows 0.00 instead of dividing by zero.
    QTest::newRow("two records on one day")
        << QByteArray::fromStdString(test::LogLine(kJan1_2024, 5000, "40.00", 1, "300.00", 1) +
                                     test::LogLine(kJan1_2024 + 3600, 5350, "30.00", 1, "210.00", 1))
        << QStringList{QStringLiteral("350公里"),       QStringLiteral("0天"),
                       QStringLiteral("0.00公里/天"),   QStringLiteral("30.00升"),
                       QStringLiteral("8.57升/百公里"), QStringLiteral("210.00元"),
                       QStringLiteral("7.00元/升"),     QStringLiteral("0.60元/公里")};
    // 1234 km over 61 days; 98.5 l and 315.2 yuan after the first fill-up.
    QTest::newRow("1234 km, 61 days, 98.5 l, 315.2 yuan")
        << QByteArray::fromStdString(
               test::LogLine(kJan1_2024, 1000, "40.00", 1, "300.00", 1) +
               test::LogLine(kJan1_2024 + 30 * kDay, 1600, "50.00", 1, "160.00", 0) +
               test::LogLine(kJan1_2024 + 61 * kDay + 7200, 2234, "48.50", 1, "155.20", 1))
        << QStringList{QStringLiteral("1234公里"),      QStringLiteral("61天"),
                       QStringLiteral("20.23公里/天"),  QStringLiteral("98.50升"),
                       QStringLiteral("7.98升/百公里"), QStringLiteral("315.20元"),
                       QStringLiteral("3.20元/升"),     QStringLiteral("0.26元/公里")};
    // The total stays negative, 7900 - 8000 = -100, but each rate based on distance falls back to
    // 0.00. The price per litre doesn't need distance and is still 350 / 50 = 7.00.
    QTest::newRow("last reading below the first")
        << QByteArray::fromStdString(test::LogLine(kJan1_2024, 8000, "40.00", 1, "300.00", 1) +
                                     test::LogLine(kJan1_2024 + 10 * kDay, 7900, "50.00", 1, "350.00", 1))
        << QStringList{QStringLiteral("-100公里"),      QStringLiteral("10天"),
                       QStringLiteral("0.00公里/天"),   QStringLiteral("50.00升"),
                       QStringLiteral("0.00升/百公里"), QStringLiteral("350.00元"),
                       QStringLiteral("7.00元/升"),     QStringLiteral("0.00元/公里")};
  }

  void labelsForTheLoadedLog() {
    QFETCH(QByteArray, log);
    QFETCH(QStringList, labels);
    test::TempStartDir dir;
    // For the empty row no log is written, so the dialog starts without one.
    if (!log.isEmpty()) dir.WriteLog(log.toStdString());
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    QCOMPARE(Labels(dlg), labels);
  }

  void updateSummaryFollowsTheTotals() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    // No records are loaded, so the labels can only come from these members: 1234 / 61 = 20.2295
    // and 315.2 / 1234 = 0.2554. If UpdateSummary recalculated from the records, both would be
    // zero.
    dlg.m_totalDistance = 1234;
    dlg.m_days = 61;
    dlg.m_totalVolume = 98.5;
    dlg.m_totalAmount = 315.2;
    dlg.UpdateSummary();
    QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_DAILY_DISTANCE)->text(), QStringLiteral("20.23公里/天"));
    QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_COST_PER_KM)->text(), QStringLiteral("0.26元/公里"));
  }
};

KELVO_GUI_TEST(MainWindowSummaryTest)
#include "main_window_summary_test.moc"
