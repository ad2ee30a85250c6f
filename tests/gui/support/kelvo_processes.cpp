// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/kelvo_processes.h"

#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "support/program_path.h"

namespace kelvo::test {

// Follows a separate Kelvo process from outside by reading Linux's /proc. The waits poll for up to
// 20 seconds and pause with qWait, which keeps the event loop running so that QProcess can notice
// an exit. The lock overloads all end in this one, which matches the path's inode against the lock
// table and asks alive() only after looking, while KelvoProcessesIn relies on ProcessAlive to drop
// ended processes.
bool WaitForFlock(const std::string& path, const std::function<bool()>& alive) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 20000) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
      QFile locks(QStringLiteral("/proc/locks"));
      // The colon and blank enclose the whole number, so inode 123 matches neither 1234 nor 5123.
      const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino)) + ' ';
      if (locks.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : locks.readAll().split('\n'))
          if (line.contains("FLOCK") && line.contains(inode)) return true;
      }
    }
    if (!alive()) return false;
    QTest::qWait(20);
  }
  return false;
}

bool WaitForFlock(const std::string& path, QProcess& process) {
  return WaitForFlock(path, [&process] { return process.state() != QProcess::NotRunning; });
}

bool WaitForLock(const QString& folder, QProcess& process) { return WaitForFlock(folder.toStdString(), process); }

void StartKelvo(QProcess& process, const QString& folder) {
  process.setProgram(KelvoProgram());
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start();
}

bool WaitForSignalHandler(QProcess& process) {
  // The process identifier in the path below is valid only once the process has started.
  if (!process.waitForStarted(20000)) return false;
  const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 20000 && process.state() == QProcess::Running) {
    QFile file(status);
    if (file.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        // The mask is hexadecimal, with signal n at bit n - 1. SIGTERM is 15, so bit 14 counts: a
        // mask of 4000 has it set. The 7 skips "SigCgt:".
        if (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (SIGTERM - 1))) return true;
      }
    }
    QTest::qWait(10);
  }
  return false;
}

bool ProcessAlive(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) S ...": a zombie (Z) or dead (X) process has ended.
  const QByteArray line = stat.readAll();
  // The name may itself contain a parenthesis, so the last one is taken: in "12 (a) b) S" it is at
  // 8 and the state letter at 10.
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && close + 2 < line.size() && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

QList<qint64> KelvoProcessesIn(const QString& folder) {
  // The links under /proc hold resolved paths, so both sides must be canonical to compare equal.
  const QString program = QFileInfo(KelvoProgram()).canonicalFilePath();
  const QString wanted = QFileInfo(folder).canonicalFilePath();
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    const QString base = QStringLiteral("/proc/") + entry;
    if (QFileInfo(base + QStringLiteral("/exe")).symLinkTarget() != program) continue;
    if (QFileInfo(base + QStringLiteral("/cwd")).symLinkTarget() != wanted) continue;
    if (ProcessAlive(pid)) found << pid;
  }
  return found;
}

}  // namespace kelvo::test
