// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Report command end to end: the options dialog, then the saved file or
// the browser, with the shipped templates, real files and a fake browser
// registered in a temporary freedesktop folder.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/fuel_log_dlg.h"
#include "platform/qt/codepage_qt.h"
#include "report/qt/report_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/qt_files.h"
#include "support/seams.h"
#include "support/test_paths.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// The ways to leave the options dialog. The last three must all count as a cancel, though they
// reach the dialog by different routes: a button, a key and the window frame.
enum class Ending { kOk, kCancelButton, kEscape, kCloseBox };

// What to enter in the dialog. The two numbers are positions in the combo boxes: report type 0 is
// the record report and 1 the segment report, action 0 opens the browser and 1 saves a file.
struct Choice {
  int reportType = 0;
  int action = 0;
  // Empty leaves the name field as the dialog filled it.
  QString name;
  Ending ending = Ending::kOk;
};

// Answers the options dialog as a user would: keyboard picks, the name typed,
// then OK or Cancel.
DialogRunner AnswerReportDialog(Choice choice, int* runs, bool* leftOpen) {
  // The choice is captured by value, but the two results are written through pointers, so their
  // targets must live as long as the runner may be called.
  return [choice, runs, leftOpen](QDialog& dialog) {
    // Counted before the type check, so an unexpected dialog also shows up in the number of runs.
    ++*runs;
    auto* dlg = qobject_cast<CReportDlg*>(&dialog);
    if (dlg == nullptr) {
      qWarning("unexpected dialog %s", dialog.metaObject()->className());
      // A foreign dialog is rejected, so that the command can end and the test can report it.
      return int(QDialog::Rejected);
    }
    // Each Down key moves on by one entry from the first, so a value of 1 picks the second entry
    // and 0 sends no key.
    for (int i = 0; i < choice.reportType; ++i) QTest::keyClick(Control<QComboBox>(dlg, CReportDlg::IDC_REPORT_TYPE), Qt::Key_Down);
    for (int i = 0; i < choice.action; ++i) QTest::keyClick(Control<QComboBox>(dlg, CReportDlg::IDC_ACTION), Qt::Key_Down);
    if (!choice.name.isEmpty()) CommitText(Control<QLineEdit>(dlg, CReportDlg::IDC_FILE_NAME), choice.name);
    switch (choice.ending) {
      case Ending::kOk:
        QTest::mouseClick(Control<QPushButton>(dlg, IDOK), Qt::LeftButton);
        break;
      case Ending::kCancelButton:
        QTest::mouseClick(Control<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
        break;
      case Ending::kEscape:
        // The dialog is shown first, so that isVisible() below can tell whether the key really
        // closed it; a hidden one would pass without doing anything.
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
      case Ending::kCloseBox:
        dialog.show();
        dialog.close();
        break;
    }
    *leftOpen = dialog.isVisible();
    // Hidden only after its state was noted, so a dialog that failed to close is reported and
    // still does not stay on screen.
    dialog.hide();
    return dialog.result();
  };
}

// The report is written in the code page, so expected texts are converted and compared as bytes.
// The QByteArray copies them, because the string ends with this function.
QByteArray Cp(const QString& text) {
  const std::string bytes = ToCodePage(text);
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace

// Lets Ending be used as a column type in the data tables through QVariant.
Q_DECLARE_METATYPE(Ending)

class ReportCommandTest : public QObject {
  Q_OBJECT

 private:
  // Root of all files a test touches; its removal in cleanup() takes the rest with it.
  std::unique_ptr<QTemporaryDir> m_root;
  QString m_start;
  QString m_tmp;
  // One entry for each changed variable, kept for the length of a test, since the program reads
  // the environment while a command runs.
  std::vector<std::unique_ptr<ScopedEnv>> m_env;
  std::unique_ptr<ScopedStartDir> m_startDir;

  QString Path(const QString& relative) const { return m_root->filePath(relative); }

  // Registers a fake browser whose Exec line is exec with BROWSER standing
  // for the quoted path of a script that writes its arguments, one a line.
  QString RegisterBrowser(const QString& exec) {
    // The folder name has a blank in it, so the Exec line works only if the quotes around the path
    // are understood.
    const QString script = Path(QStringLiteral("fake browser/browse"));
    const QString args = Path(QStringLiteral("args.txt"));
    QDir().mkpath(QFileInfo(script).path());
    // The arguments are collected in a .part file, which is renamed at the end. The tests wait for
    // the final name to appear, so they cannot read a half-written list. The first command empties
    // the file, so a start without arguments leaves an empty list and not an old one.
    WriteBytes(script, QStringLiteral("#!/bin/sh\n"
                                      ": > '%1.part'\n"
                                      "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1.part'; done\n"
                                      "mv '%1.part' '%1'\n")
                           .arg(args)
                           .toUtf8());
    // A newly written file has no execute permission, and without it the start would fail as in
    // the "not executable" case below.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString line = exec;
    line.replace(QStringLiteral("BROWSER"), u'"' + script + u'"');
    // Two files are needed: this one names the default program for text/html, and the desktop
    // entry of that name, in the data folder, holds its Exec line.
    WriteBytes(Path(QStringLiteral("config/mimeapps.list")),
               "[Default Applications]\ntext/html=fakebrowser.desktop\n");
    WriteBytes(Path(QStringLiteral("data/applications/fakebrowser.desktop")),
               "[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=" + line.toUtf8() + "\n");
    return args;
  }

  QStringList TempReports() const {
    // Subfolders count as well as files, so an empty result means that nothing at all was left
    // behind. The entries are sorted by name, which gives a fixed order to compare with.
    return QDir(m_tmp).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
  }

  void Report(CFuelLogDlg& main, const Choice& choice) {
    // Both are declared before the driver, so they outlive the runner that writes to them.
    int runs = 0;
    bool leftOpen = false;
    DialogDriver driver(AnswerReportDialog(choice, &runs, &leftOpen));
    main.OnReport();
    // Exactly one dialog: none would mean the choice was not entered, two that the command asked
    // again.
    QCOMPARE(runs, 1);
    QVERIFY(!leftOpen);
  }

  // A log whose station name carries markup: it reaches the report as it is.
  void FillLog(CFuelLogDlg& main) {
    // Times are in seconds. All three fill-ups are full ones, so they form two segments: 52700 -
    // 52310 = 390 and 53110 - 52700 = 410.
    const Time32 day = 86400, start = 1704412800;
    main.m_records = {MakeRecord({.date = start,
                                  .odometer = 52310,
                                  .volume = 35.0,
                                  .fuelType = 1,
                                  .amount = 262.5,
                                  .full = true,
                                  .station = ToCodePage(QStringLiteral("中石化"))}),
                      MakeRecord({.date = start + 10 * day,
                                  .odometer = 52700,
                                  .volume = 30.0,
                                  .fuelType = 1,
                                  .amount = 228.0,
                                  .full = true,
                                  .station = ToCodePage(QStringLiteral("<b>壳牌</b> & 洗车"))}),
                      MakeRecord({.date = start + 21 * day,
                                  .odometer = 53110,
                                  .volume = 33.0,
                                  .fuelType = 1,
                                  .amount = 247.5,
                                  .full = true,
                                  .station = ToCodePage(QStringLiteral("中石油"))})};
    // The records were set directly, past the dialog's commands, so the values derived from them
    // have to be worked out here before a report is made.
    main.Recalculate();
  }

 private Q_SLOTS:
  void init() {
    // Created before TMPDIR is changed below, so the root lies in the ordinary temporary folder
    // and not inside itself.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    for (const char* dir : {"start", "tmp dir", "config", "data/applications", "etc-xdg", "share"})
      QVERIFY(QDir().mkpath(Path(QString::fromLatin1(dir))));
    m_start = Path(QStringLiteral("start"));
    m_tmp = Path(QStringLiteral("tmp dir"));
    // The report reads its templates from the start directory, so the shipped ones are copied into
    // the temporary one.
    for (const char* name : {"template1.html", "template2.html"})
      QVERIFY(QFile::copy(QString::fromStdString(test::SourceResDir() + "/") + QString::fromLatin1(name),
                          m_start + u'/' + QString::fromLatin1(name)));
    m_startDir = std::make_unique<ScopedStartDir>(m_start.toStdString());
    // Nothing of the machine's own desktop may answer.
    const std::pair<const char*, QString> env[] = {
        {"TMPDIR", m_tmp},
        {"XDG_CONFIG_HOME", Path(QStringLiteral("config"))},
        {"XDG_DATA_HOME", Path(QStringLiteral("data"))},
        {"XDG_CONFIG_DIRS", Path(QStringLiteral("etc-xdg"))},
        {"XDG_DATA_DIRS", Path(QStringLiteral("share"))},
        {"XDG_CURRENT_DESKTOP", QString()},
    };
    for (const auto& [name, value] : env)
      m_env.push_back(std::make_unique<ScopedEnv>(name, value.toStdString()));
  }

  void cleanup() {
    // The environment and the start directory are given back first, so that neither points into
    // the folder when it is deleted.
    m_env.clear();
    m_startDir.reset();
    m_root.reset();
  }

  void saveWritesTheReportUnderTheNameWithHtmlAdded_data() {
    QTest::addColumn<int>("reportType");
    QTest::addColumn<QByteArray>("expected");  // a sign of the report type
    QTest::newRow("records") << 0 << Cp(QStringLiteral("<td class=\"pla\"><b>壳牌</b> & 洗车</td>"));
    // Two segments come out of the three fill-ups, so a row numbered 2 must be there.
    QTest::newRow("segments") << 1 << Cp(QStringLiteral("<td class=\"ind\">2</td>"));
  }
  void saveWritesTheReportUnderTheNameWithHtmlAdded() {
    QFETCH(int, reportType);
    QFETCH(QByteArray, expected);
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    // Given without an extension: the file and the message must both have .html added.
    const QString name = Path(QStringLiteral("油耗报告"));
    Report(main, {reportType, 1, name});

    QCOMPARE(Texts(boxes), QStringList({QStringLiteral("报告文件已成功保存到") + name + QStringLiteral(".html！")}));
    const QByteArray page = ReadBytes(name + QStringLiteral(".html"));
    QVERIFY(page.contains(expected));
    // A placeholder left in the page would mean that the template asked for a value it did not
    // get.
    QVERIFY(!page.contains("${"));
    // Saving goes to the chosen file alone and leaves no temporary report.
    QVERIFY(TempReports().isEmpty());
  }

  void cancelProducesNothing_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("Cancel button") << Ending::kCancelButton;
    QTest::newRow("Escape") << Ending::kEscape;
    QTest::newRow("close box") << Ending::kCloseBox;
  }
  void cancelProducesNothing() {
    QFETCH(Ending, ending);
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    // Report type, action and name are all valid, so the way the dialog ends is the only reason
    // for nothing to be written.
    Report(main, {1, 1, Path(QStringLiteral("r.html")), ending});
    QVERIFY(boxes.texts.empty());
    QVERIFY(!QFile::exists(Path(QStringLiteral("r.html"))));
    QVERIFY(TempReports().isEmpty());
  }

  void anExistingFileIsOverwrittenOnlyAfterOk_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(IDCANCEL);
    QTest::newRow("OK") << int(IDOK);
  }
  void anExistingFileIsOverwrittenOnlyAfterOk() {
    QFETCH(int, answer);
    // The extension is in capitals and is still accepted as one: the messages and the file keep
    // the name as given, without .html behind it.
    const QString name = Path(QStringLiteral("旧报告.HTM"));
    WriteBytes(name, "old report");
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    // The answer to the overwrite question; the box after a successful save needs none.
    boxes.answers = {answer};
    Report(main, {0, 1, name});

    QStringList expected = {QStringLiteral("文件") + name + QStringLiteral("已存在，是否覆盖？")};
    // With Cancel the question stays the only box; neither success nor failure is reported.
    if (answer == IDOK) expected << QStringLiteral("报告文件已成功保存到") + name + QStringLiteral("！");
    QCOMPARE(Texts(boxes), expected);
    QCOMPARE(boxes.flags[0], unsigned(MB_OKCANCEL));
    const QByteArray page = ReadBytes(name);
    if (answer == IDOK)
      QVERIFY(page.contains(Cp(QStringLiteral("加油记录报告"))));
    else
      QCOMPARE(page, QByteArray("old report"));
  }

  // An existing folder passes for an existing file at first, so the question comes. No answer is
  // queued, and the recorder's default lets the command go on to the point where the file cannot
  // be created.
  void aDirectoryAsTargetAsksThenFailsTwice() {
    const QString name = Path(QStringLiteral("folder.html"));
    QVERIFY(QDir().mkpath(name));
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    Report(main, {0, 1, name});

    // Two failures are reported in turn, first that the file could not be created, then that the
    // saving as a whole failed.
    QCOMPARE(Texts(boxes), QStringList({QStringLiteral("文件") + name + QStringLiteral("已存在，是否覆盖？"),
                                        QStringLiteral("创建报告文件失败！请检查文件权限。"), QStringLiteral("报告文件保存失败！")}));
    QCOMPARE(boxes.flags[1], unsigned(MB_ICONERROR));
    QCOMPARE(boxes.flags[2], unsigned(MB_OK));
    QVERIFY(QFileInfo(name).isDir());
  }

  // The browser gets the temporary report by the entry's Exec rules: a field
  // code and everything after it become the file, a line without one gets
  // the file appended. The program starts without a shell, so the blank in
  // the temporary folder's name reaches it inside one argument.
  void theBrowserOpensTheTemporaryReport_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("leading");  // the arguments before the file
    QTest::newRow("field code and a further switch")
        << QStringLiteral("BROWSER %u --new-window") << QStringList();
    QTest::newRow("no field code") << QStringLiteral("BROWSER --new-window")
                                   << QStringList({QStringLiteral("--new-window")});
  }
  void theBrowserOpensTheTemporaryReport() {
    QFETCH(QString, exec);
    QFETCH(QStringList, leading);
    const QString args = RegisterBrowser(exec);
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    // The name is typed although the report goes to the browser. It must not be used, and as a
    // relative name it would end up in the start directory.
    Report(main, {1, 0, QStringLiteral("ignored.html")});

    QVERIFY(boxes.texts.empty());
    const QString temp = m_tmp + QStringLiteral("/DOROVIVOZ0.htm");
    // The browser is a process of its own and may still be running when the command returns, so
    // its output is waited for, at most 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(args), 10000);
    // With "%u --new-window" the file is the only argument, since the switch behind the code is
    // dropped; without a code the switch comes first and the file last.
    QCOMPARE(QString::fromUtf8(ReadBytes(args)).split(u'\n', Qt::SkipEmptyParts),
             leading + QStringList({temp}));
    QVERIFY(ReadBytes(temp).contains(Cp(QStringLiteral("分段油耗报告"))));
    QVERIFY(!QFile::exists(Path(QStringLiteral("start/ignored.html"))));

    // The report stays for the browser; the next one takes the next number.
    QFile::remove(args);
    Report(main, {0, 0, QString()});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(args), 10000);
    QCOMPARE(TempReports(),
             QStringList({QStringLiteral("DOROVIVOZ0.htm"), QStringLiteral("DOROVIVOZ1.htm")}));
  }

  void aMissingOrUnstartableBrowserIsReportedAndTheReportRemoved_data() {
    QTest::addColumn<QString>("exec");  // empty: no browser registered
    QTest::addColumn<QString>("message");
    QTest::newRow("none registered") << QString() << QStringLiteral("找不到浏览器！");
    QTest::newRow("cannot be started")
        << QStringLiteral("/nonexistent/kelvo-browser %u") << QStringLiteral("启动浏览器失败！");
    // NOEXEC is replaced in the test by the quoted path of a file without execute permission.
    QTest::newRow("not executable") << QStringLiteral("NOEXEC %f") << QStringLiteral("启动浏览器失败！");
  }
  void aMissingOrUnstartableBrowserIsReportedAndTheReportRemoved() {
    QFETCH(QString, exec);
    QFETCH(QString, message);
    // With an empty line nothing is registered, and as the environment hides the machine's own
    // desktop, no browser can be found.
    if (!exec.isEmpty()) {
      const QString noexec = Path(QStringLiteral("plain file"));
      WriteBytes(noexec, "#!/bin/sh\n");
      // replace() changes the string it is called on, so it works on a copy. The script written
      // along with the entry stays unused, because the line does not name it.
      RegisterBrowser(QString(exec).replace(QStringLiteral("NOEXEC"), u'"' + noexec + u'"'));
    }
    CFuelLogDlg main;
    FillLog(main);
    MessageBoxRecorder boxes;
    Report(main, {0, 0, QString()});

    // One message for each cause, and no second one for the report as a whole.
    QCOMPARE(Texts(boxes), QStringList({message}));
    QCOMPARE(boxes.flags[0], unsigned(MB_OK));
    // No browser will read the temporary report, so it has to be gone, unlike after a successful
    // start.
    QVERIFY(TempReports().isEmpty());
    QVERIFY(!QFile::exists(Path(QStringLiteral("args.txt"))));
  }
};

KELVO_GUI_TEST(ReportCommandTest)
#include "report_command_test.moc"
