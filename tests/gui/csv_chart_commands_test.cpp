// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's chart, export and import commands on the real main
// window: opened from the menu and with Ctrl+G, the chooser and boxes
// answered through their seams, the preview driven as a user would.
#include <QtTest>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QValueAxis>

#include "app/fuel_log_dlg.h"
#include "csv/qt/import_preview_dlg.h"
#include "mainwnd/qt/chart_window.h"
#include "platform/codepage.h"
#include "platform/qt/codepage_qt.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/import_preview_support.h"
#include "support/main_window_support.h"
#include "support/qt_files.h"
#include "support/seams.h"
#include "support/text_literals.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

CChartWindow* ChartOf(CFuelLogDlg& dlg) { return Control<CChartWindow>(&dlg, "chartWindow"); }

// A chart of the window (by its view's name), its first series and its value axis.
QChart* ChartIn(CChartWindow* window, const char* view) { return Control<QChartView>(window, view)->chart(); }
template <class Series>
Series* SeriesIn(CChartWindow* window, const char* view) {
  return qobject_cast<Series*>(ChartIn(window, view)->series().first());
}
QValueAxis* ValueAxisIn(CChartWindow* window, const char* view) {
  return qobject_cast<QValueAxis*>(ChartIn(window, view)->axes(Qt::Vertical).first());
}

}  // namespace

class CsvChartCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void windowMenuAndCtrlGOpenEachCommand();
  void exportAsksBeforeReplacingAFileAndNamesIt();
  void exportFailureGivesTheReason();
  void importAddsNothingUntilThePreviewIsConfirmed();
  void chartFollowsTheRecordsAndClosesWithTheMainWindow();
};

void CsvChartCommandsTest::windowMenuAndCtrlGOpenEachCommand() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kJan6_2024, 23150, "42.15", 1, "321.18", 1));
  CFuelLogDlg dlg;
  dlg.show();
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  ChooserStub chooser(std::nullopt);
  MessageBoxRecorder boxes;

  auto fromMenu = [&](Qt::Key mnemonic) {
    QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(Control<QMenu>(&dlg, "systemMenu")->isVisible());
    QTest::keyClick(Control<QMenu>(&dlg, "systemMenu"), mnemonic);
    QTRY_VERIFY(!Control<QMenu>(&dlg, "systemMenu")->isVisible());
  };
  fromMenu(Qt::Key_C);
  QTRY_VERIFY(ChartOf(dlg) && ChartOf(dlg)->isVisible());
  CChartWindow* chart = ChartOf(dlg);
  QVERIFY(chart->isWindow());
  chart->close();

  fromMenu(Qt::Key_E);
  QTRY_COMPARE(chooser.requests.size(), size_t(1));
  QCOMPARE(chooser.requests[0].defaultSuffix, QStringLiteral("csv"));
  // A new file can be named; the program asks its own overwrite question.
  QVERIFY(chooser.requests[0].form == FileChooserRequest::Form::kSave);
  QVERIFY(!chooser.requests[0].confirmOverwrite);
  fromMenu(Qt::Key_I);
  QTRY_COMPARE(chooser.requests.size(), size_t(2));
  QVERIFY(chooser.requests[1].form == FileChooserRequest::Form::kOpen);
  QVERIFY(boxes.texts.empty());  // cancelled choosers: nothing asked, nothing done

  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_G, Qt::ControlModifier);
  QTRY_VERIFY(chart->isVisible());
  QCOMPARE(dlg.findChildren<CChartWindow*>().size(), 1);  // one window, shown again
}

void CsvChartCommandsTest::exportAsksBeforeReplacingAFileAndNamesIt() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kJan6_2024, 23150, "42.15", 1, "321.18", 1));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString path = dir.Path() + U("/导出.csv");
  WriteBytes(path, "keep");
  ChooserStub chooser(path);
  MessageBoxRecorder boxes;

  boxes.answers = {IDCANCEL};
  dlg.OnExportCsv();
  QCOMPARE(ReadBytes(path), QByteArray("keep"));
  const std::string name = path.toStdString();  // the recorder keeps texts as UTF-8
  QCOMPARE(boxes.texts, (std::vector<std::string>{"文件" + name + "已存在，是否覆盖？"}));
  QCOMPARE(boxes.flags[0], unsigned(MB_OKCANCEL));

  boxes.texts.clear();
  boxes.answers = {IDOK};
  dlg.OnExportCsv();
  QCOMPARE(boxes.texts.back(), "记录已导出到" + name + "！");
  const QByteArray csv = ReadBytes(path);
  QVERIFY(
      csv.startsWith("\xEF\xBB\xBF"
                     "日期,里程表读数,"));
  QVERIFY(csv.contains("\r\n2024-01-06 09:12:00,23150,,42.15,93#无铅汽油,7.62,321.18,是,,,\r\n"));
}

void CsvChartCommandsTest::exportFailureGivesTheReason() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  ChooserStub chooser(dir.Path() + QStringLiteral("/missing/out.csv"));
  MessageBoxRecorder boxes;
  dlg.OnExportCsv();
  QCOMPARE(boxes.texts.size(), size_t(1));
  QVERIFY(boxes.texts[0].starts_with("导出失败："));
  QVERIFY(boxes.texts[0].find("文件或文件夹不存在") != std::string::npos);
  QCOMPARE(boxes.flags[0], unsigned(MB_ICONERROR));
}

void CsvChartCommandsTest::importAddsNothingUntilThePreviewIsConfirmed() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kJan6_2024, 23150, "42.15", 1, "321.18", 1, "A"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  WriteBytes(csv,
             "date;odometer;litres;cost;full;station\n"
             "2024-01-06 09:12;23150;42,15;321,18;yes;A\n"  // already in the log
             "2024-01-20 08:00;23588;38,70;294,89;no;B\n"
             "2024-02-03 10:05;23960;20,00;154,20;yes;C\n"
             "2024-02-31;24000;10;70;yes;D\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  QSignalSpy changed(&dlg, &CFuelLogDlg::recordsChanged);

  {
    DialogScript<CImportPreviewDlg> cancel(
        [](CImportPreviewDlg& d) { QTest::mouseClick(Control<QPushButton>(&d, "cancel"), Qt::LeftButton); });
    dlg.OnImportCsv();
    QCOMPARE(cancel.runs, 1);
  }
  QCOMPARE(dlg.m_records.size(), size_t(1));
  QCOMPARE(changed.count(), 0);

  QString summary;
  QStringList problems;
  DialogScript<CImportPreviewDlg> confirm([&](CImportPreviewDlg& d) {
    summary = Control<QLabel>(&d, "summary")->text();
    problems = RowTexts(Control<QTableView>(&d, "problems"), 0);
    QVERIFY(Control<QPushButton>(&d, "import")->isEnabled());
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QVERIFY(boxes.texts.empty());
  QCOMPARE(summary,
           U("将添加2条记录。\n其中1条按加满保存，1条按未加满保存。\n1条记录已在日志中（日期、里程表读数和加油量相同），将跳过。\n1行无法使用："));
  QCOMPARE(problems, (QStringList{QStringLiteral("5"), U("日期无法识别：2024-02-31")}));
  QCOMPARE(changed.count(), 1);
  // Recalculated, listed and summed as after Add.
  QCOMPARE(ListColumn(dlg, 3), (QStringList{U("未知"), U("438公里"), U("372公里")}));
  QCOMPARE(ListColumn(dlg, 9), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
  QCOMPARE(ListColumn(dlg, 8)[0], U("7.25升/百公里"));  // (38.70 + 20.00) l over 810 km
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_DISTANCE)->text(), U("810公里"));

  // The same file again: nothing to add, the Import button is off.
  bool importEnabled = true;
  DialogScript<CImportPreviewDlg> again(
      [&](CImportPreviewDlg& d) { importEnabled = Control<QPushButton>(&d, "import")->isEnabled(); });
  dlg.OnImportCsv();
  QVERIFY(!importEnabled);
  QCOMPARE(dlg.m_records.size(), size_t(3));
  QCOMPARE(changed.count(), 1);
}

void CsvChartCommandsTest::chartFollowsTheRecordsAndClosesWithTheMainWindow() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.OnChart();
  CChartWindow* chart = ChartOf(dlg);
  QVERIFY(chart && chart->isVisible());
  // An empty log: a note, empty series, axes with their units.
  QVERIFY(Control<QLabel>(chart, "empty")->isVisible());
  QCOMPARE(SeriesIn<QLineSeries>(chart, "consumption")->count(), 0);
  QCOMPARE(ValueAxisIn(chart, "consumption")->titleText(), U("升/百公里"));
  QCOMPARE(ValueAxisIn(chart, "spending")->titleText(), U("元"));
  QCOMPARE(ValueAxisIn(chart, "price")->titleText(), U("元/升"));

  // Records arrive through an import; the chart follows the command.
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  WriteBytes(csv,
             "date,odometer,volume,amount,full\n2024-01-06,1000,40,300,1\n2024-01-20,1300,20,150,0\n"
             "2024-03-02,1600,25,200,1\n");
  ChooserStub chooser(csv);
  DialogScript<CImportPreviewDlg> confirm(
      [](CImportPreviewDlg& d) { QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton); });
  dlg.OnImportCsv();
  QVERIFY(!Control<QLabel>(chart, "empty")->isVisible());
  QCOMPARE(SeriesIn<QLineSeries>(chart, "consumption")->count(), 1);
  QCOMPARE(SeriesIn<QLineSeries>(chart, "consumption")->at(0).y(), 7.5);
  QCOMPARE(SeriesIn<QLineSeries>(chart, "price")->count(), 3);
  QCOMPARE(SeriesIn<QBarSeries>(chart, "spending")->barSets().first()->count(), 3);  // January to March
  QCOMPARE(chart->ConsumptionTipAt(SeriesIn<QLineSeries>(chart, "consumption")->at(0).x() + 1000),
           U("2024年01月06日：7.50升/百公里"));
  QCOMPARE(chart->SpendingTipAt(1), U("2024年02月：0.00元"));

  // Delete the closing fill-up: the stretch is gone.
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(2);
  dlg.OnDelete();
  QCOMPARE(SeriesIn<QLineSeries>(chart, "consumption")->count(), 0);
  QCOMPARE(SeriesIn<QLineSeries>(chart, "price")->count(), 2);

  dlg.OnCancel();  // Exit
  QVERIFY(!dlg.isVisible());
  QVERIFY(!chart->isVisible());
}

KELVO_GUI_TEST(CsvChartCommandsTest)
#include "csv_chart_commands_test.moc"
