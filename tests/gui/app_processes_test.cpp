// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvo as processes: a record confirmed with OK survives a SIGKILL right
// after it; SIGTERM, SIGHUP and SIGINT save once and end with status 0; a
// second Kelvo on a folder whose log is open says so and touches nothing,
// while one on another folder starts normally.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <string>

#include "app/fuel_log_app.h"
#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "log/fuel_log_data.h"
#include "log/log_lock_path.h"
#include "platform/start_dir.h"
#include "support/kelvo_processes.h"
#include "support/main_window_support.h"
#include "support/program_path.h"
#include "support/refuel_dlg_support.h"
#include "support/sample_logs.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

constexpr const char* kChildEnv = "KELVO_TEST_ADD_CHILD";

// The child of the kill test: opens the main window on the folder, adds a
// record through the record dialog, says "ok" on standard output once the
// command has returned, and waits to be killed.
int RunAddChild(int argc, char** argv) {
  QApplication app(argc, argv);
  g_startDir = qgetenv(kChildEnv).toStdString();
  CFuelLogDlg dlg;
  dlg.show();
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("24680"));
    ClickOk(d);
  });
  dlg.OnOK();
  std::printf("ok\n");
  std::fflush(stdout);
  for (;;) pause();
}

// The lock of the log whose real path is given.
bool WaitForLogLock(const QString& realLogPath, QProcess& process) {
  return WaitForFlock(LogLockPath(realLogPath.toStdString()), process);
}

// A folder whose zav.dat links to target.
void LinkLog(const TempStartDir& dir, const QString& target) {
  QVERIFY(QFile::link(target, dir.Path() + QStringLiteral("/zav.dat")));
}

// Starts a Kelvo in this process in the current folder and closes its
// window with Escape; the number of records the window showed (0: none).
int OpenAndEscape() {
  int shown = 0;
  DialogDriver driver([&](QDialog& dialog) {
    auto& main = dynamic_cast<CFuelLogDlg&>(dialog);
    main.show();
    shown = int(main.m_records.size());
    QTest::keyClick(&main, Qt::Key_Escape);
    return main.result();
  });
  CFuelLogApp app;
  app.InitInstance();
  return shown;
}

}  // namespace

class AppProcessesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aRecordAddedWithOkSurvivesAKillRightAfter() {
    TempStartDir dir;
    dir.WriteLog(kSavedLog);
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildEnv), dir.Path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted());
    QByteArray out;
    while (!out.contains("ok\n") && child.waitForReadyRead(20000)) out += child.readAllStandardOutput();
    QCOMPARE(out, QByteArray("ok\n"));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    FuelLogData data;
    data.LoadLog();
    QCOMPARE(data.m_records.size(), size_t(3));
    bool found = false;
    for (const RefuelRecord& r : data.m_records) found |= r.m_odometer == 24680;
    QVERIFY(found);
  }

  void terminationSignalsSaveOnceAndExitZero_data() {
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
  }

  void terminationSignalsSaveOnceAndExitZero() {
    QFETCH(int, signo);
    TempStartDir dir;
    dir.WriteLog(kUnsortedLog);
    LogWriteWatch watch(dir.Path());
    QProcess kelvo;
    StartKelvo(kelvo, dir.Path());
    QVERIFY(WaitForLock(dir.Path(), kelvo));
    QCOMPARE(watch.Count(), 0);
    ::kill(static_cast<pid_t>(kelvo.processId()), signo);
    QVERIFY(kelvo.waitForFinished(20000));
    QCOMPARE(kelvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kelvo.exitCode(), 0);
    QCOMPARE(watch.Count(), 1);
    QCOMPARE(dir.ReadLog(), kSavedLog);
  }

  void aSecondKelvoOnTheSameFolderTouchesNothing() {
    TempStartDir dir;
    dir.WriteLog(kUnsortedLog);
    // A leftover of a killed save: the first Kelvo sweeps it when it starts.
    const std::string leftover = dir.Path().toStdString() + "/zav.dat.new-00000000abcd";
    FILE* f = std::fopen(leftover.c_str(), "w");
    QVERIFY(f != nullptr);
    std::fclose(f);
    QProcess first;
    StartKelvo(first, dir.Path());
    QVERIFY(WaitForLock(dir.Path(), first));
    QTRY_VERIFY(access(leftover.c_str(), F_OK) != 0);  // swept just after the locks are taken

    const QString startedIn = QDir::currentPath();
    struct stat before {};
    QVERIFY(stat(dir.LogPath().c_str(), &before) == 0);
    LogWriteWatch watch(dir.Path());
    {
      QVERIFY(QDir::setCurrent(dir.Path()));
      MessageBoxRecorder boxes;
      RejectingDialogRunner dialogs;
      CFuelLogApp second;
      QVERIFY(!second.InitInstance());
      QDir::setCurrent(startedIn);
      QVERIFY(dialogs.ran.isEmpty());  // no window
      QCOMPARE(boxes.texts.size(), size_t(1));
      const QString text = QString::fromStdString(boxes.texts[0]);
      QVERIFY2(text.contains(QDir(dir.Path()).canonicalPath()), qPrintable(text));
    }
    QCOMPARE(watch.Count(), 0);
    struct stat after {};
    QVERIFY(stat(dir.LogPath().c_str(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(dir.ReadLog(), kUnsortedLog);
    QCOMPARE(first.state(), QProcess::Running);

    // Another folder starts normally meanwhile.
    {
      TempStartDir other;
      other.WriteLog(kUnsortedLog);
      QVERIFY(QDir::setCurrent(other.Path()));
      MessageBoxRecorder boxes;
      const int shown = OpenAndEscape();
      QDir::setCurrent(startedIn);
      QCOMPARE(shown, 2);
      QVERIFY(boxes.texts.empty());
      QCOMPARE(other.ReadLog(), kSavedLog);
    }

    // The first is untouched: it still saves its own log at its end.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(dir.ReadLog(), kSavedLog);
  }

  // Two start folders linking one file: the second start is refused, naming
  // the file. Two cars' logs in one synced folder open side by side.
  void oneWindowPerRealLog() {
    QTemporaryDir synced;
    const QString car1 = synced.filePath(QStringLiteral("car1.dat"));
    const QString car2 = synced.filePath(QStringLiteral("car2.dat"));
    for (const QString& car : {car1, car2}) {
      QFile file(car);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(kUnsortedLog.data(), qint64(kUnsortedLog.size()));
    }
    TempStartDir a, b, c;
    LinkLog(a, car1);
    LinkLog(b, car1);
    LinkLog(c, car2);
    QProcess first;
    StartKelvo(first, a.Path());
    QVERIFY(WaitForLock(a.Path(), first));
    // The real log's lock comes a moment after the folder's.
    QVERIFY(WaitForLogLock(QFileInfo(car1).canonicalFilePath(), first));

    const QString startedIn = QDir::currentPath();
    {
      QVERIFY(QDir::setCurrent(b.Path()));
      MessageBoxRecorder boxes;
      RejectingDialogRunner dialogs;
      CFuelLogApp second;
      QVERIFY(!second.InitInstance());
      QDir::setCurrent(startedIn);
      QVERIFY(dialogs.ran.isEmpty());
      QCOMPARE(boxes.texts.size(), size_t(1));
      const QString text = QString::fromStdString(boxes.texts[0]);
      QVERIFY2(text.contains(QFileInfo(car1).canonicalFilePath()), qPrintable(text));
    }
    {
      QVERIFY(QDir::setCurrent(c.Path()));
      MessageBoxRecorder boxes;
      const int shown = OpenAndEscape();
      QDir::setCurrent(startedIn);
      QCOMPARE(shown, 2);
      QVERIFY(boxes.texts.empty());
    }
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitCode(), 0);
  }

  // A signal while a box is up at start ends Kelvo at once, status 0, with
  // the log as it was.
  void signalsDuringTheStartBoxesEndAtOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("second Kelvo on the folder") << QStringLiteral("folder");
    QTest::newRow("second Kelvo on the linked file") << QStringLiteral("link");
    QTest::newRow("log that cannot be read") << QStringLiteral("unreadable");
    QTest::newRow("lines that cannot be read") << QStringLiteral("unread");
  }

  void signalsDuringTheStartBoxesEndAtOnce() {
    QFETCH(QString, box);
    TempStartDir dir, other;
    std::string log = kUnsortedLog;
    if (box == QStringLiteral("unread")) log += "a line with no record\r\n";
    dir.WriteLog(log);
    QProcess first;
    if (box == QStringLiteral("folder") || box == QStringLiteral("link")) {
      StartKelvo(first, dir.Path());
      QVERIFY(WaitForLock(dir.Path(), first));
    }
    const bool fifo = box == QStringLiteral("unreadable");  // a pipe no one writes: never read
    if (fifo) QVERIFY(::unlink(dir.LogPath().c_str()) == 0 && ::mkfifo(dir.LogPath().c_str(), 0600) == 0);
    QString startIn = dir.Path();
    if (box == QStringLiteral("link")) {
      LinkLog(other, QString::fromStdString(dir.LogPath()));
      startIn = other.Path();
    }
    struct stat before {};
    QVERIFY(stat(dir.LogPath().c_str(), &before) == 0);

    QProcess kelvo;
    StartKelvo(kelvo, startIn);
    QVERIFY(WaitForSignalHandler(kelvo));
    QTest::qWait(300);  // the box is up, or about to be
    ::kill(static_cast<pid_t>(kelvo.processId()), SIGTERM);
    QVERIFY(kelvo.waitForFinished(10000));
    QCOMPARE(kelvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kelvo.exitCode(), 0);
    struct stat after {};
    QVERIFY(stat(dir.LogPath().c_str(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    if (!fifo) QCOMPARE(dir.ReadLog(), log);

    if (first.state() == QProcess::Running) {
      ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
      QVERIFY(first.waitForFinished(20000));
    }
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kChildEnv)) return RunAddChild(argc, argv);
  QApplication app(argc, argv);
  AppProcessesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_processes_test.moc"
