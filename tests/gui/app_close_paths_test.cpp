// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start and close of the application: the start directory, and the log
// written once by Exit or Escape and twice by the window's close button.
#include <unistd.h>

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "app/fuel_log_app.h"
#include "app/fuel_log_dlg.h"
#include "platform/start_dir.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/message_box_recorder.h"
#include "support/sample_logs.h"

using namespace kelvo;
using test::Control;
using test::kSavedLog;
using test::kUnsortedLog;

class AppClosePathsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachClosePathSavesTheLog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("writes");
    QTest::newRow("Exit button") << "exit" << 1;
    QTest::newRow("Escape") << "escape" << 1;
    QTest::newRow("window close button") << "close" << 2;
  }

  void eachClosePathSavesTheLog() {
    QFETCH(QString, how);
    QFETCH(int, writes);
    test::TempStartDir dir;
    dir.WriteLog(kUnsortedLog);
    test::LogWriteWatch watch(dir.Path());
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(dlg.m_records.size(), 2u);

    // Nothing but closing writes the log: not the start, not Enter.
    {
      test::RejectingDialogRunner runner;  // the Add dialog, cancelled
      Control<QTableView>(&dlg, IDC_LIST)->selectRow(0);
      QTest::keyClick(Control<QTableView>(&dlg, IDC_LIST), Qt::Key_Return);
    }
    QCOMPARE(watch.Count(), 0);

    if (how == QStringLiteral("exit"))
      QTest::mouseClick(Control<QPushButton>(&dlg, IDC_EXIT), Qt::LeftButton);
    else if (how == QStringLiteral("escape"))
      QTest::keyClick(Control<QTableView>(&dlg, IDC_LIST), Qt::Key_Escape);
    else
      QVERIFY(dlg.close());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(watch.Count(), writes);
    QCOMPARE(dir.ReadLog(), kSavedLog);
  }

  void startingWithoutALogCreatesAnEmptyOneAtClose() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount(), 0);
    QVERIFY(!dir.LogExists());
    dlg.reject();
    QVERIFY(dir.LogExists());
    QCOMPARE(dir.ReadLog(), std::string());
  }

  void aDialogThatNeverStartedDoesNotWriteTheLog() {
    test::TempStartDir dir;
    dir.WriteLog(kUnsortedLog);
    test::LogWriteWatch watch(dir.Path());
    {
      CFuelLogDlg dlg;
      dlg.close();
      dlg.reject();
    }
    QCOMPARE(watch.Count(), 0);
    QCOMPARE(dir.ReadLog(), kUnsortedLog);
  }

  void initInstanceRunsTheDialogInTheCurrentDirectory() {
    test::ScopedCurrentDir guard;
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile(dir.filePath(QStringLiteral("zav.dat"))).open(QIODevice::WriteOnly);  // an empty log
    int shown = 0;
    std::size_t records = 99;
    bool result = true;
    {
      test::DialogDriver driver([&](QDialog& dialog) {
        ++shown;
        auto& main = dynamic_cast<CFuelLogDlg&>(dialog);
        main.show();
        records = main.m_records.size();
        QTest::keyClick(&main, Qt::Key_Escape);
        return main.result();
      });
      CFuelLogApp app;
      result = app.InitInstance();
    }
    QVERIFY(!result);
    QCOMPARE(shown, 1);
    QCOMPARE(records, 0u);
    QCOMPARE(QString::fromStdString(g_startDir), QDir(dir.path()).canonicalPath());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("zav.dat"))));
  }

  // The log is missing and a complete new file of a save that was never
  // renamed lies beside it: it becomes the log, a box says so, and the
  // window shows its records.
  void aMissingLogIsRestoredFromACompleteLeftoverAtStart() {
    test::ScopedCurrentDir guard;
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString leftover = dir.filePath(QStringLiteral("zav.dat.new-00000000beef"));
    QFile file(leftover);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSavedLog.data(), qint64(kSavedLog.size()));
    file.close();
    test::MessageBoxRecorder boxes;
    std::size_t records = 0;
    {
      test::DialogDriver driver([&](QDialog& dialog) {
        auto& main = dynamic_cast<CFuelLogDlg&>(dialog);
        main.show();
        records = main.m_records.size();
        QTest::keyClick(&main, Qt::Key_Escape);
        return main.result();
      });
      CFuelLogApp app;
      app.InitInstance();
    }
    QCOMPARE(records, 2u);
    QCOMPARE(boxes.texts.size(), size_t(1));
    const QString text = QString::fromStdString(boxes.texts[0]);
    QVERIFY2(text.contains(QStringLiteral("zav.dat.new-00000000beef")), qPrintable(text));
    QVERIFY(!QFile::exists(leftover));
    QFile log(dir.filePath(QStringLiteral("zav.dat")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().toStdString(), kSavedLog);
  }

  void aRemovedCurrentDirectoryStaysRelative() {
    test::ScopedCurrentDir guard;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("gone"))));
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    QCOMPARE(CurrentDirectory(), std::string("."));
  }
};

KELVO_GUI_TEST(AppClosePathsTest)
#include "app_close_paths_test.moc"
