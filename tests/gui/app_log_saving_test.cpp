// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The log on the real main window: every command saves it, a failed save is
// told in a box (at a command, and at close with its three choices), a log
// that cannot be read is announced at start and never written, and the end
// of the session closes the window with one save.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "entry/station_names.h"
#include "log/fuel_log_data.h"
#include "platform/codepage.h"
#include "platform/start_dir.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;
namespace fs = std::filesystem;

namespace {

const std::string kTwoRecords = LogLine(kJun11_2006, 1000, "30.00", 1, "100.00", 1, "A") +
                                LogLine(kJun11_2006 + 86400, 1400, "20.00", 1, "70.00", 1, "B");

// The records the log on disk holds now.
CRecordArray OnDisk() {
  FuelLogData d;
  d.LoadLog();
  d.Recalculate();
  return d.m_records;
}

// While it lives, writes past `bytes` fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit lim{bytes, m_old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
};

// A fault that makes every save fail while it is on.
struct Fault {
  const char* name;
  std::function<void(const TempStartDir&)> on, off;
};

std::vector<Fault> Faults() {
  static std::unique_ptr<FileSizeLimit> limit;
  return {
      {"full disk", [](const TempStartDir&) { limit = std::make_unique<FileSizeLimit>(0); },
       [](const TempStartDir&) { limit.reset(); }},
      {"folder in the log's place",
       [](const TempStartDir& dir) {
         fs::remove(dir.LogPath());
         fs::create_directory(dir.LogPath());
       },
       [](const TempStartDir& dir) {
         fs::remove(dir.LogPath());
         dir.WriteLog(kTwoRecords);  // the log as it was
       }},
  };
}

}  // namespace

class AppLogSavingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { g_stationNames.clear(); }

  void everyCommandSavesTheLog() {
    TempStartDir dir;
    dir.WriteLog(kTwoRecords);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    LogWriteWatch watch(dir.Path());
    MessageBoxRecorder boxes;
    FixedClock clock(kJun11_2006 + 2 * 86400);
    int changes = 0;
    connect(&dlg, &CFuelLogDlg::recordsChanged, [&] { ++changes; });

    AddWithOdometer(dlg, "1800");
    QCOMPARE(watch.Count(), 1);
    QCOMPARE(OnDisk().size(), size_t(3));
    QVERIFY(OnDisk() == dlg.m_records);

    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    DialogScript<CRefuelDlg> modify([](CRefuelDlg& d) {
      Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("900"));
      ClickOk(d);
    });
    dlg.OnModify();
    QCOMPARE(watch.Count(), 2);
    QCOMPARE(OnDisk()[0].m_odometer, 900u);

    Control<QTableView>(&dlg, IDC_LIST)->selectRow(1);
    dlg.OnDelete();
    QCOMPARE(watch.Count(), 3);
    QVERIFY(OnDisk() == dlg.m_records);
    QCOMPARE(dlg.m_records.size(), size_t(2));
    QCOMPARE(changes, 3);

    // A cancelled dialog changes nothing and writes nothing.
    {
      RejectingDialogRunner cancel;
      dlg.OnOK();
    }
    QCOMPARE(watch.Count(), 3);
    QVERIFY(boxes.texts.empty());
  }

  void aFailedSaveAtACommandIsToldAndTheNextOneRetries_data() {
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(Faults().size()); ++i) QTest::newRow(Faults()[i].name) << i;
  }

  void aFailedSaveAtACommandIsToldAndTheNextOneRetries() {
    QFETCH(int, fault);
    const Fault f = Faults()[fault];
    TempStartDir dir;
    dir.WriteLog(kTwoRecords);
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    MessageBoxRecorder boxes;
    FixedClock clock(kJun11_2006 + 2 * 86400);

    f.on(dir);
    AddWithOdometer(dlg, "1800");
    f.off(dir);
    QCOMPARE(boxes.texts.size(), size_t(1));
    const QString text = QString::fromStdString(boxes.texts[0]);
    QVERIFY2(text.contains(QString::fromStdString(dir.LogPath())), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("原因：")), qPrintable(text));
    QCOMPARE(dlg.m_records.size(), size_t(3));  // kept in the window
    QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount(), 3);

    // The next command saves everything, the failed one's record too.
    AddWithOdometer(dlg, "2200");
    QCOMPARE(boxes.texts.size(), size_t(1));
    QCOMPARE(OnDisk().size(), size_t(4));
    QVERIFY(OnDisk() == dlg.m_records);
  }

  // At close the box offers: Yes, try again; No, leave without saving (after
  // a question); Cancel, back to the window.
  void theCloseChoicesDoWhatTheySay_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("boxes");
    for (int i = 0; i < int(Faults().size()); ++i) {
      const QByteArray name = Faults()[i].name;
      QTest::newRow(name + ", back to the window")
          << i << "exit" << QList<int>{IDCANCEL} << false << false << 1;
      QTest::newRow(name + ", try again after the fault is gone")
          << i << "exit" << QList<int>{IDYES} << true << true << 1;
      QTest::newRow(name + ", leave, confirmed")
          << i << "exit" << QList<int>{IDNO, IDYES} << true << false << 2;
      QTest::newRow(name + ", leave, not confirmed, then back")
          << i << "exit" << QList<int>{IDNO, IDNO, IDCANCEL} << false << false << 3;
      QTest::newRow(name + ", close button, back")
          << i << "close" << QList<int>{IDCANCEL} << false << false << 1;
      QTest::newRow(name + ", close button, leave")
          << i << "close" << QList<int>{IDNO, IDYES} << true << false << 2;
    }
  }

  void theCloseChoicesDoWhatTheySay() {
    QFETCH(int, fault);
    QFETCH(QString, how);
    QFETCH(QList<int>, answers);
    QFETCH(bool, ends);
    QFETCH(bool, saved);
    QFETCH(int, boxes);
    const Fault f = Faults()[fault];
    TempStartDir dir;
    dir.WriteLog(kTwoRecords);
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    {
      MessageBoxRecorder none;
      f.on(dir);
      dlg.OnDelete();  // fails: the deletion lives only in the window
    }

    MessageBoxRecorder recorder;  // restores the presenter at the end
    // The fault goes away while the user reads the first box.
    recorder.answers.assign(answers.begin(), answers.end());
    bool faultOn = true;
    SetMessageBoxPresenter([&, queue = recorder.answers](const std::string& text, unsigned flags) mutable {
      recorder.texts.push_back(CodePageToUtf8(text));
      recorder.flags.push_back(flags);
      if (faultOn) {
        f.off(dir);
        faultOn = false;
      }
      const int answer = queue.empty() ? IDOK : queue.front();
      if (!queue.empty()) queue.pop_front();
      return answer;
    });
    if (how == QStringLiteral("exit"))
      QTest::mouseClick(Control<QPushButton>(&dlg, IDC_EXIT), Qt::LeftButton);
    else
      dlg.close();
    if (faultOn) f.off(dir);

    QCOMPARE(int(recorder.texts.size()), boxes);
    QCOMPARE(recorder.flags[0], unsigned(MB_YESNOCANCEL));
    QVERIFY(QString::fromStdString(recorder.texts[0]).contains(QString::fromStdString(dir.LogPath())));
    if (boxes > 1) QCOMPARE(recorder.flags[1], unsigned(MB_YESNO));
    QCOMPARE(!dlg.isVisible(), ends);
    QCOMPARE(OnDisk().size(), saved ? size_t(1) : size_t(2));
    if (!ends) {
      // Back in the window, nothing is lost: the next close saves.
      QCOMPARE(dlg.m_records.size(), size_t(1));
      dlg.reject();
      QVERIFY(!dlg.isVisible());
      QCOMPARE(OnDisk().size(), size_t(1));
    }
  }

  // A pipe in the log's place (a blocking read would hang the start) and a
  // log without read permission.
  void anUnreadableLogIsAnnouncedAndNeverWritten() {
    TempStartDir dir;
    QVERIFY(mkfifo(dir.LogPath().c_str(), 0600) == 0);
    MessageBoxRecorder boxes;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    QCOMPARE(boxes.texts.size(), size_t(1));
    const QString text = QString::fromStdString(boxes.texts[0]);
    QVERIFY2(text.contains(QString::fromStdString(dir.LogPath())), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("不会写入")), qPrintable(text));

    FixedClock clock(kJun11_2006);
    AddWithOdometer(dlg, "1800");
    QCOMPARE(dlg.m_records.size(), size_t(1));
    dlg.reject();
    QCOMPARE(boxes.texts.size(), size_t(1));  // no box per command, none at close
    struct stat st {};
    QVERIFY(lstat(dir.LogPath().c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    QCOMPARE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("zav.dat")});
  }

  // Lines the loader cannot read whole: at start they go to a side file
  // beside the log, and one box says how many and where; the records the
  // other lines hold are shown as ever.
  void unreadLinesAreKeptInASideFileAndAnnounced() {
    TempStartDir dir;
    const std::string unread = "too\tfew\r\n1000\t12x\t1.00\t1\t2.00\t1\t\t\r\n";
    dir.WriteLog(kTwoRecords + unread);
    MessageBoxRecorder boxes;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    QCOMPARE(boxes.texts.size(), size_t(1));
    const QString text = QString::fromStdString(boxes.texts[0]);
    const QStringList side = QDir(dir.Path()).entryList({QStringLiteral("zav.dat.unread-*")}, QDir::Files);
    QCOMPARE(side.size(), 1);
    QVERIFY2(text.contains(side[0]) && text.contains(QStringLiteral(" 2 ")), qPrintable(text));
    QFile file(dir.Path() + QStringLiteral("/") + side[0]);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), unread);
    QCOMPARE(dlg.m_records.size(), size_t(3));  // the second line still reads as a record
    dlg.reject();
  }

  // The end of the session with the record dialog open: the dialog is
  // cancelled, the log saved once, the window ends.
  void endOfSessionClosesOpenDialogsAndSavesOnce() {
    TempStartDir dir;
    dir.WriteLog(kTwoRecords);
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
    dlg.OnDelete();
    LogWriteWatch watch(dir.Path());
    MessageBoxRecorder boxes;
    int sessionEnds = 0;
    DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
      Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("5000"));
      dlg.OnEndSession();
      ++sessionEnds;
      QVERIFY(!d.isVisible());
    });
    dlg.OnOK();
    QCOMPARE(sessionEnds, 1);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(watch.Count(), 1);
    QCOMPARE(OnDisk().size(), size_t(1));
    QVERIFY(boxes.texts.empty());
  }
};

KELVO_GUI_TEST(AppLogSavingTest)
#include "app_log_saving_test.moc"
