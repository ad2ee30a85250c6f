// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record entry dialog driven as a user drives it: typing, input-method
// commits for Chinese, OK and Cancel, with message boxes answered by a
// recorder.
#include <QtTest>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <limits>
#include <string>
#include <vector>

#include "entry/qt/no_scroll_line_edit.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/moments.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

constexpr Time32 kNow = kJun11_2006;  // the clock stands still at it

QDateEdit* DateOf(CRefuelDlg& dlg) { return Control<QDateEdit>(&dlg, CRefuelDlg::IDC_DATE); }

// Puts a text in without raising the field's change notification.
void Put(QLineEdit* edit, const QString& text) {
  const QSignalBlocker quiet(edit);
  edit->setText(text);
}

// The record the dialog is given to modify, unless a test says otherwise.
RefuelRecord Stored() {
  return MakeRecord({.date = kNow,
                     .odometer = 5000,
                     .volume = 30.0,
                     .fuelType = 2,
                     .amount = 100.0,
                     .full = 0,
                     .station = CP("中石化"),
                     .notes = "n"});
}

}  // namespace

class EntryDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }
  void cleanup() { g_stationNames.clear(); }

  void addOpensWithTheDefaults();
  void eachCaptionLabelsItsInput();
  void modifyShowsTheRecordAndStoresItUnchanged();
  void loadingNeverStartsTheArithmetic();
  void outOfRangeRecordLoadsSilentlyAndIsRefusedUntilCorrected();
  void validation_data();
  void validation();
  void failureFocusesTheFieldAndSelectsItsText();
  void arithmetic_data();
  void arithmetic();
  void minusZeroVolumeStopsOkAtTheVolume();
  void everyWriteNotifiesEvenWithTheSameText();
  void notesTemplate_data();
  void notesTemplate();
  void enterInTheNotesInsertsALineBreak();
  void stationListAndTheModifiedRecordsOwnText();
  void stationTrimmedAndTooLongRefused();
  void stationTypingStopsAtTheVisibleWidth();
  void chineseTypedThroughTheInputMethod();
  void textsBeyondGbkAndUndecodableBytesComeBackUnchanged();
  void datePickerEditsTheDateAndCarriesTheTimeOfDay();
  void timeOfDayInADaylightSavingGapMovesOn();
  void datePickerOffersOnly32BitDates();
  void calendarDropsDownAtTheRightEdge();
  void datePickerIsOneTabStopWithKeysForItsFields();
  void cancelEndsWithoutReadingTheFields();
};

void EntryDialogTest::addOpensWithTheDefaults() {
  FixedClock clock(kNow);
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QCOMPARE(DateOf(d)->date(), QDate(2006, 6, 11));
    QCOMPARE(DateOf(d)->text(), U("2006年6月11日"));
    for (int id : {CRefuelDlg::IDC_ODOMETER, CRefuelDlg::IDC_UNIT_PRICE, CRefuelDlg::IDC_VOLUME,
                   CRefuelDlg::IDC_AMOUNT}) {
      QCOMPARE(Control<QLineEdit>(&d, id)->text(), QStringLiteral("0"));
    }
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FUEL_TYPE)->currentText(), U("93#无铅汽油"));
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FUEL_TYPE)->count(), 3);
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FULL)->currentText(), U("是"));
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->currentText(), QString());
    QCOMPARE(NotesOf(d)->toPlainText(), QString());
    QCOMPARE(d.focusWidget(), Control<QWidget>(&d, CRefuelDlg::IDC_DATE));
    QCOMPARE(d.windowTitle(), U("加油记录"));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  QVERIFY(boxes.texts.empty());
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_date, kNow);  // the time of day at which the dialog was made
  QCOMPARE(r.m_full, 1);
  QCOMPARE(r.m_fuelType, 1);
  QCOMPARE(r.m_odometer, 0u);
  QCOMPARE(r.m_amount, 0.0);
  QCOMPARE(r.m_volume, 0.0);
  QVERIFY(r.m_station.empty());
  QVERIFY(r.m_notes.empty());
}

void EntryDialogTest::modifyShowsTheRecordAndStoresItUnchanged() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  const RefuelRecord stored = Stored();
  dlg.RecordToFields(stored);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE)->text(), QStringLiteral("3.33"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("30"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("100"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER)->text(), QStringLiteral("5000"));
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FUEL_TYPE)->currentText(), U("97#无铅汽油"));
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FULL)->currentText(), U("否"));
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->currentText(), U("中石化"));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QVERIFY(r == stored);
  QVERIFY(boxes.texts.empty());
}

void EntryDialogTest::loadingNeverStartsTheArithmetic() {
  CRefuelDlg dlg;
  dlg.RecordToFields(Stored());  // 3.33 x 30 would give 99.90
  QSignalSpy noVolume(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_VOLUME), &QLineEdit::textChanged);
  dlg.OnInitDialog();
  QCOMPARE(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("100"));
  QCOMPARE(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("30"));
  QCOMPARE(noVolume.count(), 1);  // the load itself, nothing after it
  QVERIFY(!dlg.m_bCalculating);
  // A failed or successful save exchange does not start it either.
  QVERIFY(dlg.UpdateData(true));
  QCOMPARE(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("100"));
}

void EntryDialogTest::outOfRangeRecordLoadsSilentlyAndIsRefusedUntilCorrected() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  RefuelRecord stored = Stored();
  stored.m_volume = 10.0;
  stored.m_amount = 600.0;
  stored.m_fuelType = 7;
  dlg.RecordToFields(stored);
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    QVERIFY(boxes.texts.empty());
    QCOMPARE(Control<QComboBox>(&d, CRefuelDlg::IDC_FUEL_TYPE)->currentIndex(), -1);
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE)->text(), QStringLiteral("60"));
    ClickOk(d);
    QVERIFY(d.isVisible());
    QCOMPARE(boxes.texts, std::vector<std::string>{"“请填入一个在0和500之间的数字。”"});
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT), QStringLiteral("450"));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  QCOMPARE(boxes.texts.size(), size_t(1));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_amount, 450.0);
  QCOMPARE(r.m_fuelType, -1);  // no grade picked
}

void EntryDialogTest::validation_data() {
  // Texts are put into the fields directly (the odometer's keyboard filter
  // would stop some of them); every field not named keeps a valid value.
  QTest::addColumn<QString>("odometer");
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("volume");
  QTest::addColumn<QString>("unitPrice");
  QTest::addColumn<QString>("message");  // empty: accepted
  QTest::addColumn<int>("failingField");
  const QString kNone;
  const QString notANumber = U("请键入一个数。");
  QTest::newRow("empty odometer") << ""
                                  << "10"
                                  << "5"
                                  << "2" << U("“请填入一个正整数。”") << int(CRefuelDlg::IDC_ODOMETER);
  QTest::newRow("odometer 1000000 passes") << "1000000"
                                           << "10"
                                           << "5"
                                           << "2" << kNone << 0;
  QTest::newRow("odometer 1000001") << "1000001"
                                    << "10"
                                    << "5"
                                    << "2" << U("“请填入一个在0和1000000之间的整数。”")
                                    << int(CRefuelDlg::IDC_ODOMETER);
  QTest::newRow("odometer 12abc") << "12abc"
                                  << "10"
                                  << "5"
                                  << "2" << U("“请填入一个正整数。”") << int(CRefuelDlg::IDC_ODOMETER);
  QTest::newRow("odometer and amount both bad: odometer only")
      << ""
      << "x"
      << "5"
      << "2" << U("“请填入一个正整数。”") << int(CRefuelDlg::IDC_ODOMETER);
  QTest::newRow("amount before volume and unit price") << "1"
                                                       << "x"
                                                       << "x"
                                                       << "x" << notANumber << int(CRefuelDlg::IDC_AMOUNT);
  QTest::newRow("volume 12abc") << "1"
                                << "10"
                                << "12abc"
                                << "2" << notANumber << int(CRefuelDlg::IDC_VOLUME);
  QTest::newRow("volume blanks around pass") << "1"
                                             << "10"
                                             << " 12 "
                                             << "2" << kNone << 0;
  QTest::newRow("volume -0") << "1"
                             << "10"
                             << "-0"
                             << "2" << notANumber << int(CRefuelDlg::IDC_VOLUME);
  QTest::newRow("unit price .0") << "1"
                                 << "10"
                                 << "5"
                                 << ".0" << notANumber << int(CRefuelDlg::IDC_UNIT_PRICE);
  QTest::newRow("volume 1e2 passes at the bound") << "1"
                                                  << "10"
                                                  << "1e2"
                                                  << "2" << kNone << 0;
  QTest::newRow("volume above 100") << "1"
                                    << "10"
                                    << "100.01"
                                    << "2" << U("“请填入一个在0和100之间的数字。”")
                                    << int(CRefuelDlg::IDC_VOLUME);
  QTest::newRow("unit price above 100")
      << "1"
      << "10"
      << "5"
      << "101" << U("“请填入一个在0和100之间的数字。”") << int(CRefuelDlg::IDC_UNIT_PRICE);
  QTest::newRow("amount 500 passes") << "1"
                                     << "500"
                                     << "5"
                                     << "2" << kNone << 0;
  QTest::newRow("amount above 500") << "1"
                                    << "1e3"
                                    << "5"
                                    << "2" << U("“请填入一个在0和500之间的数字。”")
                                    << int(CRefuelDlg::IDC_AMOUNT);
  QTest::newRow("negative amount") << "1"
                                   << "-1"
                                   << "5"
                                   << "2" << U("“请填入一个在0和500之间的数字。”")
                                   << int(CRefuelDlg::IDC_AMOUNT);
  QTest::newRow("empty amount") << "1"
                                << ""
                                << "5"
                                << "2" << notANumber << int(CRefuelDlg::IDC_AMOUNT);
}

void EntryDialogTest::validation() {
  QFETCH(QString, odometer);
  QFETCH(QString, amount);
  QFETCH(QString, volume);
  QFETCH(QString, unitPrice);
  QFETCH(QString, message);
  QFETCH(int, failingField);

  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    Put(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), odometer);
    Put(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT), amount);
    Put(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME), volume);
    Put(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE), unitPrice);
    ClickOk(d);
    if (!message.isEmpty()) {
      QVERIFY(d.isVisible());
      QCOMPARE(d.focusWidget(), Control<QWidget>(&d, failingField));
    }
  });
  const int result = dlg.DoModal();
  if (message.isEmpty()) {
    QCOMPARE(result, int(IDOK));
    QVERIFY(boxes.texts.empty());
  } else {
    QCOMPARE(result, int(IDCANCEL));
    QCOMPARE(boxes.texts, std::vector<std::string>{message.toStdString()});
    QCOMPARE(boxes.flags, std::vector<unsigned>{MB_OK | MB_ICONEXCLAMATION});
  }
}

void EntryDialogTest::failureFocusesTheFieldAndSelectsItsText() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QLineEdit* volume = Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME);
    Put(volume, QStringLiteral("12abc"));
    Control<QWidget>(&d, CRefuelDlg::IDC_NOTES)->setFocus();
    ClickOk(d);
    QCOMPARE(d.focusWidget(), volume);
    QCOMPARE(volume->selectedText(), QStringLiteral("12abc"));
    // A non-edit control takes the focus without a selection: the station.
    Put(volume, QStringLiteral("5"));
    Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->setEditText(QString(128, QChar(0x4E2D)));  // 256 bytes
    ClickOk(d);
    QComboBox* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION);
    QVERIFY(d.focusWidget() == station || d.focusWidget() == station->lineEdit());
  });
  dlg.DoModal();
  QCOMPARE(boxes.texts, (std::vector<std::string>{"请键入一个数。", "“请填入不多于255个的字符。”"}));
}

void EntryDialogTest::arithmetic_data() {
  // Each step types into one field (replacing its text); then the fields are
  // compared. Typing fires the change handler at every keystroke.
  QTest::addColumn<QStringList>("steps");  // "field=text", field one of p v a
  QTest::addColumn<QString>("unitPrice");
  QTest::addColumn<QString>("volume");
  QTest::addColumn<QString>("amount");
  QTest::newRow("3.33 x 30") << QStringList{QStringLiteral("p=3.33"), QStringLiteral("v=30")} << "3.33"
                             << "30"
                             << "99.90";
  QTest::newRow("0.25 x 4.5 rounds half up")
      << QStringList{QStringLiteral("v=0.25"), QStringLiteral("p=4.5")} << "4.5"
      << "0.25"
      << "1.13";
  QTest::newRow("100 / 3.33") << QStringList{QStringLiteral("p=3.33"), QStringLiteral("a=100")} << "3.33"
                              << "30.03"
                              << "100";
  QTest::newRow("unit price 0 gives volume 0")
      << QStringList{QStringLiteral("p=0"), QStringLiteral("a=50")} << "0"
      << "0.00"
      << "50";
  QTest::newRow("amount typed first is lost")
      << QStringList{QStringLiteral("p=0"), QStringLiteral("a=50"), QStringLiteral("p=2")} << "2"
      << "0.00"
      << "0.00";
  QTest::newRow("volume 600 counts as 0")
      << QStringList{QStringLiteral("p=3.33"), QStringLiteral("v=600")} << "3.33"
      << "600"
      << "0.00";
  QTest::newRow("12abc counts as 12") << QStringList{QStringLiteral("p=2"), QStringLiteral("v=12abc")} << "2"
                                      << "12abc"
                                      << "24.00";
  QTest::newRow("8 x 70") << QStringList{QStringLiteral("p=8"), QStringLiteral("v=70")} << "8"
                          << "70"
                          << "560.00";
  QTest::newRow("unit price above 500 counts as 0")
      << QStringList{QStringLiteral("v=10"), QStringLiteral("p=501")} << "501"
      << "10"
      << "0.00";
  QTest::newRow("volume -0 gives 0.00, never -0.00")
      << QStringList{QStringLiteral("p=3.33"), QStringLiteral("v=-0")} << "3.33"
      << "-0"
      << "0.00";
  QTest::newRow("amount -0 gives 0.00, never -0.00")
      << QStringList{QStringLiteral("p=3.33"), QStringLiteral("a=-0")} << "3.33"
      << "0.00"
      << "-0";
}

void EntryDialogTest::arithmetic() {
  QFETCH(QStringList, steps);
  QFETCH(QString, unitPrice);
  QFETCH(QString, volume);
  QFETCH(QString, amount);
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    for (const QString& step : steps) {
      const int id = step[0] == QLatin1Char('p')   ? CRefuelDlg::IDC_UNIT_PRICE
                     : step[0] == QLatin1Char('v') ? CRefuelDlg::IDC_VOLUME
                                                   : CRefuelDlg::IDC_AMOUNT;
      Type(Control<QLineEdit>(&d, id), step.mid(2));
    }
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE)->text(), unitPrice);
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME)->text(), volume);
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT)->text(), amount);
    QVERIFY(!d.m_bCalculating);
  });
  dlg.DoModal();
}

// The amount worked out from "-0" is 0.00, which passes; OK then stops at
// the volume that holds the "-0".
void EntryDialogTest::minusZeroVolumeStopsOkAtTheVolume() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("3.33"));
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_VOLUME), QStringLiteral("-0"));
    QCOMPARE(Control<QLineEdit>(&d, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("0.00"));
    ClickOk(d);
    QVERIFY(d.isVisible());
    QCOMPARE(d.focusWidget(), Control<QWidget>(&d, CRefuelDlg::IDC_VOLUME));
  });
  QCOMPARE(dlg.DoModal(), int(IDCANCEL));
  QCOMPARE(boxes.texts, std::vector<std::string>{"请键入一个数。"});
}

void EntryDialogTest::everyWriteNotifiesEvenWithTheSameText() {
  // The amount handler runs on the program's own writes, the same text
  // included: with the unit price 2, writing 10.00 into the amount twice
  // must set the volume both times.
  CRefuelDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QLineEdit* volume = Control<QLineEdit>(&dlg, CRefuelDlg::IDC_VOLUME);
  Put(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("2"));
  dlg.SetEditValue(CRefuelDlg::IDC_AMOUNT, 10.0);
  QCOMPARE(volume->text(), QStringLiteral("5.00"));
  Put(volume, QStringLiteral("x"));
  dlg.SetEditValue(CRefuelDlg::IDC_AMOUNT, 10.0);  // text stays "10.00"
  QCOMPARE(volume->text(), QStringLiteral("5.00"));

  // The 8 x 70 case then fails on OK with the amount's range.
  MessageBoxRecorder boxes;
  Type(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("8"));
  Type(volume, QStringLiteral("70"));
  QCOMPARE(Control<QLineEdit>(&dlg, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("560.00"));
  ClickOk(dlg);
  QVERIFY(dlg.isVisible());
  QCOMPARE(boxes.texts, std::vector<std::string>{"“请填入一个在0和500之间的数字。”"});
  QCOMPARE(dlg.focusWidget(), Control<QLineEdit>(&dlg, CRefuelDlg::IDC_AMOUNT));
}

void EntryDialogTest::notesTemplate_data() {
  // What is done to the notes of a record stored with empty notes.
  QTest::addColumn<QString>("append");  // typed at the end; "\n" is Enter
  QTest::addColumn<QString>("stored");  // UTF-8, CR LF line breaks
  QTest::newRow("untouched") << ""
                             << "";
  QTest::newRow("followed by blank lines") << "\n\n  \n"
                                           << "";
  QTest::newRow("any other change") << "x"
                                    << "路况：\r\n空调使用：x";
  QTest::newRow("a third line, trimmed") << "\nabc \n"
                                         << "路况：\r\n空调使用：\r\nabc";
}

void EntryDialogTest::notesTemplate() {
  QFETCH(QString, append);
  QFETCH(QString, stored);
  CRefuelDlg dlg;
  RefuelRecord record = Stored();
  record.m_notes.clear();
  dlg.RecordToFields(record);
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    QPlainTextEdit* notes = NotesOf(d);
    QCOMPARE(notes->toPlainText(), U("路况：\n空调使用："));
    QCOMPARE(notes->document()->blockCount(), 2);
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    for (const QChar c : append) {
      if (c == QLatin1Char('\n')) {
        QTest::keyClick(notes, Qt::Key_Return);
      } else {
        QTest::keyClicks(notes, QString(c));
      }
    }
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(CodePageToUtf8(r.m_notes), stored.toStdString());
}

void EntryDialogTest::enterInTheNotesInsertsALineBreak() {
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QPlainTextEdit* notes = NotesOf(d);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("a"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("b"));
    QVERIFY(d.isVisible());  // Enter did not press OK
    QCOMPARE(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(notes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Enter in the station field presses the default button.
    QLineEdit* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
    station->setFocus();
    QTest::keyClicks(station, QStringLiteral("S"));
    QTest::keyClick(station, Qt::Key_Return);
    QVERIFY(!d.isVisible());
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_notes, std::string("a\r\nb"));
  QCOMPARE(r.m_station, std::string("S"));
  QCOMPARE(Control<QComboBox>(&dlg, CRefuelDlg::IDC_STATION)->count(), 0);  // Enter adds no list item
}

void EntryDialogTest::stationListAndTheModifiedRecordsOwnText() {
  CRecordArray records(3, Stored());
  records[0].m_station = CP("西站");
  records[1].m_station = CP("东站");
  records[2].m_station = CP("西站");
  CRefuelDlg dlg;
  CRefuelDlg::MergeStationNames(records);
  RefuelRecord modified = records[2];
  modified.m_station = CP("西");  // a prefix of an item: still shown as its own text
  dlg.RecordToFields(modified);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QComboBox* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION);
    QCOMPARE(station->count(), 2);
    QCOMPARE(station->itemText(0), U("东站"));
    QCOMPARE(station->itemText(1), U("西站"));
    QCOMPARE(station->currentIndex(), -1);
    QCOMPARE(station->currentText(), U("西"));
    // Picking an item from the list.
    station->setCurrentIndex(0);
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_station, CP("东站"));

  // An empty log gives an empty list.
  g_stationNames.clear();
  CRefuelDlg empty;
  CRefuelDlg::MergeStationNames(CRecordArray{});
  empty.OnInitDialog();
  QCOMPARE(Control<QComboBox>(&empty, CRefuelDlg::IDC_STATION)->count(), 0);
}

void EntryDialogTest::stationTrimmedAndTooLongRefused() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QLineEdit* edit = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("  Shell "));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_station, std::string("Shell"));

  // 255 bytes pass; 256 bytes (128 double-byte characters) are refused.
  for (const auto& [text, ok] : {std::pair{QString(255, QLatin1Char('a')), true},
                                 std::pair{QString(127, QChar(0x4E2D)) + QLatin1Char('a'), true},
                                 std::pair{QString(128, QChar(0x4E2D)), false}}) {
    boxes.texts.clear();
    CRefuelDlg d;
    d.OnInitDialog();
    Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->setEditText(text);
    QCOMPARE(d.UpdateData(true), ok);
    if (!ok) QCOMPARE(boxes.texts, std::vector<std::string>{"“请填入不多于255个的字符。”"});
  }
}

void EntryDialogTest::stationTypingStopsAtTheVisibleWidth() {
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    auto* edit = qobject_cast<NoScrollLineEdit*>(Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit());
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, QString(200, QLatin1Char('W')));
    const QString full = edit->text();
    QVERIFY(full.size() > 3);
    QVERIFY(full.size() < 200);
    QVERIFY(edit->TextWidth(full) <= edit->VisibleTextWidth());
    QVERIFY(edit->TextWidth(full + QLatin1Char('W')) > edit->VisibleTextWidth());
    // Chinese committed through the input method stops the same way.
    CommitText(edit, QString::fromUtf8("中"));
    QCOMPARE(edit->text(), full);
    // Deleting still works, and typing fills the room again.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), full.left(full.size() - 1));
    QTest::keyClicks(edit, QStringLiteral("WW"));
    QCOMPARE(edit->text(), full);
    // A text the program puts in is shown whole.
    Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->setEditText(QString(300, QLatin1Char('W')));
    QCOMPARE(edit->text().size(), 300);
  });
  dlg.DoModal();
}

void EntryDialogTest::chineseTypedThroughTheInputMethod() {
  CRefuelDlg dlg;
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QLineEdit* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
    station->setFocus();
    CommitText(station, U("中石化"));
    QPlainTextEdit* notes = NotesOf(d);
    notes->setFocus();
    CommitText(notes, U("路况：拥堵"));
    QTest::keyClick(notes, Qt::Key_Return);
    CommitText(notes, U("空调使用：开"));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_station, CP("中石化"));
  QCOMPARE(r.m_notes, CP("路况：拥堵") + "\r\n" + CP("空调使用：开"));
}

void EntryDialogTest::textsBeyondGbkAndUndecodableBytesComeBackUnchanged() {
  // An emoji typed into the station is stored as four GB18030 bytes.
  {
    CRefuelDlg dlg;
    DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
      QLineEdit* station = Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->lineEdit();
      station->setFocus();
      CommitText(station, U("加油😀"));
      ClickOk(d);
    });
    QCOMPARE(dlg.DoModal(), int(IDOK));
    RefuelRecord r;
    dlg.FieldsToRecord(r);
    QCOMPARE(r.m_station, CP("加油😀"));
    QCOMPARE(r.m_station.size(), size_t(8));

    CRefuelDlg again;
    again.RecordToFields(r);
    again.OnInitDialog();
    QCOMPARE(Control<QComboBox>(&again, CRefuelDlg::IDC_STATION)->currentText(), U("加油😀"));
  }
  // Bytes that do not decode survive a dialog in which they were not edited,
  // lone line breaks in the notes included.
  const std::string badStation =
      "A\x81\x20"
      "B";
  const std::string oddNotes = "x\ny\rz\r\n\xFF";
  CRecordArray records(1, Stored());
  records[0].m_station = badStation;
  CRefuelDlg dlg;
  CRefuelDlg::MergeStationNames(records);
  RefuelRecord record = Stored();
  record.m_station = badStation;
  record.m_notes = oddNotes;
  dlg.RecordToFields(record);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) { ClickOk(d); });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_station, badStation);
  QCOMPARE(r.m_notes, oddNotes);

  // Picking such a station from the list gives its bytes too.
  CRefuelDlg pick;
  CRefuelDlg::MergeStationNames(records);
  DialogScript<CRefuelDlg> pickIt([](CRefuelDlg& d) {
    Control<QComboBox>(&d, CRefuelDlg::IDC_STATION)->setCurrentIndex(0);
    ClickOk(d);
  });
  QCOMPARE(pick.DoModal(), int(IDOK));
  pick.FieldsToRecord(r);
  QCOMPARE(r.m_station, badStation);
}

void EntryDialogTest::datePickerEditsTheDateAndCarriesTheTimeOfDay() {
  CRefuelDlg dlg;
  RefuelRecord record = Stored();  // 12:26:40 local
  dlg.RecordToFields(record);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    QDateEdit* date = DateOf(d);
    QCOMPARE(date->text(), U("2006年6月11日"));
    QVERIFY(date->calendarPopup());
    date->setFocus();
    date->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(date, Qt::Key_Up);  // one day on
    QCOMPARE(date->date(), QDate(2006, 6, 12));
    ClickOk(d);
  });
  QCOMPARE(dlg.DoModal(), int(IDOK));
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_date, kNow + 86400);
}

void EntryDialogTest::timeOfDayInADaylightSavingGapMovesOn() {
  // Shanghai skipped 02:00-03:00 on 1986-05-04: 02:30 the day before, moved
  // one day on, becomes 03:30 daylight time, never an invalid or zero date.
  CRefuelDlg dlg;
  RefuelRecord record = Stored();
  record.m_date = 515442600;  // 1986-05-03 02:30 CST
  dlg.RecordToFields(record);
  dlg.OnInitDialog();
  QDateEdit* date = DateOf(dlg);
  QCOMPARE(date->date(), QDate(1986, 5, 3));
  date->setDate(QDate(1986, 5, 4));
  QVERIFY(dlg.UpdateData(true));
  QCOMPARE(dlg.m_tmDate, Time32(515529000));
}

void EntryDialogTest::datePickerOffersOnly32BitDates() {
  FixedClock clock(kNow);
  CRefuelDlg dlg;
  dlg.OnInitDialog();
  QDateEdit* date = DateOf(dlg);
  QCOMPARE(date->maximumDate(), QDate(2038, 1, 19));
  QCOMPARE(date->minimumDate(), QDateTime::fromSecsSinceEpoch(std::numeric_limits<Time32>::min()).date());
  // The last day with a time of day past 03:14:07 UTC is held at the end.
  date->setDate(QDate(2038, 1, 19));
  QVERIFY(dlg.UpdateData(true));
  QCOMPARE(dlg.m_tmDate, std::numeric_limits<Time32>::max());
  // A date before 1970 is a negative value.
  date->setDate(QDate(1969, 12, 31));
  QVERIFY(dlg.UpdateData(true));
  QCOMPARE(qint64(dlg.m_tmDate), QDateTime(QDate(1969, 12, 31), QTime(12, 26, 40)).toSecsSinceEpoch());
  QVERIFY(dlg.m_tmDate < 0);
}

void EntryDialogTest::calendarDropsDownAtTheRightEdge() {
  CRefuelDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QDateEdit* date = DateOf(dlg);
  QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 4, date->height() / 2));
  QWidget* popup = date->calendarWidget()->window();
  QTRY_VERIFY(popup->isVisible());
  const int pickerRight = date->mapToGlobal(QPoint(date->width(), 0)).x();
  QCOMPARE(popup->geometry().x() + popup->width(), pickerRight);
  popup->hide();
}

// Tab leaves the picker at once; Left and Right choose the field, digits edit
// that field only, Up and Down change it; F4 and Alt+Down drop the calendar.
void EntryDialogTest::datePickerIsOneTabStopWithKeysForItsFields() {
  CRefuelDlg dlg;
  dlg.RecordToFields(Stored());  // 2006-06-11
  dlg.OnInitDialog();
  dlg.show();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QDateEdit* date = DateOf(dlg);
  QCOMPARE(QApplication::focusWidget(), date);
  QTest::keyClick(date, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&dlg, CRefuelDlg::IDC_ODOMETER));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), date);
  QTest::keyClick(date, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&dlg, IDCANCEL));  // the last stop, backwards

  date->setFocus(Qt::TabFocusReason);
  QCOMPARE(date->currentSection(), QDateTimeEdit::YearSection);
  QTest::keyClicks(date, QStringLiteral("2012"));
  QCOMPARE(date->date(), QDate(2012, 6, 11));
  QCOMPARE(date->currentSection(), QDateTimeEdit::YearSection);  // digits never run on
  QTest::keyClick(date, Qt::Key_Right);
  QCOMPARE(date->currentSection(), QDateTimeEdit::MonthSection);
  QTest::keyClicks(date, QStringLiteral("12345"));  // 1, 12, 3, 4, 5: the month only
  QCOMPARE(date->date(), QDate(2012, 5, 11));
  QTest::keyClick(date, Qt::Key_Right);
  QTest::keyClicks(date, QStringLiteral("31"));
  QCOMPARE(date->date(), QDate(2012, 5, 31));
  QTest::keyClick(date, Qt::Key_Down);
  QCOMPARE(date->date(), QDate(2012, 5, 30));
  QTest::keyClick(date, Qt::Key_Right);  // past the day: back to the year
  QCOMPARE(date->currentSection(), QDateTimeEdit::YearSection);
  QTest::keyClick(date, Qt::Key_Left);
  QTest::keyClick(date, Qt::Key_Left);
  QCOMPARE(date->currentSection(), QDateTimeEdit::MonthSection);
  QTest::keyClick(date, Qt::Key_Up);
  QCOMPARE(date->date(), QDate(2012, 6, 30));
  QTest::keyClicks(date, QStringLiteral("x/-"));  // other typing changes nothing
  QTest::keyClick(date, Qt::Key_Backspace);
  QCOMPARE(date->date(), QDate(2012, 6, 30));
  QCOMPARE(date->text(), U("2012年6月30日"));

  QWidget* popup = date->calendarWidget()->window();
  for (const auto& [key, modifier] :
       {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
    QTest::keyClick(date, key, modifier);
    QTRY_VERIFY(popup->isVisible());
    popup->hide();
    QCOMPARE(date->date(), QDate(2012, 6, 30));
  }
}

void EntryDialogTest::cancelEndsWithoutReadingTheFields() {
  MessageBoxRecorder boxes;
  CRefuelDlg dlg;
  dlg.RecordToFields(Stored());
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Put(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QString());  // invalid, but never read
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  QCOMPARE(dlg.DoModal(), int(IDCANCEL));
  QVERIFY(boxes.texts.empty());
  QCOMPARE(dlg.m_uOdometer, 5000u);
}

// Screen readers name each input by the caption beside it; the unit labels
// (公里, 元, 升) label nothing.
void EntryDialogTest::eachCaptionLabelsItsInput() {
  CRefuelDlg dlg;
  const QHash<QString, int> expected = {
      {U("日期："), CRefuelDlg::IDC_DATE},         {U("里程表读数："), CRefuelDlg::IDC_ODOMETER},
      {U("燃油类型："), CRefuelDlg::IDC_FUEL_TYPE}, {U("单价："), CRefuelDlg::IDC_UNIT_PRICE},
      {U("加油量："), CRefuelDlg::IDC_VOLUME},      {U("金额："), CRefuelDlg::IDC_AMOUNT},
      {U("是否加满："), CRefuelDlg::IDC_FULL},      {U("加油站："), CRefuelDlg::IDC_STATION},
      {U("备注："), CRefuelDlg::IDC_NOTES}};
  int captions = 0;
  for (const QLabel* label : dlg.findChildren<QLabel*>()) {
    if (!expected.contains(label->text())) {
      QCOMPARE(label->buddy(), nullptr);
      continue;
    }
    ++captions;
    QCOMPARE(label->buddy(), Control<QWidget>(&dlg, expected.value(label->text())));
  }
  QCOMPARE(captions, expected.size());
}

KELVO_GUI_TEST(EntryDialogTest)
#include "entry_dialog_test.moc"

