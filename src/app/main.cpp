// Kelvo: a refuelling log. Runs its main dialog in the current directory, or
// with --data-folder (the desktop entry, `./run` alone) in the per-user data
// folder.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <cstring>

#include "app/data_folder.h"
#include "app/fuel_log_app.h"
#include "app/program_icon.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"

static kelvo::CFuelLogApp theApp;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvo"));
  QApplication::setDesktopFileName(QStringLiteral("kelvo"));
  QApplication::setWindowIcon(kelvo::ProgramIcon());
  kelvo::InstallQtMessageBoxPresenter();

  if (argc >= 2 && std::strcmp(argv[1], "--data-folder") == 0) {
    const std::string folder = kelvo::DataFolderPath();
    if (!kelvo::PrepareDataFolder(folder, kelvo::TemplateSourceDirs()) || chdir(folder.c_str()) != 0) {
      // Running elsewhere would put the log where the user does not expect it.
      kelvo::AfxMessageBox(QStringLiteral("无法打开数据文件夹：") + QFile::decodeName(folder.c_str()));
      return 1;
    }
  }

  theApp.InitInstance();
  return 0;
}
