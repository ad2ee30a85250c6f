// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vehicle_dlgs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/directories.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/file_chooser.h"
#include "platform/whole_file.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {


QString VehicleFolderText(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

void TellVehicleListResult(VehicleListResult result, const std::string& name, int error) {
  switch (result) {
    case VehicleListResult::kDone:
      return;
    case VehicleListResult::kNameTaken:
      AfxMessageBox(FillArgs(WindowText("CVehicleDlg", "已有名为“%1”的车辆，请换一个名称。"), {name}));
      return;
    case VehicleListResult::kNameInvalid:
      AfxMessageBox(WindowText("CVehicleDlg", "车辆名称不能为空，也不能含有“/”、制表符或换行。"));
      return;
    case VehicleListResult::kFolderListed:
      AfxMessageBox(WindowText("CVehicleDlg", "此文件夹已是另一辆车的文件夹。"));
      return;
    case VehicleListResult::kNotFound:
      AfxMessageBox(FillArgs(WindowText("CVehicleDlg", "车辆“%1”已不在车辆列表中（可能已在另一个窗口中更改）。"),
                             {name}));
      return;
    case VehicleListResult::kFileError:
      AfxMessageBox(FillArgs(WindowText("CVehicleDlg", "无法更改车辆列表：%1\n%2"),
                             {FileErrorReason(error), VehicleListPath()}),
                    MB_ICONERROR);
      return;
  }
}

// ---- a vehicle's name ---------------------------------------------------

CVehicleNameDlg::CVehicleNameDlg(Kind kind, const QString& name, const QString& folder, QWidget* pParent)
    : QDialog(pParent), m_kind(kind), m_original(name), m_folder(folder) {
  setObjectName(QStringLiteral("vehicleNameDialog"));
  setWindowTitle(kind == Kind::kNew         ? QCoreApplication::translate("CVehicleDlg", "新建车辆")
                 : kind == Kind::kAddFolder ? QCoreApplication::translate("CVehicleDlg", "添加文件夹为车辆")
                                            : QCoreApplication::translate("CVehicleDlg", "重命名车辆"));
  setFont(DialogFont());
  auto* layout = new QVBoxLayout(this);

  auto* lblName = new QLabel(QCoreApplication::translate("CVehicleDlg", "车辆名称(&M)："), this);
  m_edtName = new QLineEdit(name, this);
  m_edtName->setObjectName(QStringLiteral("name"));
  m_edtName->setAccessibleName(QCoreApplication::translate("CVehicleDlg", "车辆名称"));
  m_edtName->selectAll();
  lblName->setBuddy(m_edtName);
  layout->addWidget(lblName);
  layout->addWidget(m_edtName);

  QPushButton* choose = nullptr;
  if (kind != Kind::kRename) {
    m_lblFolder = new QLabel(this);
    m_lblFolder->setObjectName(QStringLiteral("folder"));
    m_lblFolder->setWordWrap(true);
    m_lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_lblFolder);
    if (kind == Kind::kNew) {
      choose = new QPushButton(QCoreApplication::translate("CVehicleDlg", "选择位置(&F)..."), this);
      choose->setObjectName(QStringLiteral("chooseFolder"));
      choose->setAutoDefault(false);
      auto* row = new QHBoxLayout;
      row->addWidget(choose);
      row->addStretch();
      layout->addLayout(row);
      connect(choose, &QPushButton::clicked, this, &CVehicleNameDlg::OnChooseFolder);
      connect(m_edtName, &QLineEdit::textChanged, this, &CVehicleNameDlg::ShowFolder);
    }
    ShowFolder();
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("CVehicleDlg", "确定"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("CVehicleDlg", "取消"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  m_edtName->setFocus();
  UseDialogKeys(*this);
  resize(420, sizeHint().height());
}

QString CVehicleNameDlg::Name() const { return m_edtName->text().trimmed(); }

QString CVehicleNameDlg::Folder() const { return m_folder; }

void CVehicleNameDlg::ShowFolder() {
  if (m_lblFolder == nullptr) return;
  if (m_kind == Kind::kAddFolder) {
    m_lblFolder->setText(QCoreApplication::translate("CVehicleDlg", "文件夹：%1").arg(m_folder));
    return;
  }
  const QString name = Name().isEmpty() ? QCoreApplication::translate("CVehicleDlg", "（车辆名称）") : Name();
  m_lblFolder->setText(QCoreApplication::translate("CVehicleDlg", "将新建文件夹：%1").arg(m_folder + QLatin1Char('/') + name));
}

void CVehicleNameDlg::OnChooseFolder() {
  FileChooserRequest request;
  request.parent = this;
  request.form = FileChooserRequest::Form::kFolder;
  request.title = QCoreApplication::translate("CVehicleDlg", "新车辆的文件夹建在哪里");
  request.initialName = m_folder;
  if (const std::optional<QString> chosen = ChooseFile(request)) {
    m_folder = *chosen;
    ShowFolder();
  }
  m_edtName->setFocus();
}

void CVehicleNameDlg::accept() {
  const std::string name = ToCodePage(Name());
  VehicleListResult problem = VehicleListResult::kDone;
  if (!IsValidVehicleName(name))
    problem = VehicleListResult::kNameInvalid;
  else if (!(m_kind == Kind::kRename && Name() == m_original) && VehicleNamed(name))
    problem = VehicleListResult::kNameTaken;
  if (problem != VehicleListResult::kDone) {
    TellVehicleListResult(problem, name, 0);
    m_edtName->setFocus();
    m_edtName->selectAll();
    return;
  }
  QDialog::accept();
}

// ---- the list of vehicles -------------------------------------------------

CManageVehiclesDlg::CManageVehiclesDlg(QWidget* pParent) : QDialog(pParent) {
  setObjectName(QStringLiteral("manageVehiclesDialog"));
  setWindowTitle(QCoreApplication::translate("CVehicleDlg", "管理车辆"));
  setFont(DialogFont());
  auto* layout = new QVBoxLayout(this);

  auto* lblList = new QLabel(QCoreApplication::translate("CVehicleDlg", "车辆(&V)："), this);
  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("vehicles"));
  m_list->setAccessibleName(QCoreApplication::translate("CVehicleDlg", "车辆"));
  m_list->setRootIsDecorated(false);
  m_list->setHeaderLabels({QCoreApplication::translate("CVehicleDlg", "名称"), QCoreApplication::translate("CVehicleDlg", "文件夹")});
  m_list->header()->setStretchLastSection(true);
  lblList->setBuddy(m_list);
  layout->addWidget(lblList);
  layout->addWidget(m_list, 1);

  auto* note = new QLabel(QCoreApplication::translate("CVehicleDlg", "移除车辆只是把它从列表中去掉，它的文件夹和记录都保留。"), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  m_btnRename = new QPushButton(QCoreApplication::translate("CVehicleDlg", "重命名(&R)..."), this);
  m_btnRename->setObjectName(QStringLiteral("rename"));
  m_btnRemove = new QPushButton(QCoreApplication::translate("CVehicleDlg", "移除(&D)"), this);
  m_btnRemove->setObjectName(QStringLiteral("remove"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(m_btnRename, QDialogButtonBox::ActionRole);
  buttons->addButton(m_btnRemove, QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(QCoreApplication::translate("CVehicleDlg", "关闭"));
  close->setObjectName(QStringLiteral("close"));
  close->setDefault(true);
  layout->addWidget(buttons);
  connect(m_btnRename, &QPushButton::clicked, this, &CManageVehiclesDlg::OnRename);
  connect(m_btnRemove, &QPushButton::clicked, this, &CManageVehiclesDlg::OnRemove);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CManageVehiclesDlg::UpdateButtons);

  Reload();
  m_list->setFocus();
  UseDialogKeys(*this);
  resize(560, 320);
}

void CManageVehiclesDlg::Reload(const QString& select) {
  m_list->clear();
  int error = 0;
  const std::vector<Vehicle> vehicles = ReadVehicles(&error);
  if (error != 0) TellVehicleListResult(VehicleListResult::kFileError, {}, error);
  for (const Vehicle& vehicle : vehicles) {
    auto* item = new QTreeWidgetItem(m_list, {FromCodePage(vehicle.name), VehicleFolderText(vehicle.folder)});
    if (item->text(0) == select) m_list->setCurrentItem(item);
  }
  if (m_list->currentItem() == nullptr && m_list->topLevelItemCount() > 0)
    m_list->setCurrentItem(m_list->topLevelItem(0));
  m_list->resizeColumnToContents(0);
  UpdateButtons();
}

void CManageVehiclesDlg::UpdateButtons() {
  const bool selected = m_list->currentItem() != nullptr;
  m_btnRename->setEnabled(selected);
  m_btnRemove->setEnabled(selected);
}

void CManageVehiclesDlg::OnRename() {
  QTreeWidgetItem* item = m_list->currentItem();
  if (item == nullptr) return;
  const QString from = item->text(0);
  CVehicleNameDlg dlg(CVehicleNameDlg::Kind::kRename, from, QString(), this);
  if (ExecDialog(dlg) != QDialog::Accepted) return;
  const VehicleListResult result = RenameVehicle(ToCodePage(from), ToCodePage(dlg.Name()));
  const int error = errno;
  TellVehicleListResult(result, ToCodePage(result == VehicleListResult::kNotFound ? from : dlg.Name()), error);
  if (result == VehicleListResult::kDone) m_changed = true;
  Reload(result == VehicleListResult::kDone ? dlg.Name() : from);
}

void CManageVehiclesDlg::OnRemove() {
  QTreeWidgetItem* item = m_list->currentItem();
  if (item == nullptr) return;
  const std::string name = ToCodePage(item->text(0));
  const std::string folder = ToCodePage(item->text(1));
  if (AfxMessageBox(FillArgs(WindowText("CVehicleDlg", "从车辆列表中移除“%1”？\n\n"
                                                       "它的文件夹和其中的记录都不会被删除：\n%2"),
                             {name, folder}),
                    MB_YESNO) != IDYES)
    return;
  const VehicleListResult result = RemoveVehicle(name);
  TellVehicleListResult(result, name, errno);
  if (result == VehicleListResult::kDone) m_changed = true;
  Reload();
}

}  // namespace kelvo
