// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of two cars imported on the real main window: the preview lists
// the cars, one goes into the window's log and the other into a new
// vehicle, and each log reads as a log of that car's records alone would.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/fuel_log_dlg.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/qt/import_preview_dlg.h"
#include "log/record_change.h"
#include "support/csv_lines.h"
#include "support/files.h"
#include "support/gui_test.h"
#include "support/guards.h"
#include "support/import_preview_support.h"
#include "support/main_window_support.h"
#include "support/test_paths.h"
#include "support/text_literals.h"
#include "vehicle/vehicle_list.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// The offer of the file's units after a first import into an empty log.
const QString kUnitsOffer = QString::fromUtf8("导入的文件以英里和加仑记录。是否将本车辆的单位也设为英里和加仑？");

// A log of the records the file gives for one car, made as an import of a
// file of that car's rows alone makes it.
FuelLogData LogAlone(const std::string& fileText, const std::string& car) {
  FuelLogData log;
  RecordChange change = Insertion(MakeImportPreview({}, ReadImportBytes(HeaderAndRowsOf(fileText, car))).toAdd);
  ApplyChange(log.m_records, change);
  log.Recalculate();
  return log;
}

// The figures the list, the reports and the chart show.
void CompareFigures(FuelLogData& got, const FuelLogData& alone) {
  got.Recalculate();
  QCOMPARE(got.m_records.size(), alone.m_records.size());
  QVERIFY(got.m_records == alone.m_records);  // distances and consumption estimates too
  QCOMPARE(got.m_totalDistance, alone.m_totalDistance);
  QCOMPARE(got.m_totalVolume, alone.m_totalVolume);
  QCOMPARE(got.m_totalAmount, alone.m_totalAmount);
  QCOMPARE(got.m_days, alone.m_days);
}

}  // namespace

class CsvImportVehiclesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void oneCarIntoTheLogTheOtherIntoANewVehicle();
  void aNameTheListHasMakesNoVehicle();
};

void CsvImportVehiclesTest::oneCarIntoTheLogTheOtherIntoANewVehicle() {
  TempStartDir dir;
  QTemporaryDir home;
  ScopedEnv data("XDG_DATA_HOME", home.path().toStdString() + "/data");
  ScopedEnv config("XDG_CONFIG_HOME", home.path().toStdString() + "/config");
  CFuelLogDlg dlg;
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  const std::string csv = TestDataDir() + "/csv/fuelly_two_cars.csv";
  const std::string text = ReadFile(csv);
  ChooserStub chooser(QString::fromStdString(csv));
  MessageBoxRecorder boxes;

  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    const QTableWidget* cars = Control<QTableWidget>(&d, "vehicles");
    QComboBox* van = Control<QComboBox>(&d, "vehicle0");
    QComboBox* roadster = Control<QComboBox>(&d, "vehicle1");
    const QLabel* summary = Control<QLabel>(&d, "summary");
    QVERIFY(cars && van && roadster && cars->isVisible());
    QCOMPARE(cars->rowCount(), 2);
    QCOMPARE(cars->item(0, 0)->text(), U("Family Van"));
    QCOMPARE(cars->item(0, 1)->text(), U("5"));
    QCOMPARE(cars->item(1, 0)->text(), U("Roadster"));
    QCOMPARE(cars->item(1, 1)->text(), U("3"));
    QVERIFY(!van->accessibleDescription().isEmpty());
    // Tab goes from the last choice to each car's drop-down, then to the records.
    QStringList tabs;
    for (QWidget* w = Control<QComboBox>(&d, "encoding")->nextInFocusChain(); w->objectName() != QStringLiteral("records");
         w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) tabs << w->objectName();
    QCOMPARE(tabs, (QStringList{QStringLiteral("vehicle0"), QStringLiteral("vehicle1")}));
    QVERIFY(Control<QLabel>(&d, "vehicleNote")->text().contains(U("撤销导入不会删除新车辆")));
    // The car with the most records goes into this log; the other is left out.
    QCOMPARE(van->currentText(), U("此日志"));
    QCOMPARE(roadster->currentText(), U("不导入"));
    QVERIFY(summary->text().startsWith(U("将添加5条记录。")));

    // Both cars into this log only when the user takes the column's meaning away.
    QComboBox* carName = Control<QComboBox>(&d, "meaning0");
    QVERIFY(Choose(carName, MeaningText(ColumnMeaning::kIgnored)));
    QVERIFY(!cars->isVisible());
    QVERIFY(summary->text().startsWith(U("将添加8条记录。")));
    QVERIFY(Choose(carName, MeaningText(ColumnMeaning::kVehicle)));
    QVERIFY(cars->isVisible());
    QVERIFY(summary->text().startsWith(U("将添加5条记录。")));
    // The list is made anew, with the choices as they were at first.
    QTRY_COMPARE(d.findChildren<QComboBox*>(QStringLiteral("vehicle0")).size(), qsizetype(1));
    van = Control<QComboBox>(&d, "vehicle0");
    roadster = Control<QComboBox>(&d, "vehicle1");
    QCOMPARE(roadster->currentText(), U("不导入"));

    // This log takes one car: choosing the other leaves the first out.
    QVERIFY(Choose(roadster, U("此日志")));
    QCOMPARE(van->currentText(), U("不导入"));
    QVERIFY(summary->text().startsWith(U("将添加3条记录。")));
    QVERIFY(Choose(van, U("此日志")));
    QCOMPARE(roadster->currentText(), U("不导入"));
    QVERIFY(Choose(roadster, U("新车辆")));
    QVERIFY(summary->text().startsWith(U("将添加5条记录。")));
    QVERIFY(dlg.m_records.empty());
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QCOMPARE(script.runs, 1);

  const QString folder = home.path() + QStringLiteral("/data/kelvo/Roadster");
  // The log was empty: the file's units are offered for this vehicle (the
  // recorder's OK is no Yes, so it stays metric).
  QCOMPARE(Texts(boxes), (QStringList{U("已导入为新车辆：\n“Roadster”：3条记录，文件夹：") + folder, kUnitsOffer}));
  FuelLogData window;
  window.m_records = dlg.m_records;
  CompareFigures(window, LogAlone(text, "Family Van"));
  FuelLogData vehicle;
  vehicle.SetLogFolder(folder.toStdString());
  vehicle.LoadLog();
  CompareFigures(vehicle, LogAlone(text, "Roadster"));
  QVERIFY(QFile::exists(folder + QStringLiteral("/template1.html")));
  QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{"Roadster", folder.toStdString()}}));

  // Undo in this window takes back its own import only.
  const std::string newLog = ReadFile(folder.toStdString() + "/zav.dat");
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(dlg.m_records.empty());
  QCOMPARE(ReadFile(folder.toStdString() + "/zav.dat"), newLog);
}

// The file's other car has the name of a listed vehicle: no second vehicle
// of that name is made, the box says what to do instead, and this log's
// car is imported all the same.
void CsvImportVehiclesTest::aNameTheListHasMakesNoVehicle() {
  TempStartDir dir;
  QTemporaryDir home;
  ScopedEnv data("XDG_DATA_HOME", home.path().toStdString() + "/data");
  ScopedEnv config("XDG_CONFIG_HOME", home.path().toStdString() + "/config");
  const Vehicle listed{"Roadster", home.path().toStdString() + "/roadster"};
  QCOMPARE(AddVehicle(listed), VehicleListResult::kDone);
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  ChooserStub chooser(QString::fromStdString(TestDataDir() + "/csv/fuelly_two_cars.csv"));
  MessageBoxRecorder boxes;
  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    QVERIFY(Choose(Control<QComboBox>(&d, "vehicle1"), U("新车辆")));
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QCOMPARE(Texts(boxes), (QStringList{U("“Roadster”未能导入为新车辆：\n已有名为“Roadster”的车辆。"
                                        "要把记录导入该车辆，请在它的窗口中导入此文件。"),
                                      kUnitsOffer}));
  QCOMPARE(dlg.m_records.size(), size_t(5));
  QCOMPARE(ReadVehicles(), std::vector<Vehicle>{listed});
  QVERIFY(!QFile::exists(home.path() + QStringLiteral("/data/kelvo/Roadster")));
}

KELVO_GUI_TEST(CsvImportVehiclesTest)
#include "csv_import_vehicles_test.moc"
