// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The log as the world around the window changes it: a watcher on the log's
// real folder, and the merge of a change made outside (log/open_log.h) when
// the window is idle.
#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "app/fuel_log_dlg.h"
#include "log/log_file.h"
#include "log/log_lock_path.h"
#include "platform/start_dir.h"

namespace kelvo {

namespace {

// Sync clients write a file in several steps (a new file, a rename, its
// times); one merge after the last of them.
constexpr int kWatchDelayMs = 200;

}  // namespace

CFuelLogDlg::CommandScope::CommandScope(CFuelLogDlg& window) : m_window(window) { ++m_window.m_commands; }

CFuelLogDlg::CommandScope::~CommandScope() {
  if (--m_window.m_commands == 0) m_window.MergeSeenChangeLater();
}

void CFuelLogDlg::MergeSeenChangeLater() {
  if (m_log.ChangeWaiting() || m_vehicleWaits) QTimer::singleShot(0, this, [this] { OnLogChangedOutside(); });
}

bool CFuelLogDlg::IsIdle() const {
  if (m_commands > 0 || QApplication::activePopupWidget() != nullptr) return false;
  // The main window itself runs modal; anything modal over it is a dialog,
  // a box or the file chooser.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == this;
}

void CFuelLogDlg::WatchLog() {
  if (m_watcher == nullptr) {
    m_watcher = new QFileSystemWatcher(this);
    m_watchDelay = new QTimer(this);
    m_watchDelay->setSingleShot(true);
    m_watchDelay->setInterval(kWatchDelayMs);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_watchDelay, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_watchDelay, qOverload<>(&QTimer::start));
    connect(m_watchDelay, &QTimer::timeout, this, [this] { OnLogChangedOutside(); });
  }
  // The folder sees the log replaced, created or removed; the file itself,
  // a write in place. A replaced file is a new one to watch.
  const std::string real = RealLogPath();
  const QString file = QFile::decodeName(real.empty() ? StartDirPath(kLogFileName).c_str() : real.c_str());
  const QString folder = QFileInfo(file).absolutePath();
  if (!m_watcher->files().isEmpty()) m_watcher->removePaths(m_watcher->files());
  if (!m_watcher->directories().contains(folder)) {
    if (!m_watcher->directories().isEmpty()) m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPath(folder);
  }
  if (QFileInfo::exists(file)) m_watcher->addPath(file);
}

void CFuelLogDlg::OnLogChangedOutside() {
  if (!IsIdle()) {
    m_log.ChangeWaits();  // merged by the next save, or when the command ends
    m_vehicleWaits = true;
    return;
  }
  WatchLog();
  // The vehicle's settings beside the log may have come with it.
  ReadVehicle(true);
  {
    const CommandScope command(*this);
    m_log.FollowOutside();
  }
  // A sync client may have left a conflict copy beside the log meanwhile.
  OfferConflictCopies();
}

bool CFuelLogDlg::MergeOutsideChanges(bool tell) { return m_log.MergeOutside(tell); }

}  // namespace kelvo
