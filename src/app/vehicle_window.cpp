// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_window.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cerrno>

#include "app/window_answer.h"
#include "platform/message_box.h"
#include "platform/start_dir.h"
#include "platform/whole_file.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

bool StartOwnProgram(const std::string& folder) {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), {QFile::decodeName(folder.c_str())});
}

WindowStarter& Starter() {
  static WindowStarter starter = StartOwnProgram;
  return starter;
}

}  // namespace

VehicleWindowResult OpenVehicleWindow(const Vehicle& vehicle) {
  struct stat st {};
  const bool exists = stat(vehicle.folder.c_str(), &st) == 0;
  if (!exists || !S_ISDIR(st.st_mode)) {
    const int error = exists ? ENOTDIR : errno;
    AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "车辆“%1”的文件夹无法打开（%2）：\n%3\n\n"
                                                     "它仍在车辆列表中，可在“管理车辆”中移除。"),
                           {vehicle.name, FileErrorReason(error), vehicle.folder}),
                  MB_ICONERROR);
    return VehicleWindowResult::kFolderMissing;
  }
  // The entry of this window's own vehicle has nothing to open.
  if (IsSameFolder(vehicle.folder, g_startDir)) return VehicleWindowResult::kThisWindow;
  if (AskWindowToFront(vehicle.folder)) return VehicleWindowResult::kRaised;
  // No answer: a new Kelvo starts there, and if a window holds the folder
  // after all (it did not answer in time), that Kelvo says so in its box.
  if (Starter()(vehicle.folder)) return VehicleWindowResult::kStarted;
  AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "无法为车辆“%1”启动Kelvo：\n%2"), {vehicle.name, vehicle.folder}),
                MB_ICONERROR);
  return VehicleWindowResult::kNotStarted;
}

WindowStarter SetWindowStarter(WindowStarter starter) {
  WindowStarter previous = Starter();
  if (starter) Starter() = std::move(starter);
  return previous;
}

}  // namespace kelvo
