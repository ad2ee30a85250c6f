// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears: every window walked through QAccessible (the
// interface AT-SPI reads to Orca) must give every focusable control and the
// record list a name, inputs are named by their captions, and a summary
// value is read with its caption as it changes.
#include <QtTest>

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "app/about_dlg.h"
#include "app/fuel_log_dlg.h"
#include "app/vehicle_dlgs.h"
#include "csv/qt/import_preview_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "mainwnd/qt/chart_window.h"
#include "mainwnd/qt/vehicle_comparison_window.h"
#include "platform/codepage.h"
#include "platform/qt/message_box_qt.h"
#include "report/qt/report_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/import_preview_support.h"
#include "support/language_scope.h"
#include "support/main_window_support.h"
#include "support/seams.h"
#include "support/text_literals.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Two fill-ups 4760 km apart.
std::string TwoRecords() {
  return LogLine(kJan1_2024, 1000, "40.00", 1, "300.00", 1, CP("中石化")) +
         LogLine(kJan1_2024 + 20 * 86400, 5760, "45.00", 1, "330.00", 1);
}

QString NameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface == nullptr ? QString() : iface->text(QAccessible::Name);
}

QString Describe(const QWidget* widget) {
  return QStringLiteral("%1: %2 \"%3\"")
      .arg(QLatin1StringView(widget->window()->metaObject()->className()),
           QLatin1StringView(widget->metaObject()->className()), widget->objectName());
}

// The widgets of window a screen reader can reach and that have no name:
// those met walking the accessible tree from the window, and every focusable
// widget (a drop-down inside a list's cell is reached through the focus,
// not through the tree). A part that hands its focus on to its control (the
// edit of a drop-down or a date field) is read as that control.
QStringList UnnamedControls(QWidget& window) {
  QStringList unnamed;
  auto check = [&](QAccessibleInterface* iface) {
    auto* widget = qobject_cast<QWidget*>(iface->object());
    if (widget == nullptr || !widget->isVisible() || widget->focusProxy() != nullptr) return;
    const bool mustHaveName = iface->state().focusable || qobject_cast<QTableView*>(widget) != nullptr;
    if (mustHaveName && iface->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Describe(widget);
  };
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
    check(iface);
    for (int i = 0; i < iface->childCount(); ++i)
      if (QAccessibleInterface* child = iface->child(i)) walk(child);
  };
  walk(QAccessible::queryAccessibleInterface(&window));
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
      check(QAccessible::queryAccessibleInterface(widget));
  unnamed.removeDuplicates();
  return unnamed;
}

// The captions whose labels name the control (AT-SPI's "labelled by").
QStringList LabelledBy(QWidget* widget) {
  QStringList labels;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  for (const auto& [label, relation] : iface->relations(QAccessible::Label))
    labels << label->text(QAccessible::Name);
  return labels;
}

// Whether scope holds the language under test, as the program loads it at
// start: Chinese is the source text, nothing loaded.
bool Holds(const LanguageScope& scope, const QString& language) {
  return language == QStringLiteral("zh_CN") ? scope.Loaded().isEmpty() : scope.Loaded() == language;
}

}  // namespace

class AppAccessibilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyControlHasAName_data() { languages(); }
  void everyControlHasAName();
  void namesAreReadAsTheWindowShowsThem_data();
  void namesAreReadAsTheWindowShowsThem();

 private:
  void languages() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en");
  }
};

void AppAccessibilityTest::everyControlHasAName() {
  QFETCH(QString, language);
  const LanguageScope scope{QLocale(language)};
  QVERIFY(Holds(scope, language));
  TempStartDir dir;
  dir.WriteLog(TwoRecords());
  MessageBoxRecorder boxes;
  QStringList unnamed;
  CFuelLogDlg window;
  window.OnInitDialog();
  window.show();
  unnamed << UnnamedControls(window);

  CRefuelDlg record;
  record.OnInitDialog();
  record.show();
  unnamed << UnnamedControls(record);

  // With the file name shown.
  CReportDlg report;
  report.show();
  QVERIFY(Choose(Control<QComboBox>(&report, CReportDlg::IDC_ACTION), QCoreApplication::translate("CReportDlg", "保存为文件")));
  QVERIFY(Control<QWidget>(&report, CReportDlg::IDC_FILE_NAME)->isVisible());
  unnamed << UnnamedControls(report);

  CAboutDlg about;
  about.show();
  unnamed << UnnamedControls(about);

  CVehicleNameDlg vehicleName(CVehicleNameDlg::Kind::kNew, QString(), dir.Path());
  vehicleName.show();
  unnamed << UnnamedControls(vehicleName);
  CManageVehiclesDlg vehicles;
  vehicles.show();
  unnamed << UnnamedControls(vehicles);

  CChartWindow chart(window.m_records, nullptr);
  chart.show();
  unnamed << UnnamedControls(chart);
  // Each chart has a name and a line that says what it shows.
  int describedCharts = 0;
  for (QWidget* view : chart.findChildren<QWidget*>())
    if (!view->accessibleName().isEmpty() && !view->accessibleDescription().isEmpty()) ++describedCharts;

  CVehicleComparisonWindow comparison(nullptr);
  comparison.Compare({{CP("高尔夫"), dir.Path().toStdString()}});
  comparison.show();
  unnamed << UnnamedControls(comparison);

  QMessageBox box;
  SetUpMessageBox(box, CP("保存日志失败。"), MB_OKCANCEL);
  box.show();
  unnamed << UnnamedControls(box);

  // A price column, two vehicles and a line that cannot be used: every list and drop-down shows.
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  QFile file(csv);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("日期,里程表读数,油量,价格,车辆\n2024-03-05,6000,10,30,A\n2024-04-06,abc,12,36,A\n2024-04-09,900,5,20,B\n");
  file.close();
  ChooserStub chooser(csv);
  DialogScript<CImportPreviewDlg> preview([&](CImportPreviewDlg& d) {
    QVERIFY(Control<QTableView>(&d, "problems")->isVisible());
    QVERIFY(Control<QComboBox>(&d, "priceReading")->isEnabled());
    QVERIFY(Control<QComboBox>(&d, "vehicle1")->isVisible());
    unnamed << UnnamedControls(d);
  });
  window.OnImportCsv();
  QCOMPARE(preview.runs, 1);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
  QCOMPARE(describedCharts, 3);
}

void AppAccessibilityTest::namesAreReadAsTheWindowShowsThem_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("odometer");           // the record dialog's odometer field
  QTest::addColumn<QString>("fuelType");           // the caption of its fuel grade drop-down
  QTest::addColumn<QString>("notes");              // its notes
  QTest::addColumn<QString>("fileName");           // the report dialog's file name
  QTest::addColumn<QString>("addButton");          // the main window's Add, its mnemonic read without "&"
  QTest::addColumn<QString>("list");               // the record list
  QTest::addColumn<QString>("distance");           // the total distance, with its caption
  QTest::addColumn<QString>("oneRecordDistance");  // the same after Delete leaves one record
  QTest::newRow("Chinese") << QStringLiteral("zh_CN") << U("里程表读数：") << U("燃油类型：") << U("备注：")
                           << U("报告文件：") << U("添加(A)") << U("加油记录") << U("总里程：4760公里")
                           << U("总里程：0公里");
  QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Odometer:") << QStringLiteral("Fuel grade:")
                           << QStringLiteral("Notes:") << QStringLiteral("File name:") << QStringLiteral("Add")
                           << QStringLiteral("Fill-ups") << QStringLiteral("Distance: 4760 km")
                           << QStringLiteral("Distance: 0 km");
}

void AppAccessibilityTest::namesAreReadAsTheWindowShowsThem() {
  QFETCH(QString, language);
  QFETCH(QString, odometer);
  QFETCH(QString, fuelType);
  QFETCH(QString, notes);
  QFETCH(QString, fileName);
  QFETCH(QString, addButton);
  QFETCH(QString, list);
  QFETCH(QString, distance);
  QFETCH(QString, oneRecordDistance);
  const LanguageScope scope{QLocale(language)};
  QVERIFY(Holds(scope, language));

  CRefuelDlg record;
  record.OnInitDialog();
  QCOMPARE(NameOf(Control<QWidget>(&record, CRefuelDlg::IDC_ODOMETER)), odometer);
  QCOMPARE(NameOf(Control<QWidget>(&record, CRefuelDlg::IDC_NOTES)), notes);
  // A drop-down is read by its choice, and its caption through the relation.
  QCOMPARE(LabelledBy(Control<QWidget>(&record, CRefuelDlg::IDC_FUEL_TYPE)), QStringList{fuelType});

  CReportDlg report;
  QCOMPARE(NameOf(Control<QWidget>(&report, CReportDlg::IDC_FILE_NAME)), fileName);

  TempStartDir dir;
  dir.WriteLog(TwoRecords());
  MessageBoxRecorder boxes;
  CFuelLogDlg window;
  window.OnInitDialog();
  window.show();
  QCOMPARE(NameOf(Control<QPushButton>(&window, IDC_ADD)), addButton);
  QCOMPARE(QAccessible::queryAccessibleInterface(Control<QPushButton>(&window, IDC_MODIFY))->text(QAccessible::Accelerator),
           QStringLiteral("Alt+U"));
  QTableView* view = Control<QTableView>(&window, IDC_LIST);
  QCOMPARE(NameOf(view), list);
  QVERIFY(!QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description).isEmpty());
  QLabel* total = Control<QLabel>(&window, IDC_VAL_TOTAL_DISTANCE);
  QCOMPARE(NameOf(total), distance);

  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  view->setFocus();
  view->selectRow(1);
  QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
  QTRY_COMPARE(window.m_records.size(), size_t{1});  // a mnemonic animates the click
  QCOMPARE(NameOf(total), oneRecordDistance);
}

KELVO_GUI_TEST(AppAccessibilityTest)
#include "app_accessibility_test.moc"
