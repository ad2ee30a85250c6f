// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Kelvo as a process of its own: started, waited for until it holds its
// locks, and found again by its start folder (a window started detached by
// the program itself is no child of the test).
#include <QList>
#include <QProcess>
#include <QString>
#include <functional>
#include <string>

namespace kelvo::test {

// Waits until a process holds an flock on the file or folder at path, or
// alive() says it ended. Read from /proc/locks, so that looking never takes
// the lock itself: a Kelvo starting while the test held it for a moment
// would find its folder taken and stop at the second-instance box.
bool WaitForFlock(const std::string& path, const std::function<bool()>& alive);
bool WaitForFlock(const std::string& path, QProcess& process);

// The lock on a start folder (its window is about to run).
bool WaitForLock(const QString& folder, QProcess& process);

// The built program started in folder.
void StartKelvo(QProcess& process, const QString& folder);

// Waits until process catches SIGTERM (its handler is installed: from then on
// a signal is the program's to handle), or it ended.
bool WaitForSignalHandler(QProcess& process);

// The running (not ended) processes of the built program whose current
// directory is folder.
QList<qint64> KelvoProcessesIn(const QString& folder);
// Whether pid is a process that has not ended.
bool ProcessAlive(qint64 pid);

}  // namespace kelvo::test
