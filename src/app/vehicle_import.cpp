// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_import.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/data_folder.h"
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

// A new folder under the data folder named after the vehicle (with a number
// when the name is taken), the report templates copied in.
std::string NewVehicleFolder(const std::string& name, std::string& error) {
  const std::string data = DataFolderPath();
  if (data.empty() || !PrepareDataFolder(data, TemplateSourceDirs())) {
    error = FillArgs(WindowText("CFuelLogDlg", "无法创建文件夹：%1"), {data});
    return {};
  }
  const std::string base = data + "/" + CodePageToUtf8(name);
  for (int n = 1;; ++n) {
    std::string folder = n == 1 ? base : base + " " + FormatInt(n);
    if (::mkdir(folder.c_str(), 0700) == 0) {
      PrepareDataFolder(folder, TemplateSourceDirs());
      return folder;
    }
    if (errno != EEXIST || n == 1000) {
      error = FillArgs(WindowText("CFuelLogDlg", "无法创建文件夹：%1"), {folder});
      return {};
    }
  }
}

}  // namespace

std::string ImportAsNewVehicle(const std::string& name, std::vector<RefuelRecord> records, std::string& error) {
  error.clear();
  const std::string folder = NewVehicleFolder(VehicleName(name), error);
  if (folder.empty()) return {};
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
