// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vehicles' comparison window: the table and the chart a user reads for
// three vehicles (a small log worked out by hand, an unreadable one, an empty
// one), and the figures against the vehicle's own window.
#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QTableWidget>
#include <QValueAxis>

#include "app/fuel_log_dlg.h"
#include "mainwnd/qt/vehicle_comparison_window.h"
#include "platform/codepage.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/local_moment.h"
#include "support/main_window_support.h"
#include "support/seams.h"
#include "support/text_literals.h"
#include "support/vehicle_logs.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Neither item() result is checked for null, so the table must hold an item in every cell, blank
// ones included. An empty string in an expected row therefore means an item with empty text.
QStringList Row(const QTableWidget* table, int row) {
  QStringList cells;
  for (int column = 0; column < table->columnCount(); ++column)
    cells.append(table->item(row, column)->text());
  return cells;
}

// The window menu's 车辆对比, from the keyboard.
void CompareFromMenu(CFuelLogDlg& dlg) {
  // Shift+F10 is the keyboard way to a context menu. The key goes to the dialog itself, so callers
  // make it the active window first.
  QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY(Control<QMenu>(&dlg, "systemMenu")->isVisible());
  QTest::keyClick(Control<QMenu>(&dlg, "systemMenu"), Qt::Key_M);
  // Waits for the menu to close, so the caller goes on only after the entry was taken. A
  // QTRY_VERIFY that fails here leaves this helper only; the calling test runs on and is marked
  // failed.
  QTRY_VERIFY(!Control<QMenu>(&dlg, "systemMenu")->isVisible());
}

QStringList Headings(const QTableWidget* table) {
  QStringList headings;
  for (int column = 0; column < table->columnCount(); ++column)
    headings.append(table->horizontalHeaderItem(column)->text());
  return headings;
}

}  // namespace

// The slots share no state: those that need vehicles make their own folders and fix the clock, so
// they can run in any order. The first three drive the comparison window directly, the last two
// reach it through the main window's menu.
class AppVehicleComparisonTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tableAndChartOfThreeVehicles();
  void figuresAreThoseOfTheVehiclesOwnSummary();
  void noVehiclesSaysSo();
  void windowMenuComparesTheListedVehicles();
  void figuresFollowTheWindowsUnitsMoneyItsVehiclesCurrency();
};

void AppVehicleComparisonTest::tableAndChartOfThreeVehicles() {
  TempDir dir;
  // Set before Compare, because the twelve-month average counts back from today; with the real
  // clock the expected 64.67 would drift.
  FixedClock clock(kComparisonToday);
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  CVehicleComparisonWindow window(nullptr);
  window.Compare(vehicles);
  window.show();
  // A child widget reports itself visible only once its window is shown. Without this wait the
  // check that noVehicles is hidden would pass for the wrong reason.
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  auto* table = Control<QTableWidget>(&window, "comparisonTable");
  QVERIFY(table && table->isVisible());
  QVERIFY(!table->accessibleName().isEmpty());
  QVERIFY(!Control<QLabel>(&window, "noVehicles")->isVisible());
  // The order matters beyond this test: the others address columns by number, 4 to 8 for the
  // totals and averages, 9 for the monthly cost and 10 for the note.
  QCOMPARE(Headings(table),
           (QStringList{U("车辆"), U("记录数"), U("第一次加油"), U("最近一次加油"), U("总里程"), U("总油量"),
                        U("总油费"), U("平均油耗"), U("每公里油费"), U("近12个月月均油费"), U("说明")}));
  QCOMPARE(table->rowCount(), 3);
  // 1700 km, 130 l and 1001 元 after the first fill-up; 7.647 l/100 km and
  // 0.589 元/km; (190 + 320 + 266) / 12 元 a month since 19 December 2025.
  QCOMPARE(Row(table, 0), (QStringList{U("高尔夫"), U("5"), U("2025年12月10日"), U("2026年12月18日"),
                                       U("1700公里"), U("130.00升"), U("1001.00元"), U("7.65升/百公里"),
                                       U("0.59元/公里"), U("64.67元"), QString()}));
  // An unreadable log keeps its row, with the reason in the last column. Its record count is blank
  // rather than 0, which tells it apart from the empty log below.
  QCOMPARE(Row(table, 1),
           (QStringList{U("摩托"), QString(), QString(), QString(), QString(), QString(), QString(),
                        QString(), QString(), QString(), U("无法读取记录文件：它不是普通文件")}));
  QCOMPARE(Row(table, 2),
           (QStringList{U("新车"), U("0"), QString(), QString(), U("0公里"), U("0.00升"), U("0.00元"),
                        U("0.00升/百公里"), U("0.00元/公里"), U("0.00元"), QString()}));

  // One line per vehicle with stretches, named after it, at the stretches' dates.
  auto* view = Control<QChartView>(&window, "comparisonChart");
  QVERIFY(view && view->isVisible());
  QVERIFY(!view->accessibleName().isEmpty());
  const QList<QAbstractSeries*> series = view->chart()->series();
  // Only the golf has a line: the motorcycle's log can't be read and the new car has no two
  // fill-ups to span a stretch.
  QCOMPARE(series.size(), 1);
  auto* golf = qobject_cast<QLineSeries*>(series[0]);
  QCOMPARE(golf->name(), U("高尔夫"));
  const QList<QPointF> points = golf->points();
  QCOMPARE(points.size(), 3);
  // The chart's x values are milliseconds since the epoch, hence the factor 1000. The first point
  // lies at the first fill-up, so a stretch is drawn at the date it begins.
  QCOMPARE(points[0].x(), qreal(At(2025, 12, 10, 9)) * 1000);
  // 55 l over 700 km is 7.857..., left as a quotient because the chart must hold the unrounded
  // figure; the 7.86 a label would show fails this comparison.
  QCOMPARE(points[0].y(), 55.0 * 100.0 / 700.0);
  QCOMPARE(points[1].y(), 8.0);
  QCOMPARE(points[2].x(), qreal(At(2026, 6, 1, 9)) * 1000);
  QCOMPARE(points[2].y(), 7.0);
  // Pointing near a point names the vehicle, the date and the figure.
  QCOMPARE(window.PointTipAt(0, points[1].x() + 3600000.0), U("高尔夫 2025年12月19日：8.00升/百公里"));

  // Compared again (the menu entry chosen again): the logs read anew.
  WriteFile(dir / "new" / "zav.dat", LogLine(At(2026, 11, 1, 9), 500, "30.00", 1, "240.00", 1) +
                                         LogLine(At(2026, 12, 1, 9), 900, "32.00", 1, "256.00", 1));
  window.Compare(vehicles);
  // 900 - 500 = 400 km on the second fill-up's 32 l gives 8.00, and 256 / 400 = 0.64. The first
  // fill-up's 240 is left out of the total cost but counts in the monthly figure: (240 + 256) / 12
  // = 41.33.
  QCOMPARE(Row(table, 2).mid(1, 9),
           (QStringList{U("2"), U("2026年11月01日"), U("2026年12月01日"), U("400公里"), U("32.00升"),
                        U("256.00元"), U("8.00升/百公里"), U("0.64元/公里"), U("41.33元")}));
  // Two, not three: the golf's earlier line must be gone before the new ones are added. The view
  // is the one found before, so Compare has to refill its widgets, not replace them.
  QCOMPARE(view->chart()->series().size(), 2);
}

void AppVehicleComparisonTest::figuresAreThoseOfTheVehiclesOwnSummary() {
  TempDir dir;
  FixedClock clock(kComparisonToday);
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  CVehicleComparisonWindow window(nullptr);
  window.Compare(vehicles);
  auto* table = Control<QTableWidget>(&window, "comparisonTable");

  // The main window takes its vehicle from the start folder, so this must come before the dialog
  // is built.
  ScopedStartDir start(vehicles[0].folder);
  CFuelLogDlg dlg;
  // The dialog is never shown here, so its set-up is called by hand to load the log and fill the
  // labels.
  dlg.OnInitDialog();
  const std::pair<int, int> pairs[] = {{IDC_VAL_TOTAL_DISTANCE, 4},
                                       {IDC_VAL_TOTAL_VOLUME, 5},
                                       {IDC_VAL_TOTAL_AMOUNT, 6},
                                       {IDC_VAL_AVG_CONSUMPTION, 7},
                                       {IDC_VAL_COST_PER_KM, 8}};
  // The texts are compared, not the numbers, so rounding and units must agree as well.
  for (const auto& [label, column] : pairs)
    QCOMPARE(table->item(0, column)->text(), Control<QLabel>(&dlg, label)->text());
  QCOMPARE(table->item(0, 1)->text(), QString::number(dlg.m_records.size()));
}

void AppVehicleComparisonTest::noVehiclesSaysSo() {
  CVehicleComparisonWindow window(nullptr);
  window.Compare({});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(Control<QLabel>(&window, "noVehicles")->isVisible());
  QCOMPARE(Control<QTableWidget>(&window, "comparisonTable")->rowCount(), 0);
  QVERIFY(Control<QChartView>(&window, "comparisonChart")->chart()->series().isEmpty());
}

void AppVehicleComparisonTest::windowMenuComparesTheListedVehicles() {
  TempDir dir;
  FixedClock clock(kComparisonToday);
  // The vehicle list lives under this folder. It is redirected before the first AddVehicle, which
  // would otherwise write to the real user's list.
  ScopedEnv config("XDG_CONFIG_HOME", dir.str() + "/config");
  MessageBoxRecorder boxes;
  // The golf's own window, with the three vehicles listed.
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  for (const Vehicle& vehicle : vehicles) QCOMPARE(int(AddVehicle(vehicle)), int(VehicleListResult::kDone));
  // Kept to show at the end that comparing leaves the log byte for byte as it was.
  const std::string golfLog = ReadFile(vehicles[0].folder + "/zav.dat");
  ScopedStartDir start(vehicles[0].folder);
  CFuelLogDlg dlg;
  dlg.show();
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  auto fromMenu = [&] { CompareFromMenu(dlg); };

  fromMenu();
  auto* window = dlg.findChild<CVehicleComparisonWindow*>();
  // The pointer is looked up once, so the window must exist by now; only its becoming visible is
  // waited for.
  QTRY_VERIFY(window && window->isVisible());
  QVERIFY(window->isWindow());
  auto* table = Control<QTableWidget>(window, "comparisonTable");
  QCOMPARE(table->rowCount(), 3);
  QCOMPARE(table->item(0, 0)->text(), U("高尔夫"));
  QCOMPARE(table->item(0, 9)->text(), U("64.67元"));
  QCOMPARE(table->item(1, 10)->text(), U("无法读取记录文件：它不是普通文件"));

  // Chosen again after a vehicle left the list: the same window, the list read anew.
  QCOMPARE(int(RemoveVehicle(vehicles[1].name)), int(VehicleListResult::kDone));
  // Closing must only hide the window, as the same window and table pointers are used again below.
  window->close();
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  fromMenu();
  QTRY_VERIFY(window->isVisible());
  QCOMPARE(dlg.findChildren<CVehicleComparisonWindow*>().size(), 1);
  QCOMPARE(table->rowCount(), 2);
  QCOMPARE(table->item(1, 0)->text(), U("新车"));
  QVERIFY(boxes.texts.empty());
  QCOMPARE(ReadFile(vehicles[0].folder + "/zav.dat"), golfLog);

  // A list that cannot be read says so and opens nothing new.
  window->close();
  std::filesystem::remove(VehicleListPath());
  // A directory in place of the list file makes reading fail whatever the user's permissions, even
  // for root.
  std::filesystem::create_directories(VehicleListPath());
  dlg.OnCompareVehicles();
  QCOMPARE(boxes.texts.size(), size_t(1));
  // Only the start is compared, since the reason after it is the system's own wording.
  QVERIFY2(boxes.texts[0].starts_with("无法读取车辆列表：\n" + VehicleListPath() + "\n原因："),
           boxes.texts[0].c_str());
  QVERIFY(!window->isVisible());
}

void AppVehicleComparisonTest::figuresFollowTheWindowsUnitsMoneyItsVehiclesCurrency() {
  TempDir dir;
  FixedClock clock(kComparisonToday);
  ScopedEnv config("XDG_CONFIG_HOME", dir.str() + "/config");
  MessageBoxRecorder boxes;
  const std::vector<Vehicle> vehicles = MakeThreeVehicleFolders(dir.str());
  for (const Vehicle& vehicle : vehicles) QCOMPARE(int(AddVehicle(vehicle)), int(VehicleListResult::kDone));
  // The golf's window in miles, US gallons and mpg, paying in dollars; the
  // new car has no settings (元).
  WriteFile(vehicles[0].folder + "/zav.dat.kelvo-units",
            "distance=mi\nvolume=usgal\nconsumption=mpg-us\ncurrency=$\n");
  ScopedStartDir start(vehicles[0].folder);
  CFuelLogDlg dlg;
  dlg.show();
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  CompareFromMenu(dlg);
  auto* window = dlg.findChild<CVehicleComparisonWindow*>();
  QTRY_VERIFY(window && window->isVisible());
  auto* table = Control<QTableWidget>(window, "comparisonTable");

  // 1700 km = 1056 mi, 130 l = 34.34 gal, 30.76 mpg, $1001 / 1056.33 mi.
  QCOMPARE(Headings(table).mid(4, 5), (QStringList{U("总里程（英里）"), U("总油量（加仑）"), U("总油费"),
                                                  U("平均油耗（英里/加仑）"), U("每英里油费")}));
  // The amounts keep their numbers, 1001.00 and 64.67: the currency setting changes the sign and
  // converts nothing.
  QCOMPARE(Row(table, 0).mid(4, 6), (QStringList{U("1056英里"), U("34.34加仑"), U("$1001.00"),
                                                 U("30.76英里/加仑"), U("$0.95/英里"), U("$64.67")}));
  // Units come from the window, but the money sign from each vehicle. With no fuel used, miles per
  // gallon can't be worked out, whereas l/100 km showed 0.00.
  QCOMPARE(Row(table, 2).mid(4, 6), (QStringList{U("0英里"), U("0.00加仑"), U("0.00元"), U("不可计算"),
                                                 U("0.00元/英里"), U("0.00元")}));
  // The chart in mpg, saying that higher is better; 8 l/100 km is 29.40 mpg.
  auto* view = Control<QChartView>(window, "comparisonChart");
  auto* axis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
  QCOMPARE(axis->titleText(), U("英里/加仑（越高越好）"));
  QVERIFY(view->accessibleDescription().contains(U("英里/加仑")));
  const QList<QPointF> points = qobject_cast<QLineSeries*>(view->chart()->series().at(0))->points();
  QCOMPARE(QString::number(points[1].y(), 'f', 2), QStringLiteral("29.40"));
  // Converting to mpg reverses the order: 7 l/100 km, the lowest point before, is now the highest.
  // The axis range must come from the converted values or this point would be cut off.
  QVERIFY(axis->max() > points[2].y());  // 33.60 mpg, the highest
  QCOMPARE(window->PointTipAt(0, points[1].x()), U("高尔夫 2025年12月19日：29.40英里/加仑"));

  // The golf's units set back to metric elsewhere: the open comparison follows.
  WriteOutside(QString::fromStdString(vehicles[0].folder), QStringLiteral("zav.dat.kelvo-units"),
               "distance=km\nvolume=l\nconsumption=l/100km\ncurrency=$\n");
  // The change is noticed some time after the write, hence the wait. The checks after it don't
  // wait, so table, headings and axis must be updated together.
  QTRY_COMPARE_WITH_TIMEOUT(table->item(0, 4)->text(), U("1700公里"), 5000);
  QCOMPARE(Row(table, 0).mid(5, 4), (QStringList{U("130.00升"), U("$1001.00"), U("7.65升/百公里"), U("$0.59/公里")}));
  QCOMPARE(Headings(table)[8], U("每公里油费"));
  QCOMPARE(axis->titleText(), U("升/百公里"));
  QVERIFY(boxes.texts.empty());
}

KELVO_GUI_TEST(AppVehicleComparisonTest)
#include "app_vehicle_comparison_test.moc"
