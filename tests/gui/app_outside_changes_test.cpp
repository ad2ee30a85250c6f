// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The log as other programs change it while the window is open: a change is
// merged at once when the window is idle, at the next command or at close
// otherwise, a log emptied or removed loses nothing, one that appears is
// merged, and conflict copies left by sync clients are offered at start.
// The other program is a real child process working on the real file.
#include <signal.h>

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <string>

#include "app/conflict_copy_dlg.h"
#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "log/fuel_log_data.h"
#include "platform/dir_lock.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/program_path.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// The stations of the listed rows, one letter each ("B'" for a changed B).
QString Stations(const CFuelLogDlg& dlg) {
  QString names;
  const QAbstractItemModel* model = Control<QTableView>(&dlg, IDC_LIST)->model();
  for (int r = 0; r < model->rowCount(); ++r) {
    const auto& record = dlg.m_records[size_t(r)];
    names +=
        model->index(r, 9).data().toString() + (record.m_notes.empty() ? QString() : QStringLiteral("'"));
  }
  return names;
}

// Another program at work in the start folder: a shell running command.
void RunOutside(const TempStartDir& dir, const QString& command) {
  QProcess shell;
  shell.setWorkingDirectory(dir.Path());
  shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  QVERIFY(shell.waitForFinished(10000));
  QCOMPARE(shell.exitCode(), 0);
}

const QString kCopyName = QStringLiteral("zav.sync-conflict-20261201-101530-ABCDEFG.dat");

QString LabelNamed(const QWidget& dialog, const char* name) {
  return Control<QLabel>(&dialog, name)->text();
}

QString MergedBox(int added, int removed) {
  return QStringLiteral("添加了%1条记录，删除了%2条记录。").arg(added).arg(removed);
}

}  // namespace

class AppOutsideChangesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }

  // A record added, one deleted and one changed by another program.
  void aChangeIsMergedAtOnceWhileTheWindowIsIdle_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("linked");
    QTest::newRow("renamed over the log") << false << false;
    QTest::newRow("written in place") << true << false;
    QTest::newRow("a linked log's file renamed over in its own folder") << false << true;
  }
  void aChangeIsMergedAtOnceWhileTheWindowIsIdle() {
    QFETCH(bool, inPlace);
    QFETCH(bool, linked);
    TempStartDir dir;
    QTemporaryDir synced;  // the linked log's real folder
    const QString folder = linked ? synced.path() : dir.Path();
    const QString name = linked ? QStringLiteral("car.dat") : QStringLiteral("zav.dat");
    WriteFile(QDir(folder).filePath(name).toStdString(), kLineA + kLineB + kLineC);
    if (linked)
      QVERIFY(QFile::link(QDir(folder).filePath(name), QDir(dir.Path()).filePath(QStringLiteral("zav.dat"))));
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;

    WriteOutside(folder, name, kLineA + kLineBChanged + kLineD, inPlace);
    QTRY_COMPARE_WITH_TIMEOUT(Stations(dlg), QStringLiteral("AB'D"), 5000);
    QCOMPARE(Texts(boxes).size(), 1);
    QVERIFY2(Texts(boxes)[0].contains(MergedBox(2, 2)), qPrintable(Texts(boxes)[0]));
    QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_TOTAL_DISTANCE)->text(), QStringLiteral("1200公里"));
    // Nothing of ours was pending: the other program's file stays as it wrote it.
    QCOMPARE(ReadFile(QDir(folder).filePath(name).toStdString()), kLineA + kLineBChanged + kLineD);
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销合并"));
    // Our next command keeps the merged records, and a linked log stays a link.
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    dlg.OnDelete();
    QCOMPARE(ReadFile(QDir(folder).filePath(name).toStdString()), kLineBChanged + kLineD);
    QCOMPARE(QFileInfo(QDir(dir.Path()).filePath(QStringLiteral("zav.dat"))).isSymLink(), linked);
    // Our own save, seen by the watcher, is no change from outside.
    QTest::qWait(600);
    QCOMPARE(Texts(boxes).size(), 1);
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销删除"));
  }

  void aChangeDuringACommandIsMergedBeforeItAndNothingOfEitherSideIsLost() {
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB + kLineC);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    FixedClock clock(kJun11_2006 + 10 * kDay);

    // The change lands while the record dialog is open, and the watcher sees it.
    AddWithOdometer(dlg, "3000", [&] {
      WriteOutside(dir, kLineA + kLineBChanged + kLineD);
      QTest::qWait(600);
      QCOMPARE(Texts(boxes).size(), 0);  // not while the dialog is open
    });
    QCOMPARE(Stations(dlg).left(4), QStringLiteral("AB'D"));
    QCOMPARE(dlg.m_records.size(), size_t(4));
    QCOMPARE(dlg.m_records.back().m_odometer, 3000u);
    QCOMPARE(Texts(boxes).size(), 1);
    QVERIFY(Texts(boxes)[0].contains(MergedBox(2, 2)));
    // The log holds both sides, and undo takes back our Add first.
    FuelLogData disk;
    disk.LoadLog();
    disk.Recalculate();
    QVERIFY(disk.m_records == dlg.m_records);
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销添加"));
  }

  // Modify holds its record by its log line: the rows may move meanwhile,
  // and a record deleted elsewhere meanwhile comes back as the user's version.
  void aModifiedRecordIsFoundByItsLineAfterAMerge_data() {
    QTest::addColumn<bool>("deleteItself");
    QTest::newRow("the record before it deleted meanwhile") << false;
    QTest::newRow("the record itself deleted meanwhile") << true;
  }
  void aModifiedRecordIsFoundByItsLineAfterAMerge() {
    QFETCH(bool, deleteItself);
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB + kLineC);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(1);  // B
    DialogScript<CRefuelDlg> modify([&](CRefuelDlg& d) {
      WriteOutside(dir, deleteItself ? kLineA + kLineC : kLineB + kLineC);
      Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("1450"));
      ClickOk(d);
    });
    dlg.OnModify();
    const size_t b = deleteItself ? 1 : 0;
    QCOMPARE(dlg.m_records.size(), size_t(deleteItself ? 3 : 2));
    QCOMPARE(dlg.m_records[b].m_odometer, 1450u);
    QCOMPARE(dlg.m_records[b].m_station, std::string("B"));
    QCOMPARE(dlg.m_records.back().m_station, std::string("C"));
    QCOMPARE(Texts(boxes).size(), deleteItself ? 2 : 1);
    if (deleteItself) QVERIFY(Texts(boxes)[1].contains(QStringLiteral("修改后的记录已作为新记录添加")));
  }

  // Delete holds its record by its log line too: one changed elsewhere
  // before the window saw it is not deleted, and the user is told.
  void aDeleteOfARecordChangedElsewhereDeletesNothing() {
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB + kLineC);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(1);  // B
    WriteOutside(dir, kLineA + kLineBChanged + kLineC);
    dlg.OnDelete();
    QCOMPARE(Stations(dlg), QStringLiteral("AB'C"));
    QCOMPARE(Texts(boxes).size(), 2);
    QVERIFY(Texts(boxes)[0].contains(MergedBox(1, 1)));
    QVERIFY(Texts(boxes)[1].contains(QStringLiteral("没有删除任何记录")));
    QCOMPARE(dir.ReadLog(), kLineA + kLineBChanged + kLineC);
  }

  void aChangeSeenJustBeforeCloseIsMergedByTheClose() {
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB);
    std::string expected;
    {
      CFuelLogDlg dlg;
      dlg.OnInitDialog();
      MessageBoxRecorder boxes;
      Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
      dlg.OnDelete();  // A, ours
      QCOMPARE(dir.ReadLog(), kLineB);
      WriteOutside(dir, kLineB + kLineC);  // C, theirs; no event is handled before the close
      dlg.OnCancel();
      QVERIFY(!dlg.isVisible());
      QCOMPARE(Texts(boxes).size(), 0);  // the window is going: no box for the merge
    }
    QCOMPARE(dir.ReadLog(), kLineB + kLineC);
  }

  void aLogEmptiedOrRemovedOutsideLosesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("emptied") << QStringLiteral(": > zav.dat");
    QTest::newRow("removed") << QStringLiteral("rm zav.dat");
  }
  void aLogEmptiedOrRemovedOutsideLosesNothing() {
    QFETCH(QString, command);
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB + kLineC);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    RunOutside(dir, command);
    QTest::qWait(600);
    QCOMPARE(Stations(dlg), QStringLiteral("ABC"));
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    dlg.OnDelete();
    QCOMPARE(Texts(boxes).size(), 0);
    QCOMPARE(dir.ReadLog(), kLineB + kLineC);
  }

  void aLogThatAppearsAfterAStartWithoutOneIsMerged() {
    TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    WriteOutside(dir, kLineA + kLineC);
    QTRY_COMPARE_WITH_TIMEOUT(Stations(dlg), QStringLiteral("AC"), 5000);
    QVERIFY(Texts(boxes)[0].contains(MergedBox(2, 0)));
  }

  // Another computer's copy, left by the sync client beside the log, shown
  // in its preview at start: its records the log lacks are added, nothing is
  // deleted, and the copy is set aside in the backup folder. Declined (by
  // Escape), everything stays as it was and the copy is not offered again at
  // the next start, until it changes.
  void aConflictCopyIsOfferedAtStartAndMergedTwoWays_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("merged") << true;
    QTest::newRow("declined") << false;
  }
  void aConflictCopyIsOfferedAtStartAndMergedTwoWays() {
    QFETCH(bool, accept);
    TempStartDir dir;
    QTemporaryDir state;
    ScopedEnv stateHome("XDG_STATE_HOME", state.path().toStdString());
    dir.WriteLog(kLineA + kLineB);
    const QString copy = QDir(dir.Path()).filePath(kCopyName);
    WriteFile(copy.toStdString(), kLineA + kLineC);  // B deleted there, C added
    MessageBoxRecorder boxes;
    QStringList offered;
    DialogScript<CConflictCopyDlg> script([&](CConflictCopyDlg& d) {
      offered << LabelNamed(d, "file") + QLatin1Char('|') + LabelNamed(d, "summary") + QLatin1Char('|') +
                     Control<QTableView>(&d, "records")->model()->index(0, 0).data().toString();
      QTest::keyClick(&d, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    {
      CFuelLogDlg dlg;
      dlg.OnInitDialog();
      QCOMPARE(offered.size(), 1);
      // The one record the log lacks, listed by its place in the copy.
      QVERIFY2(offered[0].contains(copy) && offered[0].contains(QStringLiteral("其中有2条记录，本日志缺少其中的1条")) &&
                   offered[0].endsWith(QStringLiteral("|2")),
               qPrintable(offered[0]));
      if (!accept) {
        QVERIFY(Texts(boxes).isEmpty());
        QCOMPARE(Stations(dlg), QStringLiteral("AB"));
        QCOMPARE(dir.ReadLog(), kLineA + kLineB);
        QVERIFY(QFile::exists(copy));
      } else {
        QCOMPARE(Stations(dlg), QStringLiteral("ABC"));
        QCOMPARE(dir.ReadLog(), kLineA + kLineB + kLineC);
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(Texts(boxes).size(), 1);
        QVERIFY2(Texts(boxes)[0].contains(state.path()), qPrintable(Texts(boxes)[0]));
        QDirIterator moved(state.path(), {kCopyName}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(moved.hasNext());
        QCOMPARE(ReadFile(moved.next().toStdString()), kLineA + kLineC);
        QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销合并"));
        return;
      }
    }
    // The next start: the declined copy is left alone; once it changes, it is offered again.
    CFuelLogDlg(nullptr).OnInitDialog();
    QCOMPARE(script.runs, 1);
    WriteFile(copy.toStdString(), kLineA + kLineC + kLineD);
    CFuelLogDlg(nullptr).OnInitDialog();
    QCOMPARE(script.runs, 2);
  }

  // A copy the sync client leaves while the window is open is offered once
  // the window is idle, merged by Enter, undone as a merge, and moved away.
  void aConflictCopyAppearingWhileOpenIsOfferedWhenIdle() {
    TempStartDir dir;
    QTemporaryDir state;
    ScopedEnv stateHome("XDG_STATE_HOME", state.path().toStdString());
    dir.WriteLog(kLineA + kLineB);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    DialogScript<CConflictCopyDlg> script([&](CConflictCopyDlg& d) { QTest::keyClick(&d, Qt::Key_Return); });

    WriteOutside(dir.Path(), kCopyName, kLineA + kLineC);
    QTRY_COMPARE_WITH_TIMEOUT(script.runs, 1, 5000);
    QCOMPARE(Stations(dlg), QStringLiteral("ABC"));
    QCOMPARE(dir.ReadLog(), kLineA + kLineB + kLineC);
    QVERIFY(!QFile::exists(QDir(dir.Path()).filePath(kCopyName)));
    QCOMPARE(dlg.UndoAction()->text(), QStringLiteral("撤销合并"));
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Stations(dlg), QStringLiteral("AB"));
    QCOMPARE(dir.ReadLog(), kLineA + kLineB);
    QTest::qWait(500);  // the window's own saves and the move bring no further offer
    QCOMPARE(script.runs, 1);
  }

  // The program itself, idle, while another program deletes B and adds C:
  // what it writes at its end (SIGTERM, with the merge's box still up) holds
  // the other program's change, not the records it read at start.
  void aRunningKelvoKeepsAChangeMadeOutsideToItsEnd() {
    TempStartDir dir;
    dir.WriteLog(kLineA + kLineB);
    QProcess kelvo;
    kelvo.setProgram(KelvoProgram());
    kelvo.setWorkingDirectory(dir.Path());
    kelvo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kelvo.start();
    QVERIFY(kelvo.waitForStarted(20000));
    QElapsedTimer timer;
    timer.start();
    while (DirLock(dir.Path().toStdString()).GetState() != DirLock::State::Busy && timer.elapsed() < 20000)
      QTest::qWait(20);
    QTest::qWait(500);  // the window up and watching
    WriteOutside(dir, kLineA + kLineC);
    QTest::qWait(1000);
    ::kill(static_cast<pid_t>(kelvo.processId()), SIGTERM);
    QVERIFY(kelvo.waitForFinished(20000));
    QCOMPARE(kelvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kelvo.exitCode(), 0);
    QCOMPARE(dir.ReadLog(), kLineA + kLineC);
  }
};

KELVO_GUI_TEST(AppOutsideChangesTest)
#include "app_outside_changes_test.moc"
