// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_menu.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <cerrno>

#include "app/data_folder.h"
#include "app/vehicle_caption.h"
#include "app/vehicle_creation.h"
#include "app/vehicle_dlgs.h"
#include "app/vehicle_window.h"
#include "platform/directories.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_chooser.h"
#include "platform/start_dir.h"
#include "platform/whole_file.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// Another window may rename or remove this window's vehicle: the caption is
// read again whenever the window becomes active.
class CaptionFollower : public QObject {
 public:
  explicit CaptionFollower(QDialog& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
    UpdateVehicleCaptions(window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_window && event->type() == QEvent::WindowActivate) UpdateVehicleCaptions(m_window);
    return false;
  }

 private:
  QDialog& m_window;
};

// A new vehicle made and opened in its own window.
void NewVehicle(QDialog& window) {
  CVehicleNameDlg dlg(CVehicleNameDlg::Kind::kNew, QString(), QFile::decodeName(DataFolderPath().c_str()),
                      &window);
  if (ExecDialog(dlg) != QDialog::Accepted) return;
  const std::string name = ToCodePage(dlg.Name());
  int error = 0;
  VehicleListResult result = VehicleListResult::kDone;
  std::string failed;
  const std::string folder =
      CreateVehicle(name, &error, QFile::encodeName(dlg.Folder()).toStdString(), &result, &failed);
  if (folder.empty() && result == VehicleListResult::kFileError) {
    AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "无法新建车辆“%1”：%2\n%3"), {name, FileErrorReason(error), failed}),
                  MB_ICONERROR);
    return;
  }
  if (folder.empty()) {
    TellVehicleListResult(result, name, error);
    return;
  }
  OpenVehicleWindow({name, folder});
}

// A folder of the user's (a synced one, one with a log or none) named as a vehicle.
void AddFolderAsVehicle(QDialog& window) {
  FileChooserRequest request;
  request.parent = &window;
  request.form = FileChooserRequest::Form::kFolder;
  request.title = QCoreApplication::translate("CFuelLogDlg", "添加文件夹为车辆");
  const std::optional<QString> chosen = ChooseFile(request);
  if (!chosen) return;
  const std::string folder = QFile::encodeName(*chosen).toStdString();
  if (const std::optional<Vehicle> listed = VehicleOfFolder(folder)) {
    TellVehicleListResult(VehicleListResult::kFolderListed, listed->name, 0);
    return;
  }
  CVehicleNameDlg dlg(CVehicleNameDlg::Kind::kAddFolder, QFile::decodeName(FileNameOf(folder).c_str()), *chosen,
                      &window);
  if (ExecDialog(dlg) != QDialog::Accepted) return;
  const Vehicle vehicle{ToCodePage(dlg.Name()), folder};
  const VehicleListResult result = AddVehicle(vehicle);
  TellVehicleListResult(result, vehicle.name, errno);
  if (result != VehicleListResult::kDone) return;
  // This window's own folder is named now; another one opens.
  if (IsSameFolder(folder, g_startDir))
    UpdateVehicleCaptions(window);
  else
    OpenVehicleWindow(vehicle);
}

void ManageVehicles(QDialog& window) {
  CManageVehiclesDlg dlg(&window);
  ExecDialog(dlg);
  UpdateVehicleCaptions(window);
}

// The entries, made again each time the submenu opens: other windows change
// the list.
void FillVehicleMenu(QDialog& window, QMenu& menu) {
  menu.clear();
  int error = 0;
  for (const Vehicle& vehicle : ReadVehicles(&error)) {
    // Names are shown as they are: an '&' in one is no mnemonic.
    QString text = FromCodePage(vehicle.name);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = menu.addAction(text);
    entry->setCheckable(true);
    entry->setChecked(IsSameFolder(vehicle.folder, g_startDir));
    QObject::connect(entry, &QAction::triggered, &window, [vehicle] { OpenVehicleWindow(vehicle); });
  }
  if (!menu.isEmpty()) menu.addSeparator();
  QObject::connect(menu.addAction(QCoreApplication::translate("CFuelLogDlg", "新建车辆(&N)...")), &QAction::triggered, &window,
                   [&window] { NewVehicle(window); });
  QObject::connect(menu.addAction(QCoreApplication::translate("CFuelLogDlg", "添加文件夹为车辆...")), &QAction::triggered, &window,
                   [&window] { AddFolderAsVehicle(window); });
  QObject::connect(menu.addAction(QCoreApplication::translate("CFuelLogDlg", "管理车辆...")), &QAction::triggered, &window,
                   [&window] { ManageVehicles(window); });
}

}  // namespace

void AddVehicleMenu(QDialog& window, QMenu& menu) {
  QMenu* vehicles = menu.addMenu(QCoreApplication::translate("CFuelLogDlg", "车辆(&V)"));
  vehicles->setObjectName(QStringLiteral("vehicleMenu"));
  FillVehicleMenu(window, *vehicles);
  QObject::connect(vehicles, &QMenu::aboutToShow, &window,
                   [&window, vehicles] { FillVehicleMenu(window, *vehicles); });
  new CaptionFollower(window);
}

}  // namespace kelvo
