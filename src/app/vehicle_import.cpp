// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_import.h"

#include <utility>

#include "app/vehicle_creation.h"
#include "log/log_error.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/window_text.h"
#include "vehicle/vehicle_log_add.h"

namespace kelvo {

namespace {

// A vehicle's name holds no '/', tab or line break (none of them is a byte
// of a two- or four-byte GB18030 character).
std::string VehicleName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\t' || c == '\r' || c == '\n') c = ' ';
  Trim(name);
  return name.empty() ? WindowText("CFuelLogDlg", "未注明车辆") : name;
}

// Why CreateVehicle made no vehicle (code page).
std::string NotCreatedReason(const std::string& name, VehicleListResult result, int error) {
  if (result == VehicleListResult::kNameTaken)
    return FillArgs(WindowText("CFuelLogDlg", "已有名为“%1”的车辆。要把记录导入该车辆，请在它的窗口中导入此文件。"),
                    {name});
  return FillArgs(WindowText("CFuelLogDlg", "无法创建车辆：%1"), {LogErrorText(error)});
}

}  // namespace

std::string ImportAsNewVehicle(const std::string& name, std::vector<RefuelRecord> records, std::string& error) {
  error.clear();
  const std::string vehicle = VehicleName(name);
  int errorNumber = 0;
  VehicleListResult result = VehicleListResult::kDone;
  const std::string folder = CreateVehicle(vehicle, &errorNumber, {}, &result);
  if (folder.empty()) {
    error = NotCreatedReason(vehicle, result, errorNumber);
    return {};
  }
  if (!AddToVehicleLog(folder, std::move(records), error)) return {};
  return folder;
}

void ImportNewVehicles(std::vector<CImportPreviewDlg::NewVehicle> vehicles) {
  std::string made, failed;
  for (CImportPreviewDlg::NewVehicle& v : vehicles) {
    const std::string name = VehicleName(v.name);
    if (v.records.empty()) {
      failed += "\n\n" + FillArgs(WindowText("CFuelLogDlg", "“%1”没有可导入的记录，没有新建车辆。"), {name});
      continue;
    }
    const auto count = static_cast<std::int32_t>(v.records.size());
    std::string error;
    const std::string folder = ImportAsNewVehicle(v.name, std::move(v.records), error);
    if (folder.empty())
      failed += "\n\n" + FillArgs(WindowText("CFuelLogDlg", "“%1”未能导入为新车辆：\n%2"), {name, error});
    else
      made += "\n" + FillArgs(WindowText("CFuelLogDlg", "“%1”：%2条记录，文件夹：%3"),
                              {name, FormatInt(count), Utf8ToCodePage(folder)});
  }
  std::string text;
  if (!made.empty()) text = WindowText("CFuelLogDlg", "已导入为新车辆：") + made;
  if (!failed.empty()) text += (text.empty() ? failed.substr(2) : failed);
  if (!text.empty()) AfxMessageBox(text, failed.empty() ? MB_OK : MB_ICONEXCLAMATION);
}

}  // namespace kelvo
