// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvo: a refuelling log. Runs its main dialog in the current directory, in
// DIR when one is given, or with --data-folder (the desktop entry, `./run`
// alone) in the per-user data folder.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/fuel_log_app.h"
#include "app/program_icon.h"
#include "app/version.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"
#include "platform/qt/translations.h"

static kelvo::CFuelLogApp theApp;

int main(int argc, char* argv[]) {
  // Before the application object: help, version and bad usage need no display.
  const kelvo::StartCommand start = kelvo::ReadCommandLine(argc, argv);
  if (start.exitStatus) return *start.exitStatus;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvo"));
  QApplication::setApplicationVersion(QString::fromLatin1(kelvo::ProgramVersion()));
  QApplication::setDesktopFileName(QStringLiteral("io.github.kelvo.Kelvo"));
  QApplication::setWindowIcon(kelvo::ProgramIcon());
  kelvo::LoadTranslations(QLocale::system());
  kelvo::InstallQtMessageBoxPresenter();

  if (start.dataFolder) {
    const std::string folder = kelvo::DataFolderPath();
    if (!kelvo::PrepareDataFolder(folder, kelvo::TemplateSourceDirs()) || chdir(folder.c_str()) != 0) {
      // Running elsewhere would put the log where the user does not expect it.
      kelvo::AfxMessageBox(QCoreApplication::translate("CFuelLogDlg", "无法打开数据文件夹：%1")
                               .arg(QFile::decodeName(folder.c_str())));
      return kelvo::kExitCannotStart;
    }
  }

  theApp.InitInstance();
  return 0;
}
