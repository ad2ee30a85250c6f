// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fuel_log_app.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cstdlib>
#include <memory>

#include "app/fuel_log_dlg.h"
#include "app/start_boxes.h"
#include "app/window_answer.h"
#include "log/log_leftovers.h"
#include "log/log_lock_path.h"
#include "platform/codepage.h"
#include "platform/dir_lock.h"
#include "platform/file_lock.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/signal_pipe.h"
#include "platform/start_dir.h"
#include "platform/window_text.h"

namespace kelvo {

std::string CurrentDirectory() {
  // getcwd with no buffer allocates one of the length needed: no length limit.
  std::unique_ptr<char, decltype(&std::free)> path(getcwd(nullptr, 0), &std::free);
  return path ? std::string(path.get()) : std::string(".");
}

bool CFuelLogApp::InitInstance() {
  g_startDir = CurrentDirectory();
  // Before anything else: a signal from now on ends the window through its
  // close path instead of killing the process; during the start boxes,
  // before there is a window, it ends the program at once.
  const int signalFd = InstallTerminationSignalPipe();
  CFuelLogDlg* window = nullptr;
  std::unique_ptr<QSocketNotifier> signals;
  if (signalFd >= 0) {
    signals = std::make_unique<QSocketNotifier>(signalFd, QSocketNotifier::Read);
    QObject::connect(signals.get(), &QSocketNotifier::activated, [&window, signalFd] {
      DrainSignalPipe(signalFd);
      if (window == nullptr || StartBoxScope::Active()) EndAtStartBox();
      window->OnEndSession();
    });
  }

  // One window per log, for the life of the window. Where the file system
  // refuses locks, Kelvo runs without one.
  const DirLock lock(g_startDir);
  if (lock.GetState() == DirLock::State::Busy) {
    const StartBoxScope box;
    AfxMessageBox(FillArgs(
        WindowText("CFuelLogDlg", "此文件夹中的记录已在另一个Kelvo窗口中打开：\n%1\n\n请使用已打开的窗口。"),
        {g_startDir}));
    return false;
  }
  // The same for the file the log really is: two folders may link one log,
  // while two logs in one folder (two cars) stay apart.
  const std::string realLog = RealLogPath();
  const std::string lockPath = realLog.empty() ? std::string() : LogLockPath(realLog);
  const FileLock realLock(lockPath);
  if (realLock.GetState() == FileLock::State::Busy) {
    const StartBoxScope box;
    AfxMessageBox(FillArgs(
        WindowText("CFuelLogDlg", "此记录文件已在另一个Kelvo窗口中打开：\n%1\n\n请使用已打开的窗口。"),
        {realLog}));
    return false;
  }
  if (lock.GetState() == DirLock::State::Held) RemoveSaveLeftovers(g_startDir);
  if (realLock.GetState() == FileLock::State::Held) {
    const std::string restored = SweepLeftoversBeside(realLog);
    if (!restored.empty()) {
      const StartBoxScope box;
      AfxMessageBox(FillArgs(
          WindowText("CFuelLogDlg", "记录文件不存在，已用一次未完成的保存留下的完整文件恢复：\n%1\n→ %2"),
          {restored, realLog}));
    }
  }

  CFuelLogDlg dlg;
  window = &dlg;
  // Choosing this folder's vehicle in another window brings this one to the front.
  std::unique_ptr<WindowAnswerServer> answer;
  if (lock.GetState() == DirLock::State::Held) answer = std::make_unique<WindowAnswerServer>(g_startDir, dlg);
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(gui, &QGuiApplication::commitDataRequest, &dlg,
                     [&dlg](QSessionManager&) { dlg.OnEndSession(); });
  }
  ExecDialog(dlg);
  window = nullptr;
  return false;
}

}  // namespace kelvo
