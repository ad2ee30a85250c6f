// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo on the real main window: Ctrl+Z, Ctrl+Shift+Z and the two
// window-menu entries that name the step. Every command's undo and redo
// gives the log's bytes back exactly, equal dates in their order, also with
// a merge of another program's change between the command and its undo.
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTableView>
#include <functional>
#include <string>

#include "app/fuel_log_dlg.h"
#include "csv/qt/import_preview_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/import_preview_support.h"
#include "support/main_window_support.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Three records of one date between two others: their order is part of the bytes.
const std::string kCrowdedLog = DayLine(0, 1000, "P") + DayLine(1, 1400, "Q1") + DayLine(1, 1410, "Q2") +
                                DayLine(1, 1420, "Q3") + DayLine(2, 1800, "R");
// What another program adds meanwhile: the last record, so its place is known.
const std::string kOutside = DayLine(30, 5000, "Z");

struct Command {
  const char* step;  // as the menu names it
  std::function<void(CFuelLogDlg&, const TempStartDir&)> run;
};

std::vector<Command> Commands() {
  return {
      {"添加",
       [](CFuelLogDlg& dlg, const TempStartDir&) {
         FixedClock clock(kJun11_2006 + kDay);  // one more record of the crowded date
         DialogScript<CRefuelDlg> add([](CRefuelDlg& d) {
           Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("1430"));
           ClickOk(d);
         });
         dlg.OnOK();
       }},
      {"修改",
       [](CFuelLogDlg& dlg, const TempStartDir&) {
         Control<QTableView>(&dlg, IDC_LIST)->selectRow(2);  // Q2 goes after Q3 when modified
         DialogScript<CRefuelDlg> modify([](CRefuelDlg& d) {
           Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("1415"));
           ClickOk(d);
         });
         dlg.OnModify();
       }},
      {"删除",
       [](CFuelLogDlg& dlg, const TempStartDir&) {
         Control<QTableView>(&dlg, IDC_LIST)->selectRow(2);
         QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
         QTRY_COMPARE(dlg.m_records.size(), size_t(4));  // a mnemonic animates the click
       }},
      {"导入",
       [](CFuelLogDlg& dlg, const TempStartDir& dir) {
         const QString csv = QDir(dir.Path()).filePath(QStringLiteral("in.csv"));
         WriteFile(csv.toStdString(),
                   "date;odometer;litres;cost;full;station\n"
                   "2006-06-11 08:00;900;20;140;yes;I1\n"
                   "2006-06-20 08:00;2500;20;140;yes;I2\n");
         ChooserStub chooser(csv);
         DialogScript<CImportPreviewDlg> confirm(
             [](CImportPreviewDlg& d) { QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton); });
         dlg.OnImportCsv();
       }},
  };
}

// The keys as a user presses them in the main window (a record dialog shown
// by a test script leaves another window active).
void Press(CFuelLogDlg& dlg, Qt::KeyboardModifiers modifiers) {
  dlg.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_Z, modifiers);
}
void Undo(CFuelLogDlg& dlg) { Press(dlg, Qt::ControlModifier); }
void Redo(CFuelLogDlg& dlg) { Press(dlg, Qt::ControlModifier | Qt::ShiftModifier); }

}  // namespace

class AppUndoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }

  void undoAndRedoGiveTheLogBackExactly_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("mergeAsAStep");
    for (int i = 0; i < int(Commands().size()); ++i) {
      const QByteArray step = Commands()[i].step;
      QTest::newRow(step + ", a merge while idle between") << i << true;
      QTest::newRow(step + ", a change merged by the undo's save") << i << false;
    }
  }
  void undoAndRedoGiveTheLogBackExactly() {
    QFETCH(int, command);
    QFETCH(bool, mergeAsAStep);
    const Command c = Commands()[size_t(command)];
    const QString step = QString::fromUtf8(c.step);
    TempStartDir dir;
    dir.WriteLog(kCrowdedLog);
    CFuelLogDlg dlg;
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    MessageBoxRecorder boxes;
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销"));
    QVERIFY(!dlg.UndoAction()->isEnabled());
    QVERIFY(!dlg.RedoAction()->isEnabled());

    c.run(dlg, dir);
    const std::string afterCommand = dir.ReadLog();
    QVERIFY(afterCommand != kCrowdedLog);
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销") + step);

    if (mergeAsAStep) {
      WriteOutside(dir, afterCommand + kOutside);
      QTRY_COMPARE_WITH_TIMEOUT(dlg.UndoAction()->text(), QStringLiteral("撤销合并"), 5000);
      Undo(dlg);
      QTRY_COMPARE(dir.ReadLog(), afterCommand);
      QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销") + step);
      QCOMPARE(dlg.RedoAction()->text(), QStringLiteral("重做合并"));
      Undo(dlg);
      QTRY_COMPARE(dir.ReadLog(), kCrowdedLog);
      QVERIFY(!dlg.UndoAction()->isEnabled());
      QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销"));
      QCOMPARE(dlg.RedoAction()->text(), QStringLiteral("重做") + step);
      Redo(dlg);
      QTRY_COMPARE(dir.ReadLog(), afterCommand);
      Redo(dlg);
      QTRY_COMPARE(dir.ReadLog(), afterCommand + kOutside);
      QVERIFY(!dlg.RedoAction()->isEnabled());
      QCOMPARE(dlg.RedoAction()->text(), QStringLiteral("重做"));
    } else {
      // The undo comes before the window sees the change: its save merges it.
      WriteOutside(dir, afterCommand + kOutside);
      dlg.UndoAction()->trigger();
      QCOMPARE(dir.ReadLog(), kCrowdedLog + kOutside);
      dlg.RedoAction()->trigger();
      QCOMPARE(dir.ReadLog(), afterCommand + kOutside);
    }
    QCOMPARE(qsizetype(dlg.m_records.size()), Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount());
  }

  void theWindowMenuNamesTheSteps() {
    TempStartDir dir;
    dir.WriteLog(kCrowdedLog);
    CFuelLogDlg dlg;
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    MessageBoxRecorder boxes;
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    dlg.OnDelete();
    QStringList texts;
    for (QAction* a : Control<QMenu>(&dlg, "systemMenu")->actions())
      if (!a->isSeparator()) texts << a->text();
    QVERIFY2(texts.contains(QStringLiteral("撤销删除")) && texts.contains(QStringLiteral("重做")),
             qPrintable(texts.join(u'|')));
    // Chosen from the menu as a user does.
    QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(Control<QMenu>(&dlg, "systemMenu")->isVisible());
    Control<QMenu>(&dlg, "systemMenu")->setActiveAction(dlg.UndoAction());
    QTest::keyClick(Control<QMenu>(&dlg, "systemMenu"), Qt::Key_Return);
    QTRY_COMPARE(dir.ReadLog(), kCrowdedLog);
  }

  // Undo names its records: a record deleted elsewhere meanwhile is not
  // there to take back, and the rest is undone.
  void aStepWhoseRecordsAreGoneUndoesTheRestAndSaysSo() {
    TempStartDir dir;
    dir.WriteLog(kCrowdedLog);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    auto add = [&](long day, const char* odometer) {
      FixedClock clock(kJun11_2006 + day * kDay);
      DialogScript<CRefuelDlg> script([odometer](CRefuelDlg& d) {
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QString::fromLatin1(odometer));
        ClickOk(d);
      });
      dlg.OnOK();
    };
    add(10, "3000");
    const std::string withX = dir.ReadLog();
    add(11, "3500");
    const std::string lineY = dir.ReadLog().substr(withX.size());
    // Another program deletes X; the undo of Add Y comes before the window
    // sees it, and its save merges the deletion.
    WriteOutside(dir, kCrowdedLog + lineY);
    dlg.UndoAction()->trigger();
    QCOMPARE(dir.ReadLog(), kCrowdedLog);
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销添加"));
    boxes.Clear();
    dlg.UndoAction()->trigger();  // Add X: X is gone
    QCOMPARE(Texts(boxes).size(), 1);
    QVERIFY2(Texts(boxes)[0].contains(QStringLiteral("只撤销了其余的部分")), qPrintable(Texts(boxes)[0]));
    QCOMPARE(dir.ReadLog(), kCrowdedLog);
    QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount(), 5);
  }
};

KELVO_GUI_TEST(AppUndoTest)
#include "app_undo_test.moc"
