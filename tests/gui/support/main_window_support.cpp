// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/main_window_support.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>
#include <cstring>

#include "entry/qt/refuel_dlg.h"
#include "support/refuel_dlg_support.h"
#include "support/table_texts.h"

namespace kelvo::test {

// Supplies main window tests with a log file in a temporary start folder, and with ways to change
// and observe it. LogLine and DayLine build the bytes that WriteLog or WriteOutside puts there,
// the latter through a separate process, and LogWriteWatch counts finished writes. AddWithOdometer
// and ListColumn work on the window itself.
std::string TempStartDir::LogPath() const { return m_dir.path().toStdString() + "/zav.dat"; }

void TempStartDir::WriteLog(const std::string& bytes) const { WriteFile(LogPath(), bytes); }

std::string TempStartDir::ReadLog() const { return ReadFile(LogPath()); }

bool TempStartDir::LogExists() const { return QFile::exists(QString::fromStdString(LogPath())); }

LogWriteWatch::LogWriteWatch(const QString& folder) {
  m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Watches the folder rather than the file, since a file renamed over the log is a new inode that
  // a watch on the old one would miss. The two events cover replacing by rename and writing in
  // place.
  if (m_fd >= 0) inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
}

LogWriteWatch::~LogWriteWatch() {
  if (m_fd >= 0) close(m_fd);
}

// Drains the queued events without waiting: the descriptor is non-blocking, so read fails once the
// queue is empty. The count adds up over calls rather than starting afresh.
int LogWriteWatch::Count() {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = read(m_fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && std::strcmp(event->name, "zav.dat") == 0) ++m_count;
      // Events vary in length: len covers the name with its padding and follows the fixed part.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  return m_count;
}

std::string LogLine(long date, long odometer, const char* volume, int fuelType, const char* amount, int full,
                    const std::string& station, const std::string& notes) {
  // Volume and amount come as text, so a test decides their exact digits.
  return std::to_string(date) + "\t" + std::to_string(odometer) + "\t" + volume + "\t" +
         std::to_string(fuelType) + "\t" + amount + "\t" + std::to_string(full) + "\t" + station + "\t" +
         notes + "\r\n";
}

std::string DayLine(long day, long odometer, const char* station, const std::string& notes) {
  return LogLine(kJun11_2006 + day * kDay, odometer, "30.00", 1, "200.00", 1, station, notes);
}

void WriteOutside(const QString& folder, const QString& name, const std::string& bytes, bool inPlace) {
  WriteFile(QDir(folder).filePath(QStringLiteral("next")).toStdString(), bytes);
  QProcess shell;
  shell.setWorkingDirectory(folder);
  // In place, cat keeps the log's inode and rewrites its content; mv puts a new file under the
  // name. The argument after the command becomes $0, quoted so that a name with blanks stays
  // whole.
  const QString command =
      inPlace ? QStringLiteral("cat next > \"$0\" && rm next") : QStringLiteral("mv next \"$0\"");
  shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, name});
  QVERIFY(shell.waitForFinished(10000));
  QCOMPARE(shell.exitCode(), 0);
}

void WriteOutside(const TempStartDir& dir, const std::string& bytes, bool inPlace) {
  WriteOutside(dir.Path(), QStringLiteral("zav.dat"), bytes, inPlace);
}

void AddWithOdometer(CFuelLogDlg& dlg, const char* odometer, const std::function<void()>& meanwhile) {
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    Type(Control<QLineEdit>(&d, CRefuelDlg::IDC_ODOMETER), QString::fromLatin1(odometer));
    // Runs with the odometer typed and OK not yet clicked, so a test can act while the entry is
    // still open.
    if (meanwhile) meanwhile();
    ClickOk(d);
  });
  dlg.OnOK();
}

QStringList ListColumn(const CFuelLogDlg& dlg, int column) {
  return ColumnTexts(Control<QTableView>(&dlg, IDC_LIST), column);
}

}  // namespace kelvo::test
