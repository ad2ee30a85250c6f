// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A vehicle's units and currency on the real main window: set in the
// settings dialog, a fill-up typed in miles and gallons stored in kilometres
// and litres, the currency's bounds, and settings changed outside the window
// read again when it is idle.
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <string>
#include <vector>

#include "app/fuel_log_dlg.h"
#include "csv/qt/import_preview_dlg.h"
#include "mainwnd/qt/chart_window.h"
#include "platform/numbers.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"
#include "support/table_texts.h"
#include "support/test_paths.h"
#include "vehicle/qt/vehicle_settings_dlg.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

std::string SettingsPath(const TempStartDir& dir) { return dir.LogPath() + ".kelvo-units"; }

QString Heading(const CFuelLogDlg& dlg, int column) {
  return Control<QTableView>(&dlg, IDC_LIST)->model()->headerData(column, Qt::Horizontal).toString();
}

QString Summary(const CFuelLogDlg& dlg, int id) { return Control<QLabel>(&dlg, id)->text(); }

// Adds a record as a user does: the fields typed in the order given, then OK.
void AddTyped(CFuelLogDlg& dlg, const std::vector<std::pair<int, QString>>& fields) {
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    for (const auto& [id, text] : fields) Type(Control<QLineEdit>(&d, id), text);
    ClickOk(d);
  });
  dlg.OnOK();
  QCOMPARE(script.runs, 1);
}

}  // namespace

class AppVehicleUnitsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }
  void cleanup() { g_stationNames.clear(); }

  void fillUpInMilesAndGallonsIsStoredInKilometresAndLitres();
  void currencyBoundsDecideWhatTheDialogAccepts();
  void settingsChangedOutsideAreReadWhenIdle();
  void unreadableSettingsOpenAsMetricYuanWithABox();
  void settingsDialogRefusesABadCurrencyAndNamesItsFields();
  void importKeepsToTheVehiclesBoundsAndOffersTheFilesUnits();
};

void AppVehicleUnitsTest::fillUpInMilesAndGallonsIsStoredInKilometresAndLitres() {
  TempStartDir dir;
  FixedClock clock(kJun11_2006);
  MessageBoxRecorder boxes;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  {
    DialogScript<CVehicleSettingsDlg> script([](CVehicleSettingsDlg& d) {
      Control<QComboBox>(&d, "distanceUnit")->setCurrentIndex(1);     // miles
      Control<QComboBox>(&d, "volumeUnit")->setCurrentIndex(1);       // US gallons
      Control<QComboBox>(&d, "consumptionUnit")->setCurrentIndex(2);  // mpg (US)
      Control<QLineEdit>(&d, "currency")->setText(QStringLiteral("$"));
      d.accept();
    });
    dlg.OnVehicleSettings();
    QCOMPARE(script.runs, 1);
  }
  QVERIFY(boxes.texts.empty());
  QCOMPARE(ReadFile(SettingsPath(dir)),
           std::string("# Kelvo: this vehicle's units and currency\ndistance=mi\nvolume=usgal\nconsumption=mpg-us\n"
                       "currency=$\nlargest-amount=500.00\nlargest-unit-price=100.00\n"));
  QCOMPARE(Heading(dlg, 2), U("里程表读数（英里）"));

  AddTyped(dlg, {{CRefuelDlg::IDC_ODOMETER, QStringLiteral("12345")},
                 {CRefuelDlg::IDC_UNIT_PRICE, QStringLiteral("3.45")},
                 {CRefuelDlg::IDC_VOLUME, QStringLiteral("10.57")}});
  QVERIFY(boxes.texts.empty());
  // 12345 mi = 19867.35 km; 10.57 gal = 40.0118 l; 3.45 x 10.57 = 36.4665.
  const std::string saved = LogLine(kJun11_2006, 19867, "40.01", 1, "36.47", 1);
  QCOMPARE(dir.ReadLog(), saved);
  QCOMPARE(ListColumn(dlg, 2), QStringList{U("12345英里")});
  QCOMPARE(ListColumn(dlg, 4), QStringList{U("10.57加仑")});
  QCOMPARE(ListColumn(dlg, 6), QStringList{U("$36.47")});
  QCOMPARE(Summary(dlg, IDC_VAL_TOTAL_VOLUME), U("0.00加仑"));  // the first fill-up's fuel is not counted

  // Opened again it shows what was typed; OK without an edit leaves the log as it was.
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER)->text(), QStringLiteral("12345"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("10.57"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE)->text(), QStringLiteral("3.45"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("36.47"));
    ClickOk(d);
  });
  dlg.OnModify();
  QCOMPARE(script.runs, 1);
  QCOMPARE(dir.ReadLog(), saved);
  QVERIFY(boxes.texts.empty());
}

void AppVehicleUnitsTest::currencyBoundsDecideWhatTheDialogAccepts() {
  FixedClock clock(kJun11_2006);
  MessageBoxRecorder boxes;
  {
    TempStartDir dir;
    QVERIFY(WriteFile(SettingsPath(dir), "currency=\xE2\x82\xB9\nlargest-amount=10000\nlargest-unit-price=200\n"));
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    // ₹2,200 at ₹104: 21.15 l.
    AddTyped(dlg, {{CRefuelDlg::IDC_ODOMETER, QStringLiteral("100")},
                   {CRefuelDlg::IDC_UNIT_PRICE, QStringLiteral("104")},
                   {CRefuelDlg::IDC_VOLUME, QStringLiteral("21")},
                   {CRefuelDlg::IDC_AMOUNT, QStringLiteral("2200")}});
    QVERIFY(boxes.texts.empty());
    QCOMPARE(dir.ReadLog(), LogLine(kJun11_2006, 100, "21.15", 1, "2200.00", 1));
    QCOMPARE(ListColumn(dlg, 6), QStringList{U("₹2200.00")});
  }
  {
    TempStartDir dir;  // no settings: 元 and its 500
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    AddTyped(dlg, {{CRefuelDlg::IDC_ODOMETER, QStringLiteral("100")},
                   {CRefuelDlg::IDC_VOLUME, QStringLiteral("21")},
                   {CRefuelDlg::IDC_AMOUNT, QStringLiteral("600")}});
    QCOMPARE(boxes.texts, std::vector<std::string>{"“请填入一个在0和500之间的数字。”"});
    QVERIFY(dlg.m_records.empty());
    QVERIFY(!QFile::exists(QString::fromStdString(SettingsPath(dir))));  // never written unless changed
  }
}

void AppVehicleUnitsTest::settingsChangedOutsideAreReadWhenIdle() {
  TempStartDir dir;
  MessageBoxRecorder boxes;
  dir.WriteLog(LogLine(kJun11_2006, 1609, "37.85", 1, "100.00", 1) +
               LogLine(kJun11_2006 + kDay, 3218, "37.85", 1, "100.00", 1));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QCOMPARE(ListColumn(dlg, 2), (QStringList{U("1609公里"), U("3218公里")}));
  QCOMPARE(Summary(dlg, IDC_VAL_AVG_CONSUMPTION), U("2.35升/百公里"));
  dlg.OnChart();
  auto* chart = dlg.findChild<CChartWindow*>();
  QVERIFY(chart);
  QCOMPARE(FormatFixed2(chart->Series().consumption.at(0).value), std::string("2.35"));

  // Another window or a sync client writes the settings beside the log.
  WriteOutside(dir.Path(), QStringLiteral("zav.dat.kelvo-units"),
               "distance=mi\nvolume=usgal\nconsumption=mpg-us\n");
  QTRY_COMPARE_WITH_TIMEOUT(ListColumn(dlg, 2), (QStringList{U("1000英里"), U("2000英里")}), 5000);
  QCOMPARE(ListColumn(dlg, 4), (QStringList{U("10.00加仑"), U("10.00加仑")}));
  // 1609 km on 37.85 l: 42.51 km/l, x 3.785411784 / 1.609344 = 99.99 mpg.
  QCOMPARE(Summary(dlg, IDC_VAL_AVG_CONSUMPTION), U("99.99英里/加仑"));
  QCOMPARE(Summary(dlg, IDC_VAL_TOTAL_DISTANCE), U("1000英里"));
  // The open chart window follows: mpg, higher is better.
  QCOMPARE(FormatFixed2(chart->Series().consumption.at(0).value), std::string("99.99"));
  QCOMPARE(Control<QWidget>(chart, "consumption")->accessibleDescription(),
           U("折线图：每段的油耗（英里/加仑），按该段开始的日期"));
  QCOMPARE(chart->ConsumptionTipAt(0).endsWith(U("：99.99英里/加仑")), true);
  QVERIFY(boxes.texts.empty());
  dlg.hide();
}

void AppVehicleUnitsTest::unreadableSettingsOpenAsMetricYuanWithABox() {
  TempStartDir dir;
  MessageBoxRecorder boxes;
  QVERIFY(WriteFile(SettingsPath(dir), "distance=furlong\n"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  QCOMPARE(boxes.texts.size(), size_t(1));
  QVERIFY(QString::fromStdString(boxes.texts[0]).contains(QStringLiteral("zav.dat.kelvo-units")));
  QCOMPARE(Heading(dlg, 2), U("里程表读数"));
  QCOMPARE(Summary(dlg, IDC_VAL_TOTAL_DISTANCE), U("0公里"));
}

void AppVehicleUnitsTest::settingsDialogRefusesABadCurrencyAndNamesItsFields() {
  MessageBoxRecorder boxes;
  CVehicleSettingsDlg d(VehicleSettings{});
  for (const char* name : {"distanceUnit", "volumeUnit", "consumptionUnit", "currency", "largestAmount",
                           "largestUnitPrice"})
    QVERIFY2(!Control<QWidget>(&d, name)->accessibleName().isEmpty(), name);
  QCOMPARE(Control<QWidget>(&d, "currency")->accessibleName(), U("货币符号"));
  Control<QComboBox>(&d, "volumeUnit")->setCurrentIndex(2);
  QCOMPARE(Control<QWidget>(&d, "largestUnitPrice")->accessibleName(), U("最大单价（每加仑）"));

  Control<QLineEdit>(&d, "currency")->setText(QStringLiteral("5%"));
  d.accept();
  QCOMPARE(boxes.texts.size(), size_t(1));
  QVERIFY(d.Settings().IsDefault());
  Control<QLineEdit>(&d, "currency")->setText(QStringLiteral("Ft"));
  Control<QLineEdit>(&d, "largestAmount")->setText(QStringLiteral("0"));
  d.accept();
  QCOMPARE(boxes.texts.size(), size_t(2));
  Control<QLineEdit>(&d, "largestAmount")->setText(QStringLiteral("50000"));
  d.accept();
  QCOMPARE(boxes.texts.size(), size_t(2));
  QCOMPARE(d.Settings().currency, std::string("Ft"));
  QCOMPARE(d.Settings().largestAmount, 50000.0);
  QCOMPARE(d.Settings().units.volume, FuelUnit::kImpGallon);
}

void AppVehicleUnitsTest::importKeepsToTheVehiclesBoundsAndOffersTheFilesUnits() {
  MessageBoxRecorder boxes;
  auto import = [](CFuelLogDlg& dlg, const char* file) {
    ChooserStub chooser(QString::fromStdString(TestDataDir() + "/csv/" + file));
    DialogScript<CImportPreviewDlg> script(
        [](CImportPreviewDlg& d) { QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton); });
    dlg.OnImportCsv();
    QCOMPARE(script.runs, 1);
  };
  {
    // Rupees: every row fits a vehicle whose largest amount is 10000; the
    // file's km and litres are the vehicle's, so nothing is offered.
    TempStartDir dir;
    QVERIFY(WriteFile(SettingsPath(dir), "currency=\xE2\x82\xB9\nlargest-amount=10000\nlargest-unit-price=200\n"));
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    import(dlg, "fuelio_india_rupees.csv");
    QCOMPARE(dlg.m_records.size(), size_t(3));
    QCOMPARE(ListColumn(dlg, 6).value(0), U("₹2200.00"));
    QVERIFY(boxes.texts.empty());
  }
  {
    // A US file into an empty log: the offer, taken, sets miles, US gallons and mpg.
    TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    boxes.answers = {IDYES};
    import(dlg, "fuelly_us.csv");
    QCOMPARE(boxes.texts,
             std::vector<std::string>{"导入的文件以英里和加仑记录。是否将本车辆的单位也设为英里和加仑？"});
    const std::string settings = ReadFile(SettingsPath(dir));
    QVERIFY2(settings.find("distance=mi\nvolume=usgal\nconsumption=mpg-us\n") != std::string::npos, settings.c_str());
    QCOMPARE(ListColumn(dlg, 2).value(0), U("116234英里"));
    // A second import into the log, no longer empty, offers nothing.
    boxes.Clear();
    import(dlg, "fuelly_us.csv");
    QVERIFY(boxes.texts.empty());
  }
}

KELVO_GUI_TEST(AppVehicleUnitsTest)
#include "app_vehicle_units_test.moc"
