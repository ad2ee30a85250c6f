// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add, Modify, Delete and the double-click on the real main window, with the
// record dialog driven through the dialog seam and boxes answered by a
// recorder; the log lives in a temporary start directory.
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <string>
#include <vector>

#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "log/summary_texts.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"
#include "support/table_texts.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// The first three days of the test logs.
constexpr long kD1 = kJun11_2006;
// Whole days added to kD1 keep the time of day, so the three moments differ in date alone.
constexpr long kD2 = kD1 + kDay;
constexpr long kD3 = kD1 + 2 * kDay;

// Column 0 to 9 of every row, as shown.
std::vector<QStringList> ListRows(const CFuelLogDlg& dlg) {
  // The texts come from the view's own model, so they are what the list shows and can be checked
  // against m_records, which is kept apart from it.
  const QTableView* list = Control<QTableView>(&dlg, IDC_LIST);
  std::vector<QStringList> rows;
  for (int r = 0; r < list->model()->rowCount(); ++r) rows.push_back(RowTexts(list, r));
  return rows;
}

// Every row shows its record: number, date, odometer, station.
void VerifyRowsShowRecords(const CFuelLogDlg& dlg) {
  const std::vector<QStringList> rows = ListRows(dlg);
  // The sizes are compared first because the loop uses the row number as index into m_records. A
  // failed QCOMPARE leaves this helper only; the calling test runs on, marked as failed.
  QCOMPARE(rows.size(), dlg.m_records.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const RefuelRecord& r = dlg.m_records[i];
    // The number is the position plus one, so it must be given out anew after an insertion or a
    // deletion: with the first of three rows gone, the others read 1 and 2.
    QCOMPARE(rows[i][0], QString::number(i + 1));
    QCOMPARE(rows[i][1], FromCodePage(FormatLocalDate(r.m_date)));
    QCOMPARE(rows[i][2], QString::number(r.m_odometer) + QString::fromUtf8("公里"));
    QCOMPARE(rows[i][9], FromCodePage(r.m_station));
  }
}

}  // namespace

class RecordCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // g_stationNames is global and outlives a dialog, so it is emptied around each test; otherwise
  // the station lists checked below could hold names from an earlier test's log.
  void init() { g_stationNames.clear(); }
  void cleanup() { g_stationNames.clear(); }

  void modifyAndDeleteNeedASelection();
  void addGoesBehindEqualDatesAndKeepsTheSelection();
  void addAboveTheSelectionKeepsTheSelectedRecordSelected();
  void enterOpensAnEmptyAddDialogWithARowSelected();
  void addTabDigitsOkStoresTheOdometerAndTodaysDate();
  void modifyThenCancelChangesNothing();
  void modifyMovesTheRecordBehindOthersOfItsDate();
  void modifyToALaterDateMovesTheRowDown();
  void deleteFirstAndOnlyRecord();
  void doubleClickModifiesTheRowUnderThePointer();
  void closeWritesExactlyTheRecordsShown();
};

// Opening the log selects no row, so both commands run without a target here. Each must answer
// with a box and leave the records and the list alone.
void RecordCommandsTest::modifyAndDeleteNeedASelection() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const CRecordArray before = dlg.m_records;
  MessageBoxRecorder boxes;
  // Would accept a record dialog if one opened; the count of runs below then shows that neither
  // command got that far.
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) { ClickOk(d); });
  dlg.OnModify();
  dlg.OnDelete();
  // The boxes come in call order, Modify and then Delete. The blank at the end belongs to the
  // texts.
  QCOMPARE(boxes.texts, (std::vector<std::string>{"请先选择要修改的记录！ ", "请先选择要删除的记录！ "}));
  QCOMPARE(boxes.flags, (std::vector<unsigned>{MB_OK, MB_OK}));
  QCOMPARE(script.runs, 0);
  QVERIFY(dlg.m_records == before);
  QCOMPARE(ListRows(dlg).size(), size_t(1));
}

// The new record has A's date, so it belongs behind A and before B. The selected row lies above
// the insertion and must stay row 0.
void RecordCommandsTest::addGoesBehindEqualDatesAndKeepsTheSelection() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD2, 1400, "20.00", 1, "70.00", 1, "B"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  FixedClock clock(kD1);  // the new record has the first record's date value
  MessageBoxRecorder boxes;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("1200"));
    // The amount is not typed: the dialog works it out from price and volume, 3.33 * 30 = 99.90.
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("3.33"));
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME), QStringLiteral("30"));
    QLineEdit* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
    // The station is an editable combo box, so the keys go to its line edit. The blanks around the
    // name are typed on purpose: the stored record must have them trimmed off.
    station->setFocus();
    QTest::keyClicks(station, QStringLiteral(" New "));
    ClickOk(d);
  });
  dlg.OnOK();
  QVERIFY(boxes.texts.empty());
  QCOMPARE(dlg.m_records.size(), size_t(3));
  QCOMPARE(dlg.m_records[1].m_station, std::string("New"));
  QCOMPARE(dlg.m_records[1].m_date, kD1);
  QCOMPARE(dlg.m_records[1].m_amount, 99.9);
  VerifyRowsShowRecords(dlg);
  // A distance is counted from the row before: 1200 - 1000 and 1400 - 1200. The insertion
  // therefore changes B's value as well, which was 400 without the new record.
  QCOMPARE(ListColumn(dlg, 3), (QStringList{U("未知"), U("200公里"), U("200公里")}));
  QCOMPARE(ListColumn(dlg, 6)[1], U("99.90元"));
  // Only the distance text is compared here: 1400 - 1000 = 400, which a record in between does not
  // change.
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_DISTANCE)->text(),
           FromCodePage(MakeSummaryTexts(400, 1, 0, 0).totalDistance));
  QCOMPARE(dlg.SelectedRow(), 0);
}

// Add inserts its one row: the list is not filled afresh (which would drop the
// selection), and the selected record stays selected one row further down.
void RecordCommandsTest::addAboveTheSelectionKeepsTheSelectedRecordSelected() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD2, 1400, "20.00", 1, "70.00", 1, "B") +
               LogLine(kD3, 1800, "20.00", 1, "70.00", 1, "C"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  QTableView* list = Control<QTableView>(&dlg, IDC_LIST);
  list->selectRow(1);
  FixedClock clock(kD1);  // the new record goes in as row 1, above B
  MessageBoxRecorder boxes;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("1200"));
    // Only the reading is typed; the other fields stay as the dialog offers them, and OK still
    // accepts the record.
    ClickOk(d);
  });
  dlg.OnOK();
  QCOMPARE(dlg.m_records.size(), size_t(4));
  QCOMPARE(dlg.m_records[1].m_odometer, 1200u);
  // A selection kept by row number would now be on the new record at row 1, while B has moved to
  // row 2.
  QCOMPARE(dlg.SelectedRow(), 2);
  QCOMPARE(dlg.m_records[2].m_station, std::string("B"));
  // Qt keeps the current index apart from the selection, and keyboard movement starts from it, so
  // it has to move along with B.
  QCOMPARE(list->selectionModel()->currentIndex().row(), 2);
  VerifyRowsShowRecords(dlg);
}

// Enter means Add even while a row is selected. The record in the log has the reading 1000 and a
// note, so a dialog opened for Modify would show those instead of 0 and an empty text.
void RecordCommandsTest::enterOpensAnEmptyAddDialogWithARowSelected() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A", "note"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  Control<QTableView>(&dlg, IDC_LIST)->setFocus();
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  QString odometer, notes;
  // Reads the fields and clicks nothing, so the dialog ends without OK.
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    odometer = Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER)->text();
    notes = Control<QPlainTextEdit>(&d, CRefuelDlg::IDC_NOTES)->toPlainText();
  });
  // The key goes to the list, which was given the focus, and not to the Add button.
  QTest::keyClick(Control<QTableView>(&dlg, IDC_LIST), Qt::Key_Return);
  QCOMPARE(script.runs, 1);
  QCOMPARE(odometer, QStringLiteral("0"));
  QCOMPARE(notes, QString());
  QCOMPARE(dlg.m_records.size(), size_t(1));  // cancelled
  dlg.hide();
}

// At the keyboard: Enter (Add), one Tab from the date to the odometer, the
// reading, Enter (OK).
void RecordCommandsTest::addTabDigitsOkStoresTheOdometerAndTodaysDate() {
  // No log is written, so the list starts empty and the added record is the only one.
  TempStartDir dir;
  FixedClock clock(kD1);
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  // Keyboard focus needs an active window, and the window system activates it with a delay, so the
  // test waits before it sends keys.
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    d.activateWindow();  // as a modal dialog's own loop would
    QTRY_COMPARE(QApplication::activeWindow(), &d);
    // The date must have the focus on opening, or the single Tab would not lead to the odometer.
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&d, CRefuelDlg::IDC_DATE));
    // The focus widget is asked for anew before each key, so the keys follow the real focus and a
    // changed tab order makes the test fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&d, CRefuelDlg::IDC_ODOMETER));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345"));
    // Enter inside the odometer field has to act as OK; no button is clicked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  QTest::keyClick(Control<QPushButton>(&dlg, IDC_ADD), Qt::Key_Return);
  QCOMPARE(script.runs, 1);
  QCOMPARE(dlg.m_records.size(), size_t(1));
  QCOMPARE(dlg.m_records[0].m_odometer, 12345u);
  QCOMPARE(long(dlg.m_records[0].m_date), kD1);
  dlg.hide();
}

// With three records of one date, a wrongly accepted dialog would show twice: A would have the
// reading 5, and it would move behind C, as it does when Modify ends with OK.
void RecordCommandsTest::modifyThenCancelChangesNothing() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD1, 1100, "30.00", 1, "100.00", 1, "B") +
               LogLine(kD1, 1200, "30.00", 1, "100.00", 1, "C"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  // Records and shown texts are both copied beforehand, so a change in either one is noticed.
  const CRecordArray before = dlg.m_records;
  const std::vector<QStringList> shown = ListRows(dlg);
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("5"));
    QTest::mouseClick(Control<QWidget>(&d, IDCANCEL), Qt::LeftButton);
  });
  dlg.OnModify();
  QCOMPARE(script.runs, 1);
  QVERIFY(dlg.m_records == before);
  QVERIFY(ListRows(dlg) == shown);
}

// Modify places the record as Add would, behind those of equal date. OK without any edit is
// therefore enough to turn A, B, C into B, C, A.
void RecordCommandsTest::modifyMovesTheRecordBehindOthersOfItsDate() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD1, 1100, "30.00", 1, "100.00", 1, "B") +
               LogLine(kD1, 1200, "30.00", 1, "100.00", 1, "C"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  QStringList offered;
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    // The dialog offers the names found in the log and starts with the one of the record being
    // modified.
    QComboBox* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION);
    for (int i = 0; i < station->count(); ++i) offered << station->itemText(i);
    QCOMPARE(station->currentText(), QStringLiteral("A"));
    ClickOk(d);
  });
  dlg.OnModify();
  QCOMPARE(offered, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
  QCOMPARE(ListColumn(dlg, 9), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
  VerifyRowsShowRecords(dlg);
  // The selection does not follow the moved record; -1 stands for no selected row.
  QCOMPARE(dlg.SelectedRow(), -1);
}

// The new date is later than both other records, so A goes from the first row to the last, and the
// distances have to be worked out anew.
void RecordCommandsTest::modifyToALaterDateMovesTheRowDown() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD2, 1300, "30.00", 1, "100.00", 1, "B") +
               LogLine(kD3, 1700, "30.00", 1, "100.00", 1, "C"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    // June 20 is 9 days after June 11, the day of kD1. The editor changes the date, and the
    // record's time of day has to survive that.
    Control<QDateEdit>(&d, CRefuelDlg::IDC_DATE)->setDate(QDate(2006, 6, 20));
    // Higher than C's 1700, so the readings still grow with the dates after the move.
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("2000"));
    ClickOk(d);
  });
  dlg.OnModify();
  QCOMPARE(ListColumn(dlg, 9), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
  QCOMPARE(dlg.m_records[2].m_date, kD1 + 9 * kDay);  // same time of day
  VerifyRowsShowRecords(dlg);
  // B is now first and has no row before it to count from; C has 1700 - 1300 = 400 and A has 2000
  // - 1700 = 300.
  QCOMPARE(ListColumn(dlg, 3), (QStringList{U("未知"), U("400公里"), U("300公里")}));
  QCOMPARE(dlg.SelectedRow(), -1);
}

// Deletes row by row down to the empty list, with one opening of the Add dialog before and one
// after, to show that station names outlive their records.
void RecordCommandsTest::deleteFirstAndOnlyRecord() {
  TempStartDir dir;
  // The log file is in the code page, so the Chinese name is converted. It stands first in the log
  // but last in the list the dialog offers, so the offered order is not that of the log.
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, CP("西站")) +
               LogLine(kD2, 1300, "30.00", 1, "100.00", 1, "B") +
               LogLine(kD3, 1700, "30.00", 1, "100.00", 1, "C"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  MessageBoxRecorder boxes;
  QStringList offered;
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    QComboBox* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION);
    // One script serves both openings, so the names of the first are dropped before those of the
    // second are read.
    offered.clear();
    for (int i = 0; i < station->count(); ++i) offered << station->itemText(i);
  });
  dlg.OnOK();  // an earlier opening: every station of the log is merged
  QCOMPARE(offered, (QStringList{QStringLiteral("B"), QStringLiteral("C"), U("西站")}));

  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  dlg.OnDelete();  // no confirmation
  QVERIFY(boxes.texts.empty());
  QCOMPARE(ListColumn(dlg, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  // B has lost the row before it and becomes unknown, while C keeps 1700 - 1300 = 400.
  QCOMPARE(ListColumn(dlg, 3), (QStringList{U("未知"), U("400公里")}));
  VerifyRowsShowRecords(dlg);
  QCOMPARE(dlg.SelectedRow(), -1);

  // A deletion clears the selection, so a row is selected again before each call; without that a
  // box would ask for one and the check for no boxes would fail.
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(1);
  dlg.OnDelete();
  Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
  dlg.OnDelete();
  QVERIFY(boxes.texts.empty());
  QVERIFY(dlg.m_records.empty());
  QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount(), 0);
  // The labels must go back to the zero texts and not stay at the totals of the last record.
  const SummaryTexts empty = MakeSummaryTexts(0, 0, 0.0, 0.0);
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_DISTANCE)->text(), FromCodePage(empty.totalDistance));
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_VOLUME)->text(), FromCodePage(empty.totalVolume));
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_AMOUNT)->text(), FromCodePage(empty.totalAmount));
  QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_AVG_CONSUMPTION)->text(), FromCodePage(empty.avgConsumption));

  // A deleted station is still offered during the same run.
  dlg.OnOK();
  // The names were merged at the first opening, and a deletion does not take them out again, even
  // with the log empty.
  QCOMPARE(offered, (QStringList{QStringLiteral("B"), QStringLiteral("C"), U("西站")}));
}

void RecordCommandsTest::doubleClickModifiesTheRowUnderThePointer() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD2, 1300, "30.00", 1, "100.00", 1, "B"));
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  // The window has to be on screen and laid out before visualRect() gives coordinates that the
  // mouse can use.
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QStringList opened;
  DialogScript<CRefuelDlg> script(
      [&](CRefuelDlg& d) { opened << Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER)->text(); });

  // Cell rectangles are in viewport coordinates, so the mouse events go to the viewport and not to
  // the view itself.
  QWidget* viewport = Control<QTableView>(&dlg, IDC_LIST)->viewport();
  const QPoint cell = Control<QTableView>(&dlg, IDC_LIST)->visualRect(Control<QTableView>(&dlg, IDC_LIST)->model()->index(1, 5)).center();
  // Only the left button opens the row; the others still select it.
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    // Cleared for each button, so that row 1 can be selected afterwards only through that button's
    // clicks.
    Control<QTableView>(&dlg, IDC_LIST)->clearSelection();
    QTest::mouseClick(viewport, button, {}, cell);
    QTest::mouseDClick(viewport, button, {}, cell);
    QCOMPARE(dlg.SelectedRow(), 1);
  }
  QVERIFY(opened.isEmpty());
  // A real double click starts with an ordinary click, so both are sent, and the click alone must
  // not open a dialog.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell);
  // The reading 1300 is that of the second row, and a single entry means the click and the double
  // click together opened one dialog.
  QCOMPARE(opened, QStringList{QStringLiteral("1300")});

  // Below the last row: nothing opens.
  const QPoint below(cell.x(), viewport->height() - 3);
  // Guards the test itself: if a row reached this far down, the clicks would land on it.
  QVERIFY(!Control<QTableView>(&dlg, IDC_LIST)->indexAt(below).isValid());
  QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
  // The handler is also called directly with -1, for no row, and must open nothing.
  dlg.OnListDblClk(-1);
  QCOMPARE(opened.size(), 1);
  dlg.hide();
}

// Runs Add, Modify and Delete in one session, then closes the window and compares the whole file,
// so a lost, doubled or misplaced line is caught too.
void RecordCommandsTest::closeWritesExactlyTheRecordsShown() {
  TempStartDir dir;
  dir.WriteLog(LogLine(kD1, 1000, "30.00", 1, "100.00", 1, "A") +
               LogLine(kD2, 1300, "25.00", 0, "80.00", 0, "B") +
               LogLine(kD3, 1700, "30.00", 2, "100.00", 1, "C"));
  // One day after the newest record, so the added one goes to the end.
  FixedClock clock(kD3 + kDay);
  {
    // The window has its own block, so it is closed and destroyed before the file is read back.
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;

    // Add a fourth record, typed the way a user types it.
    {
      // Each script has its own block as well, so the one for Add is gone before the one for
      // Modify is set up.
      DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("2100"));
        // The amount is left to the dialog: 4.5 * 20 gives the 90.00 expected in the file.
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("4.5"));
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME), QStringLiteral("20"));
        // Entry 1 of this list is written to the file as 0.
        Control<QComboBox>(&d, CRefuelDlg::IDC_FULL)->setCurrentIndex(1);
        QLineEdit* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
        station->setFocus();
        // A backslash here and a line break in the notes are characters that the file has to
        // escape.
        QTest::keyClicks(station, QStringLiteral("D\\x"));
        auto* notes = Control<QPlainTextEdit>(&d, CRefuelDlg::IDC_NOTES);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("a"));
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, QStringLiteral("b\\c"));
        ClickOk(d);
      });
      dlg.OnOK();
    }
    // Modify the first: a new amount, the volume worked out from it.
    {
      Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
      DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
        // The record's unit price is 100 / 30, taken as 3.33, and 90 / 3.33 = 27.027 is stored as
        // 27.03. With an unrounded price the volume would be 27.00.
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT), QStringLiteral("90"));
        ClickOk(d);
      });
      dlg.OnModify();
    }
    // Delete the second row ("B").
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(1);
    // A kept its date, which no other record shares, so it is still row 0 and B is row 1.
    dlg.OnDelete();
    QVERIFY(boxes.texts.empty());

    // The list shows the station as typed, with one backslash; doubling it is left to the file.
    QCOMPARE(ListColumn(dlg, 9),
             (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D\\x")}));
    VerifyRowsShowRecords(dlg);
    // Cancel on the main window closes it and still saves the log, unlike Cancel in the record
    // dialog, which drops the input.
    dlg.OnCancel();
  }
  // The modified record kept its date and place; the file holds the rows
  // as shown, texts escaped.
  const std::string expected = LogLine(kD1, 1000, "27.03", 1, "90.00", 1, "A") +
                               LogLine(kD3, 1700, "30.00", 2, "100.00", 1, "C") +
                               LogLine(kD3 + kDay, 2100, "20.00", 1, "90.00", 0, "D\\\\x", "a\\r\\nb\\\\c");
  QCOMPARE(QString::fromStdString(dir.ReadLog()), QString::fromStdString(expected));
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
KELVO_GUI_TEST(RecordCommandsTest)
#include "record_commands_test.moc"
