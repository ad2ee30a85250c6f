// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The log in a folder a real sync client keeps: two Syncthing devices on
// loopback share it, the window open on one of them. A record typed on the
// other computer arrives and is merged; then both computers change the log at
// once, Syncthing keeps one version and leaves the other as a conflict copy
// under a name of its own making, and the window offers that copy and merges
// it: at the end both computers hold every record of both sides. A vehicle
// set to miles on the other computer shows miles here once its settings came.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "app/conflict_copy_dlg.h"
#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "log/log_lines.h"
#include "platform/start_dir.h"
#include "support/files.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/guards.h"
#include "support/main_window_support.h"
#include "support/message_box_recorder.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"
#include "support/syncthing_peer.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

constexpr int kSyncMs = 20000;  // Syncthing takes 2-5 s on an idle machine

// How often line occurs in bytes.
int Count(const std::string& bytes, const std::string& line) {
  int n = 0;
  for (size_t at = bytes.find(line); at != std::string::npos; at = bytes.find(line, at + line.size())) ++n;
  return n;
}

}  // namespace

class AppSyncClientTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }

  void aRealSyncClientsRecordsAndConflictCopyLoseNothing() {
    if (qEnvironmentVariableIsSet("KELVO_NO_SYNC_CLIENT_TEST"))
      QSKIP("the test with a real Syncthing runs in build-test only (too slow under the sanitizers)");
    if (!SyncthingPeer::Installed())
      QFAIL("syncthing is not installed: scripts/install-deps installs it (Debian package syncthing)");
    QTemporaryDir root;
    const QDir rootDir(root.path());
    ScopedEnv stateHome("XDG_STATE_HOME", rootDir.filePath(QStringLiteral("state")).toStdString());
    for (const char* name : {"here", "there", "here-home", "there-home"}) QVERIFY(rootDir.mkdir(QLatin1StringView(name)));
    const QString here = rootDir.filePath(QStringLiteral("here")), there = rootDir.filePath(QStringLiteral("there"));
    const std::string hereLog = QDir(here).filePath(QStringLiteral("zav.dat")).toStdString();
    const std::string thereLog = QDir(there).filePath(QStringLiteral("zav.dat")).toStdString();
    QVERIFY(WriteFile(hereLog, kLineA));

    SyncthingPeer hereDevice(rootDir.filePath(QStringLiteral("here-home")), here);
    SyncthingPeer thereDevice(rootDir.filePath(QStringLiteral("there-home")), there);
    QString error;
    QVERIFY2(hereDevice.Generate(error) && thereDevice.Generate(error), qPrintable(error));
    QVERIFY2(hereDevice.Configure(thereDevice, error) && thereDevice.Configure(hereDevice, error), qPrintable(error));
    QVERIFY2(hereDevice.Start(error) && thereDevice.Start(error), qPrintable(error));
    QTRY_VERIFY2_WITH_TIMEOUT(ReadFile(thereLog) == kLineA, qPrintable(thereDevice.LogTail()), kSyncMs);

    ScopedStartDir startDir(here.toStdString());
    MessageBoxRecorder boxes;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();

    // A fill-up typed on the other computer (its editor writes in place).
    QVERIFY(WriteFile(thereLog, kLineA + kLineB));
    QTRY_COMPARE_WITH_TIMEOUT(dlg.m_records.size(), size_t(2), kSyncMs);
    QCOMPARE(LogLineOf(dlg.m_records[1]), kLineB);

    // The vehicle set to miles on the other computer: its settings file comes
    // with the folder, and the window shows miles (1000 km: 621 mi).
    QCOMPARE(ListColumn(dlg, 2).value(0), QString::fromUtf8("1000公里"));
    QVERIFY(WriteFile(thereLog + ".kelvo-units", "distance=mi\n"));
    QTRY_COMPARE_WITH_TIMEOUT(ListColumn(dlg, 2).value(0), QString::fromUtf8("621英里"), kSyncMs);
    QCOMPARE(ReadFile(hereLog + ".kelvo-units"), std::string("distance=mi\n"));

    // Both computers change the log while they cannot reach each other: one
    // here through the window, one there a moment later (its version wins,
    // and ours becomes the conflict copy).
    const QString thereId = QStringLiteral("?device=") + thereDevice.DeviceId();
    QVERIFY2(hereDevice.Post(QStringLiteral("/rest/system/pause") + thereId, error), qPrintable(error));
    {
      DialogScript<CRefuelDlg> add([](CRefuelDlg& d) {
        Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("2600"));
        ClickOk(d);
      });
      dlg.OnOK();
    }
    QCOMPARE(dlg.m_records.size(), size_t(3));
    const std::string ours = LogLineOf(dlg.m_records[2]);
    QTest::qWait(50);
    QVERIFY(WriteFile(thereLog, kLineA + kLineB + kLineD));
    const QString scan = QStringLiteral("/rest/db/scan?folder=") + QLatin1StringView(SyncthingPeer::kFolderId);
    QVERIFY2(hereDevice.Post(scan, error) && thereDevice.Post(scan, error), qPrintable(error));

    QString offered;
    DialogScript<CConflictCopyDlg> merge([&](CConflictCopyDlg& d) {
      offered = Control<QLabel>(&d, "file")->text();
      // The name as Syncthing made it, beside the log at that moment.
      const QStringList copies = QDir(here).entryList({QStringLiteral("zav.sync-conflict-*")}, QDir::Files);
      QVERIFY2(copies.size() == 1 && offered.endsWith(QDir(here).filePath(copies[0])),
               qPrintable(offered + QLatin1Char('|') + copies.join(u',')));
      QTest::keyClick(&d, Qt::Key_Return);
    });
    QVERIFY2(hereDevice.Post(QStringLiteral("/rest/system/resume") + thereId, error), qPrintable(error));
    QTRY_VERIFY2_WITH_TIMEOUT(merge.runs == 1, qPrintable(hereDevice.LogTail()), kSyncMs);
    const QRegularExpression syncthingName(QStringLiteral("/zav\\.sync-conflict-[0-9]{8}-[0-9]{6}-([A-Z0-9]{7})\\.dat$"));
    const QRegularExpressionMatch name = syncthingName.match(offered);
    QVERIFY2(name.hasMatch(), qPrintable(offered));
    QVERIFY(hereDevice.DeviceId().startsWith(name.captured(1)) || thereDevice.DeviceId().startsWith(name.captured(1)));

    // Every record of both sides, once, in the window and on both computers.
    QTRY_COMPARE_WITH_TIMEOUT(dlg.m_records.size(), size_t(4), kSyncMs);
    for (const std::string& log : {hereLog, thereLog}) {
      QTRY_VERIFY_WITH_TIMEOUT(
          ReadFile(log).size() == kLineA.size() + kLineB.size() + kLineD.size() + ours.size(), kSyncMs);
      const std::string bytes = ReadFile(log);
      for (const std::string& line : {kLineA, kLineB, kLineD, ours}) QCOMPARE(Count(bytes, line), 1);
    }
    QVERIFY(QDir(here).entryList({QStringLiteral("zav.sync-conflict-*")}, QDir::Files).isEmpty());
  }
};

KELVO_GUI_TEST(AppSyncClientTest)
#include "app_sync_client_test.moc"
