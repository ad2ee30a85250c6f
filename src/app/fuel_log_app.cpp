#include "app/fuel_log_app.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cstdlib>
#include <memory>

#include "app/fuel_log_dlg.h"
#include "log/log_leftovers.h"
#include "platform/codepage.h"
#include "platform/dir_lock.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/signal_pipe.h"
#include "platform/start_dir.h"

namespace kelvo {

std::string CurrentDirectory() {
  // getcwd with no buffer allocates one of the length needed: no length limit.
  std::unique_ptr<char, decltype(&std::free)> path(getcwd(nullptr, 0), &std::free);
  return path ? std::string(path.get()) : std::string(".");
}

bool CFuelLogApp::InitInstance() {
  g_startDir = CurrentDirectory();
  // Before anything else: a signal from now on ends the window through its
  // close path instead of killing the process.
  const int signalFd = InstallTerminationSignalPipe();

  // One window per log, for the life of the window. Where the file system
  // refuses locks, Kelvo runs without one.
  const DirLock lock(g_startDir);
  if (lock.GetState() == DirLock::State::Busy) {
    AfxMessageBox(CP("此文件夹中的记录已在另一个Kelvo窗口中打开：\n") + g_startDir +
                  CP("\n\n请使用已打开的窗口。"));
    return false;
  }
  if (lock.GetState() == DirLock::State::Held) RemoveSaveLeftovers(g_startDir);

  CFuelLogDlg dlg;
  std::unique_ptr<QSocketNotifier> signals;
  if (signalFd >= 0) {
    signals = std::make_unique<QSocketNotifier>(signalFd, QSocketNotifier::Read);
    QObject::connect(signals.get(), &QSocketNotifier::activated, &dlg, [&dlg, signalFd] {
      DrainSignalPipe(signalFd);
      dlg.OnEndSession();
    });
  }
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(gui, &QGuiApplication::commitDataRequest, &dlg,
                     [&dlg](QSessionManager&) { dlg.OnEndSession(); });
  }
  ExecDialog(dlg);
  return false;
}

}  // namespace kelvo
