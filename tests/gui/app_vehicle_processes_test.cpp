// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Vehicles as real processes: each vehicle made from the menu opens in a
// Kelvo of its own and keeps its own log; choosing an open one again brings
// its window to the front over the local socket and starts nothing; a window
// that does not answer within two seconds leaves it to a new Kelvo (whose
// second-instance box is the start path's). And the command line's
// --vehicle and --list-vehicles, run as the built program.
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/data_folder.h"
#include "app/fuel_log_dlg.h"
#include "app/vehicle_dlgs.h"
#include "app/vehicle_window.h"
#include "app/window_answer.h"
#include "platform/codepage.h"
#include "platform/start_dir.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/kelvo_processes.h"
#include "support/main_window_support.h"
#include "support/program_path.h"
#include "support/seams.h"
#include "support/vehicle_home.h"

using namespace kelvo;
using namespace kelvo::test;
namespace fs = std::filesystem;

namespace {

// Starts the built program detached, as the program starts itself, and
// keeps count; every Kelvo started is ended with SIGTERM at the end.
class RealStarts {
 public:
  RealStarts()
      : m_previous(SetWindowStarter([this](const std::string& folder) {
          ++count;
          qint64 pid = 0;
          const bool ok = QProcess::startDetached(KelvoProgram(), {QString::fromStdString(folder)}, QString(), &pid);
          if (ok) pids << pid;
          return ok;
        })) {}
  ~RealStarts() {
    SetWindowStarter(m_previous);
    for (const qint64 pid : pids) EndKelvo(pid);
  }
  // SIGTERM: the window saves and ends; true when it ended.
  static bool EndKelvo(qint64 pid) {
    ::kill(pid_t(pid), SIGTERM);
    return QTest::qWaitFor([pid] { return !ProcessAlive(pid); }, 20000);
  }

  int count = 0;
  QList<qint64> pids;

 private:
  WindowStarter m_previous;
};

// The one running Kelvo of folder, once it holds the folder's lock and its
// window answers.
bool WaitForWindowOf(const std::string& folder) {
  return WaitForFlock(folder, [] { return true; }) &&
         QTest::qWaitFor([&] { return AskWindowToFront(folder); }, 20000) &&
         KelvoProcessesIn(QString::fromStdString(folder)).size() == 1;
}

void ChooseFromVehicleMenu(CFuelLogDlg& dlg, const QString& entry) {
  QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = Control<QMenu>(&dlg, "systemMenu");
  QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
  QTest::keyClick(menu, Qt::Key_V);
  QMenu* vehicles = Control<QMenu>(&dlg, "vehicleMenu");
  QVERIFY(QTest::qWaitFor([&] { return vehicles->isVisible(); }));
  for (QAction* action : vehicles->actions()) {
    if (action->text() != entry) continue;
    vehicles->setActiveAction(action);
    QTest::keyClick(vehicles, Qt::Key_Return);
    return;
  }
  QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
}

struct ProgramRun {
  int status = -1;
  QByteArray out, err;
};

ProgramRun RunKelvo(const QStringList& args, const QString& workingDir = QString()) {
  QProcess process;
  process.setProgram(KelvoProgram());
  process.setArguments(args);
  if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
  process.start();
  ProgramRun run;
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace

class AppVehicleProcessesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // From the data folder's window, before any vehicle exists: two vehicles
  // made from the menu, each opened in a Kelvo of its own; choosing one whose
  // window is closed starts it again, choosing one whose window is open is
  // answered by that window and starts no second Kelvo. Each keeps its own log.
  void twoVehiclesMadeFromTheMenuRunApart() {
    VehicleHome home;
    const std::string data = DataFolderPath();
    QVERIFY(PrepareDataFolder(data, TemplateSourceDirs()));
    ScopedStartDir start(data);
    RealStarts starts;
    {
      CFuelLogDlg dlg;
      dlg.show();
      dlg.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dlg));
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Kelvo"));
      QVERIFY(!fs::exists(home.dir / "config"));

      for (const QString& name : {QStringLiteral("Golf"), QStringLiteral("Moto")}) {
        DialogScript<CVehicleNameDlg> script([&](CVehicleNameDlg& nameDlg) {
          CommitText(Control<QLineEdit>(&nameDlg, "name"), name);
          QTest::mouseClick(Control<QPushButton>(&nameDlg, "ok"), Qt::LeftButton);
        });
        ChooseFromVehicleMenu(dlg, QStringLiteral("新建车辆(&N)..."));
        QTRY_COMPARE(script.runs, 1);
        QVERIFY2(WaitForWindowOf(data + "/" + name.toStdString()), qPrintable(name));
      }
      QCOMPARE(starts.count, 2);
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Kelvo"));  // the data folder is still no vehicle

      // Moto's window closed: choosing Moto opens it again, in a Kelvo of its own.
      QVERIFY(RealStarts::EndKelvo(starts.pids.takeLast()));
      ChooseFromVehicleMenu(dlg, QStringLiteral("Moto"));
      QCOMPARE(starts.count, 3);
      QVERIFY(WaitForWindowOf(data + "/Moto"));

      // Golf's window answers: nothing is started, no box is shown here.
      MessageBoxRecorder boxes;
      QElapsedTimer timer;
      timer.start();
      ChooseFromVehicleMenu(dlg, QStringLiteral("Golf"));
      QVERIFY(timer.elapsed() < 2000);
      QCOMPARE(starts.count, 3);
      QVERIFY(boxes.texts.empty());
      QTest::qWait(500);
      QCOMPARE(KelvoProcessesIn(QString::fromStdString(data + "/Golf")).size(), 1);
    }
    for (const qint64 pid : starts.pids) QVERIFY(RealStarts::EndKelvo(pid));
    starts.pids.clear();

    // Each vehicle's window keeps its own log: a record added in each stays there.
    const char* odometers[] = {"1000", "2000"};
    int i = 0;
    for (const char* name : {"Golf", "Moto"}) {
      ScopedStartDir vehicle(data + "/" + name);
      CFuelLogDlg dlg;
      dlg.show();
      QCOMPARE(dlg.windowTitle(), QString::fromLatin1(name) + QStringLiteral(" - Kelvo"));
      AddWithOdometer(dlg, odometers[i++]);
      QCOMPARE(dlg.m_records.size(), size_t(1));
    }
    i = 0;
    for (const char* name : {"Golf", "Moto"}) {
      ScopedStartDir vehicle(data + "/" + name);
      CFuelLogDlg dlg;
      dlg.OnInitDialog();
      QCOMPARE(dlg.m_records.size(), size_t(1));
      QCOMPARE(dlg.m_records[0].m_odometer, std::uint32_t(std::atol(odometers[i++])));
    }
    QVERIFY(!fs::exists(data + "/zav.dat"));
  }

  // A window that does not answer (stopped) within two seconds: a Kelvo is
  // started, which meets the taken folder and says so itself.
  void aWindowThatDoesNotAnswerIsLeftToTheStartPath() {
    VehicleHome home;
    const std::string moto = home.Folder("moto");
    QVERIFY(AddVehicle({"Moto", moto}) == VehicleListResult::kDone);
    QProcess running;
    StartKelvo(running, QString::fromStdString(moto));
    QVERIFY(WaitForLock(QString::fromStdString(moto), running));
    QVERIFY(QTest::qWaitFor([&] { return AskWindowToFront(moto); }, 20000));

    ::kill(pid_t(running.processId()), SIGSTOP);
    int started = 0;
    const WindowStarter previous = SetWindowStarter([&](const std::string&) { return ++started, true; });
    QElapsedTimer timer;
    timer.start();
    const VehicleWindowResult result = OpenVehicleWindow({"Moto", moto});
    const qint64 waited = timer.elapsed();
    SetWindowStarter(previous);
    ::kill(pid_t(running.processId()), SIGCONT);
    QVERIFY(result == VehicleWindowResult::kStarted);
    QCOMPARE(started, 1);
    QVERIFY2(waited >= 1900 && waited < 5000, qPrintable(QString::number(waited)));

    ::kill(pid_t(running.processId()), SIGTERM);
    QVERIFY(running.waitForFinished(20000));
    QCOMPARE(running.exitCode(), 0);
    // Its socket went with it: asking now fails at once.
    timer.restart();
    QVERIFY(!AskWindowToFront(moto));
    QVERIFY(timer.elapsed() < 1000);
  }

  void listVehiclesPrintsNameTabFolder() {
    VehicleHome home;
    ProgramRun run = RunKelvo({QStringLiteral("--list-vehicles")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!fs::exists(home.dir / "config"));

    const std::string golf = home.Folder("golf"), moto = home.Folder("my moto");
    QVERIFY(AddVehicle({CP("高尔夫"), golf}) == VehicleListResult::kDone);
    QVERIFY(AddVehicle({"Moto 2", moto}) == VehicleListResult::kDone);
    run = RunKelvo({QStringLiteral("--list-vehicles")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray(("高尔夫\t" + golf + "\nMoto 2\t" + moto + "\n").c_str()));
    QCOMPARE(run.err, QByteArray());
  }

  void vehicleOptionStartsInItsFolderOrEndsWithStatusTwo() {
    VehicleHome home;
    const std::string golf = home.Folder("golf");
    QVERIFY(AddVehicle({CP("高尔夫"), golf}) == VehicleListResult::kDone);
    QVERIFY(AddVehicle({"Moto", home.Folder("moto")}) == VehicleListResult::kDone);

    const struct {
      const char* what;
      QStringList args;
      const char* says;
    } refused[] = {
        {"an unknown name lists the known ones", {QStringLiteral("--vehicle"), QStringLiteral("Van")},
         "there is no vehicle named Van; the vehicles are:\n  高尔夫\n  Moto\n"},
        {"with DIR", {QStringLiteral("--vehicle"), QStringLiteral("Moto"), QString::fromStdString(golf)},
         "--vehicle and DIR exclude each other."},
        {"with --data-folder", {QStringLiteral("--data-folder"), QStringLiteral("--vehicle=Moto")},
         "--vehicle and --data-folder exclude each other."},
    };
    for (const auto& c : refused) {
      const ProgramRun run = RunKelvo(c.args);
      QVERIFY2(run.status == 2, c.what);
      QVERIFY2(run.err.contains(c.says), qPrintable(QString::fromUtf8(run.err)));
    }

    // A known name: its window runs in its folder (named in UTF-8 as typed).
    QProcess kelvo;
    kelvo.setProgram(KelvoProgram());
    kelvo.setArguments({QStringLiteral("--vehicle"), QStringLiteral("高尔夫")});
    kelvo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kelvo.start();
    QVERIFY(WaitForLock(QString::fromStdString(golf), kelvo));
    QCOMPARE(KelvoProcessesIn(QString::fromStdString(golf)), QList<qint64>{kelvo.processId()});
    QVERIFY(WaitForSignalHandler(kelvo));
    // Asked for again while it is open: the open window answers, and the
    // second Kelvo ends at once without a box or a window of its own.
    QVERIFY(QTest::qWaitFor([&] { return AskWindowToFront(golf); }, 20000));
    const ProgramRun again = RunKelvo({QStringLiteral("--vehicle"), QStringLiteral("高尔夫")});
    QCOMPARE(again.status, 0);
    QCOMPARE(KelvoProcessesIn(QString::fromStdString(golf)), QList<qint64>{kelvo.processId()});
    ::kill(pid_t(kelvo.processId()), SIGTERM);
    QVERIFY(kelvo.waitForFinished(20000));
    QCOMPARE(kelvo.exitCode(), 0);
  }
};

KELVO_GUI_TEST(AppVehicleProcessesTest)
#include "app_vehicle_processes_test.moc"
