// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's 车辆(&V) submenu on the real main window, by keyboard:
// a new vehicle, a folder added as one, renamed and removed ones, a vehicle
// whose folder is gone; and the captions that name the window's vehicle.
// Windows of other vehicles are not started here (a recorder stands in for
// the process start; app_vehicle_processes_test starts real ones).
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <set>

#include "app/data_folder.h"
#include "app/fuel_log_dlg.h"
#include "app/vehicle_dlgs.h"
#include "app/vehicle_window.h"
#include "mainwnd/qt/chart_window.h"
#include "platform/codepage.h"
#include "platform/start_dir.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/sample_logs.h"
#include "support/seams.h"
#include "support/vehicle_home.h"

using namespace kelvo;
using namespace kelvo::test;
namespace fs = std::filesystem;

namespace {

// Records the windows that would be started instead of starting them.
class StartRecorder {
 public:
  StartRecorder()
      : m_previous(SetWindowStarter([this](const std::string& folder) {
          started.push_back(folder);
          return true;
        })) {}
  ~StartRecorder() { SetWindowStarter(m_previous); }
  std::vector<std::string> started;

 private:
  WindowStarter m_previous;
};

QMenu* OpenVehicleSubmenu(CFuelLogDlg& dlg) {
  QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = Control<QMenu>(&dlg, "systemMenu");
  if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return nullptr;
  QTest::keyClick(menu, Qt::Key_V);
  QMenu* vehicles = Control<QMenu>(&dlg, "vehicleMenu");
  if (!QTest::qWaitFor([&] { return vehicles->isVisible(); })) return nullptr;
  return vehicles;
}

// The submenu's entries as shown ("[x] " before a checked one).
QStringList VehicleEntries(QMenu* vehicles) {
  QStringList entries;
  for (QAction* action : vehicles->actions()) {
    if (action->isSeparator()) continue;
    entries << (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text();
  }
  return entries;
}

// Chooses the entry with that text from the open submenu: made active, and Enter.
void ChooseVehicleEntry(QMenu* vehicles, const QString& text) {
  for (QAction* action : vehicles->actions()) {
    if (action->text() != text) continue;
    vehicles->setActiveAction(action);
    QTest::keyClick(vehicles, Qt::Key_Return);
    return;
  }
  QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}

void TypeVehicleName(CVehicleNameDlg& dlg, const QString& name) {
  auto* edit = Control<QLineEdit>(&dlg, "name");
  edit->selectAll();
  CommitText(edit, name);
}

void PressOk(QDialog& dlg) { QTest::mouseClick(Control<QPushButton>(&dlg, "ok"), Qt::LeftButton); }

struct MainWindow {
  CFuelLogDlg dlg;
  MainWindow() {
    dlg.show();
    dlg.activateWindow();
  }
};

}  // namespace

class AppVehicleMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A start folder that is no named vehicle, and the data folder before any
  // vehicle is made, are captioned "Kelvo" and write nothing.
  void unnamedFoldersKeepThePlainCaption() {
    VehicleHome home;
    for (const bool dataFolder : {false, true}) {
      const std::string folder = dataFolder ? DataFolderPath() : home.Folder("car");
      QVERIFY(PrepareDataFolder(folder, TemplateSourceDirs()));
      ScopedStartDir start(folder);
      MainWindow w;
      QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
      QCOMPARE(w.dlg.windowTitle(), QStringLiteral("Kelvo"));
      w.dlg.OnChart();
      QCOMPARE(Control<CChartWindow>(&w.dlg, "chartWindow")->windowTitle(), QStringLiteral("油耗图表 - Kelvo"));
      QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
      QVERIFY(vehicles);
      QCOMPARE(VehicleEntries(vehicles), (QStringList{QStringLiteral("新建车辆(&N)..."),
                                                      QStringLiteral("添加文件夹为车辆..."),
                                                      QStringLiteral("管理车辆...")}));
      vehicles->hide();
      Control<QMenu>(&w.dlg, "systemMenu")->hide();
      QVERIFY(!home.ConfigWritten());
    }
  }

  void namedVehicleCaptionsFollowTheList() {
    VehicleHome home;
    const std::string golf = home.Folder("golf");
    QVERIFY(AddVehicle({CP("高尔夫"), golf}) == VehicleListResult::kDone);
    ScopedStartDir start(golf);
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("高尔夫 - Kelvo"));
    w.dlg.OnChart();
    auto* chart = Control<CChartWindow>(&w.dlg, "chartWindow");
    QCOMPARE(chart->windowTitle(), QStringLiteral("油耗图表 - 高尔夫 - Kelvo"));

    // Another window renames it: this one follows once it is active again.
    QVERIFY(RenameVehicle(CP("高尔夫"), "Golf") == VehicleListResult::kDone);
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    w.dlg.activateWindow();
    QTRY_COMPARE(w.dlg.windowTitle(), QStringLiteral("Golf - Kelvo"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("油耗图表 - Golf - Kelvo"));
    QVERIFY(RemoveVehicle("Golf") == VehicleListResult::kDone);
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    w.dlg.activateWindow();
    QTRY_COMPARE(w.dlg.windowTitle(), QStringLiteral("Kelvo"));
  }

  // 新建车辆(&N)...: the name asked (bad ones refused in a box, the dialog
  // left open), a new folder under the data folder with the templates, and
  // its window opened.
  void newVehicleFromTheMenu() {
    VehicleHome home;
    const std::string start = home.Folder("first");
    QVERIFY(AddVehicle({"Golf", start}) == VehicleListResult::kDone);
    ScopedStartDir startDir(start);
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    StartRecorder starts;
    MessageBoxRecorder boxes;
    QStringList folderShown;
    DialogScript<CVehicleNameDlg> script([&](CVehicleNameDlg& dlg) {
      QCOMPARE(dlg.windowTitle(), QStringLiteral("新建车辆"));
      for (const QString& bad : {QString(), QStringLiteral("  "), QStringLiteral("a/b"), QStringLiteral("Golf")}) {
        TypeVehicleName(dlg, bad);
        PressOk(dlg);
        QVERIFY2(dlg.isVisible(), qPrintable(bad));
      }
      TypeVehicleName(dlg, QStringLiteral(" 摩托 "));
      folderShown << Control<QLabel>(&dlg, "folder")->text();
      PressOk(dlg);
      QVERIFY(!dlg.isVisible());
    });
    QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
    QVERIFY(vehicles);
    QCOMPARE(VehicleEntries(vehicles), (QStringList{QStringLiteral("[x] Golf"), QStringLiteral("新建车辆(&N)..."),
                                                    QStringLiteral("添加文件夹为车辆..."),
                                                    QStringLiteral("管理车辆...")}));
    QTest::keyClick(vehicles, Qt::Key_N);
    QTRY_COMPARE(script.runs, 1);
    QCOMPARE(Texts(boxes), (QStringList{QStringLiteral("车辆名称不能为空，也不能含有“/”、制表符或换行。"),
                                        QStringLiteral("车辆名称不能为空，也不能含有“/”、制表符或换行。"),
                                        QStringLiteral("车辆名称不能为空，也不能含有“/”、制表符或换行。"),
                                        QStringLiteral("已有名为“Golf”的车辆，请换一个名称。")}));

    const std::string moto = DataFolderPath() + "/摩托";
    QCOMPARE(folderShown, QStringList{QStringLiteral("将新建文件夹：%1").arg(QString::fromStdString(moto))});
    QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{"Golf", start}, {CP("摩托"), moto}}));
    QCOMPARE(Entries(moto), (std::set<std::string>{"template1.html", "template2.html"}));
    QCOMPARE(starts.started, std::vector<std::string>{moto});
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("Golf - Kelvo"));
  }

  // The folder button puts the new folder where the user chose.
  void newVehicleInAChosenFolder() {
    VehicleHome home;
    ScopedStartDir startDir(home.Folder("start"));
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    StartRecorder starts;
    const std::string synced = home.Folder("Sync");
    ChooserStub chooser(QString::fromStdString(synced));
    DialogScript<CVehicleNameDlg> script([&](CVehicleNameDlg& dlg) {
      TypeVehicleName(dlg, QStringLiteral("Van"));
      QTest::mouseClick(Control<QPushButton>(&dlg, "chooseFolder"), Qt::LeftButton);
      QCOMPARE(Control<QLabel>(&dlg, "folder")->text(),
               QStringLiteral("将新建文件夹：%1/Van").arg(QString::fromStdString(synced)));
      PressOk(dlg);
    });
    QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
    QVERIFY(vehicles);
    QTest::keyClick(vehicles, Qt::Key_N);
    QTRY_COMPARE(script.runs, 1);
    QCOMPARE(chooser.requests.size(), size_t(1));
    QVERIFY(chooser.requests[0].form == FileChooserRequest::Form::kFolder);
    QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{"Van", synced + "/Van"}}));
    QCOMPARE(starts.started, std::vector<std::string>{synced + "/Van"});
  }

  // 添加文件夹为车辆...: an existing folder, its log untouched, named after
  // the folder unless the user types another name; a folder listed already
  // is refused; this window's own folder gets its name in the caption.
  void existingFolderAddedAsAVehicle() {
    VehicleHome home;
    const std::string own = home.Folder("own");
    const std::string synced = home.Folder("Sync/Moto");
    WriteFile(synced + "/zav.dat", kUnsortedLog);
    ScopedStartDir startDir(own);
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    StartRecorder starts;
    MessageBoxRecorder boxes;

    int namesAsked = 0;
    auto addFolder = [&](const std::string& folder, const QString& name) {
      ChooserStub chooser(QString::fromStdString(folder));
      DialogScript<CVehicleNameDlg> script([&](CVehicleNameDlg& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("添加文件夹为车辆"));
        QCOMPARE(Control<QLineEdit>(&dlg, "name")->text(),
                 QString::fromStdString(fs::path(folder).filename().string()));
        QVERIFY(Control<QPushButton>(&dlg, "chooseFolder") == nullptr);
        if (!name.isEmpty()) TypeVehicleName(dlg, name);
        PressOk(dlg);
      });
      QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
      QVERIFY(vehicles);
      ChooseVehicleEntry(vehicles, QStringLiteral("添加文件夹为车辆..."));
      QCOMPARE(chooser.requests.size(), size_t(1));
      QVERIFY(chooser.requests[0].form == FileChooserRequest::Form::kFolder);
      namesAsked += script.runs;
    };

    addFolder(synced, QString());
    QCOMPARE(namesAsked, 1);
    QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{"Moto", synced}}));
    QCOMPARE(starts.started, std::vector<std::string>{synced});
    QCOMPARE(ReadFile(synced + "/zav.dat"), kUnsortedLog);
    QCOMPARE(Entries(synced), std::set<std::string>{"zav.dat"});

    // The same folder again, named through a link: refused before any name is asked.
    fs::create_directory_symlink(synced, home.dir / "moto-link");
    addFolder((home.dir / "moto-link").string(), QString());
    QCOMPARE(namesAsked, 1);
    QCOMPARE(Texts(boxes), QStringList{QStringLiteral("此文件夹已是另一辆车的文件夹。")});

    addFolder(own, QStringLiteral("Golf"));
    QCOMPARE(namesAsked, 2);
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("Golf - Kelvo"));
    QCOMPARE(starts.started.size(), size_t(1));  // this window is already open
    QCOMPARE(ReadVehicles().size(), size_t(2));
  }

  // 管理车辆...: renamed (the caption follows), removed from the list after a
  // question that says the folder stays, and the folder and log byte for byte.
  void manageRenamesAndRemoves() {
    VehicleHome home;
    const std::string golf = home.Folder("golf"), moto = home.Folder("moto");
    WriteFile(moto + "/zav.dat", kUnsortedLog);
    WriteFile(moto + "/template1.html", "mine");
    QVERIFY(AddVehicle({"Golf", golf}) == VehicleListResult::kDone);
    QVERIFY(AddVehicle({"Moto", moto}) == VehicleListResult::kDone);
    ScopedStartDir startDir(golf);
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    MessageBoxRecorder boxes;

    // The manage dialog, and the name dialog its rename button opens.
    int managed = 0;
    QStringList renameAsked;
    auto manageScript = [&](CManageVehiclesDlg& manage) {
      ++managed;
      auto* list = Control<QTreeWidget>(&manage, "vehicles");
      QCOMPARE(list->topLevelItemCount(), 2);
      QCOMPARE(list->currentItem()->text(0), QStringLiteral("Golf"));
      auto* rename = Control<QPushButton>(&manage, "rename");
      auto* remove = Control<QPushButton>(&manage, "remove");
      QCOMPARE(rename->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
      QCOMPARE(remove->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
      QTest::mouseClick(rename, Qt::LeftButton);
      QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Golf GTI"));
      list->setCurrentItem(list->topLevelItem(1));
      boxes.answers = {IDNO, IDYES};
      QTest::mouseClick(remove, Qt::LeftButton);  // declined
      QCOMPARE(list->topLevelItemCount(), 2);
      QTest::mouseClick(remove, Qt::LeftButton);
      QCOMPARE(list->topLevelItemCount(), 1);
    };
    DialogDriver driver([&](QDialog& dialog) {
      dialog.setResult(QDialog::Rejected);
      dialog.show();
      if (auto* name = dynamic_cast<CVehicleNameDlg*>(&dialog)) {
        renameAsked << name->windowTitle() << Control<QLineEdit>(name, "name")->text();
        TypeVehicleName(*name, QStringLiteral("Golf GTI"));
        PressOk(*name);
      } else {
        manageScript(dynamic_cast<CManageVehiclesDlg&>(dialog));
      }
      if (dialog.isVisible()) dialog.reject();
      return dialog.result();
    });
    QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
    QVERIFY(vehicles);
    ChooseVehicleEntry(vehicles, QStringLiteral("管理车辆..."));
    QTRY_COMPARE(managed, 1);
    QCOMPARE(renameAsked, (QStringList{QStringLiteral("重命名车辆"), QStringLiteral("Golf")}));

    const QString question = QStringLiteral("从车辆列表中移除“Moto”？\n\n它的文件夹和其中的记录都不会被删除：\n") +
                             QString::fromStdString(moto);
    QCOMPARE(Texts(boxes), (QStringList{question, question}));
    QCOMPARE(ReadVehicles(), (std::vector<Vehicle>{{"Golf GTI", golf}}));
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("Golf GTI - Kelvo"));
    QCOMPARE(Entries(moto), (std::set<std::string>{"template1.html", "zav.dat"}));
    QCOMPARE(ReadFile(moto + "/zav.dat"), kUnsortedLog);
    QCOMPARE(ReadFile(moto + "/template1.html"), std::string("mine"));
  }

  // A vehicle whose folder is gone: a box, nothing started, and it stays listed.
  void vehicleWithoutItsFolderStaysListed() {
    VehicleHome home;
    const std::string gone = home.Folder("gone");
    QVERIFY(AddVehicle({"Old", gone}) == VehicleListResult::kDone);
    fs::remove(gone);
    ScopedStartDir startDir(home.Folder("start"));
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    StartRecorder starts;
    MessageBoxRecorder boxes;
    QMenu* vehicles = OpenVehicleSubmenu(w.dlg);
    QVERIFY(vehicles);
    QCOMPARE(VehicleEntries(vehicles).first(), QStringLiteral("Old"));
    ChooseVehicleEntry(vehicles, QStringLiteral("Old"));
    QCOMPARE(Texts(boxes), QStringList{QStringLiteral("车辆“Old”的文件夹无法打开（文件或文件夹不存在）：\n%1\n\n"
                                                      "它仍在车辆列表中，可在“管理车辆”中移除。")
                                           .arg(QString::fromStdString(gone))});
    QVERIFY(starts.started.empty());
    QCOMPARE(ReadVehicles().size(), size_t(1));
  }
};

KELVO_GUI_TEST(AppVehicleMenuTest)
#include "app_vehicle_menu_test.moc"
