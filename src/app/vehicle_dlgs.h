// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The vehicle menu's dialogs: a vehicle's name (new, an existing folder, a
// rename), and the list of vehicles to rename or remove.
#include <QDialog>
#include <QString>
#include <string>

#include "vehicle/vehicle_list.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace kelvo {

// A box that says why a change of the list did not happen (nothing for kDone).
void TellVehicleListResult(VehicleListResult result, const std::string& name, int error);

class CVehicleNameDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Kind {
    kNew,        // a new vehicle; folder: where its new folder is made (a button changes it)
    kAddFolder,  // an existing folder as a vehicle; folder: that folder
    kRename,     // another name for the vehicle named name
  };
  CVehicleNameDlg(Kind kind, const QString& name, const QString& folder, QWidget* pParent = nullptr);

  QString Name() const;    // as typed, without blanks around it
  QString Folder() const;  // as given, or chosen with the button

  // OK: a name the list takes (a box says what is wrong, and the dialog stays).
  void accept() override;

 private:
  void OnChooseFolder();
  void ShowFolder();

  Kind m_kind;
  QString m_original;
  QString m_folder;
  QLineEdit* m_edtName = nullptr;
  QLabel* m_lblFolder = nullptr;
};

class CManageVehiclesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CManageVehiclesDlg(QWidget* pParent = nullptr);

  // Whether a vehicle was renamed or removed.
  bool Changed() const { return m_changed; }

 private:
  void Reload(const QString& select = {});
  void OnRename();
  void OnRemove();
  void UpdateButtons();

  QTreeWidget* m_list = nullptr;
  QPushButton* m_btnRename = nullptr;
  QPushButton* m_btnRemove = nullptr;
  bool m_changed = false;
};

}  // namespace kelvo
