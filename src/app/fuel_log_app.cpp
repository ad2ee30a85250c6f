#include "app/fuel_log_app.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "app/fuel_log_dlg.h"
#include "platform/qt/dialog_runner.h"
#include "platform/start_dir.h"

namespace kelvo {

std::string CurrentDirectory() {
  // getcwd with no buffer allocates one of the length needed: no length limit.
  std::unique_ptr<char, decltype(&std::free)> path(getcwd(nullptr, 0), &std::free);
  return path ? std::string(path.get()) : std::string(".");
}

bool CFuelLogApp::InitInstance() {
  g_startDir = CurrentDirectory();
  CFuelLogDlg dlg;
  ExecDialog(dlg);
  return false;
}

}  // namespace kelvo
