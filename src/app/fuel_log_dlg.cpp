// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fuel_log_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cerrno>
#include <type_traits>

#include "app/about_dlg.h"
#include "app/main_layout.h"
#include "app/program_icon.h"
#include "app/start_boxes.h"
#include "app/vehicle_menu.h"
#include "log/log_file.h"
#include "log/log_lock_path.h"
#include "log/log_messages.h"
#include "log/log_unread.h"
#include "log/summary_texts.h"
#include "mainwnd/list_texts.h"
#include "mainwnd/qt/record_list_model.h"
#include "mainwnd/qt/record_list_view.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_template.h"
#include "platform/start_dir.h"
#include "platform/window_text.h"
#include "vehicle/unit_texts.h"

namespace kelvo {

namespace {

QWidget* MakeRecordList(QWidget* parent) { return new RecordListView(parent); }  // only a left double-click opens a row

// Template 102: 434 x 283 dialog units, in template (tab) order.
constexpr DialogControl kMainControls[] = {
    {ControlKind::kPushButton, IDC_ADD, 7, 262, 50, 14, kDefaultButton, QT_TRANSLATE_NOOP("CFuelLogDlg", "添加(&A)")},
    {ControlKind::kPushButton, IDC_MODIFY, 64, 262, 50, 14, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "修改(&U)")},
    {ControlKind::kPushButton, IDC_DELETE, 120, 262, 50, 14, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "删除(&D)")},
    {ControlKind::kPushButton, IDC_REPORT, 176, 262, 50, 14, kStyleNone,
     QT_TRANSLATE_NOOP("CFuelLogDlg", "生成报告(&R)")},
    {ControlKind::kPushButton, IDC_EXIT, 377, 262, 50, 14, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "退出(&X)")},
    {ControlKind::kCustom, IDC_LIST, 7, 7, 420, 198, kStyleNone, nullptr, 0, &MakeRecordList},
    {ControlKind::kStatic, IDC_LBL_TOTAL_DISTANCE, 7, 213, 33, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "总里程：")},
    {ControlKind::kStatic, IDC_LBL_DAILY_DISTANCE, 289, 213, 41, 8, kStyleNone,
     QT_TRANSLATE_NOOP("CFuelLogDlg", "平均里程：")},
    {ControlKind::kStatic, IDC_LBL_AVG_CONSUMPTION, 289, 228, 41, 8, kStyleNone,
     QT_TRANSLATE_NOOP("CFuelLogDlg", "平均油耗：")},
    {ControlKind::kStatic, IDC_LBL_TOTAL_VOLUME, 7, 228, 41, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "总耗油量：")},
    {ControlKind::kStatic, IDC_VAL_TOTAL_DISTANCE, 67, 213, 69, 8},
    {ControlKind::kStatic, IDC_VAL_DAILY_DISTANCE, 362, 213, 65, 8},
    {ControlKind::kStatic, IDC_VAL_TOTAL_VOLUME, 67, 228, 71, 8},
    {ControlKind::kStatic, IDC_VAL_AVG_CONSUMPTION, 362, 228, 65, 8},
    {ControlKind::kStatic, IDC_LBL_COST_PER_KM, 289, 243, 41, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "平均油费：")},
    {ControlKind::kStatic, IDC_LBL_TOTAL_AMOUNT, 7, 243, 33, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "总油费：")},
    {ControlKind::kStatic, IDC_VAL_TOTAL_AMOUNT, 67, 243, 71, 8},
    {ControlKind::kStatic, IDC_VAL_COST_PER_KM, 362, 243, 65, 8},
    {ControlKind::kStatic, IDC_LBL_DAYS, 148, 213, 25, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "天数：")},
    {ControlKind::kStatic, IDC_VAL_DAYS, 208, 213, 69, 8},
    {ControlKind::kStatic, IDC_LBL_AVG_PRICE, 148, 243, 41, 8, kStyleNone, QT_TRANSLATE_NOOP("CFuelLogDlg", "平均油价：")},
    {ControlKind::kStatic, IDC_VAL_AVG_PRICE, 208, 243, 69, 8},
};
constexpr DialogTemplate kMainTemplate{"CFuelLogDlg", 434, 283, false, kMainControls};

}  // namespace

CFuelLogDlg::CFuelLogDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Kelvo"));
  m_hIcon = ProgramIcon();
}

CFuelLogDlg::~CFuelLogDlg() = default;

void CFuelLogDlg::CreateControls() {
  CreateDialogControls(*this, kMainTemplate);
  for (const DialogControl& row : kMainControls) DialogItem<QWidget>(*this, row.id)->show();
  auto bind = [this](auto*& member, int id) {
    member = DialogItem<std::remove_reference_t<decltype(*member)>>(*this, id);
  };
  bind(m_btnAdd, IDC_ADD);
  bind(m_btnModify, IDC_MODIFY);
  bind(m_btnDelete, IDC_DELETE);
  bind(m_btnReport, IDC_REPORT);
  bind(m_btnExit, IDC_EXIT);
  bind(m_list, IDC_LIST);
  bind(m_valTotalDistance, IDC_VAL_TOTAL_DISTANCE);
  bind(m_valDailyDistance, IDC_VAL_DAILY_DISTANCE);
  bind(m_valTotalVolume, IDC_VAL_TOTAL_VOLUME);
  bind(m_valAvgConsumption, IDC_VAL_AVG_CONSUMPTION);
  bind(m_valTotalAmount, IDC_VAL_TOTAL_AMOUNT);
  bind(m_valCostPerKm, IDC_VAL_COST_PER_KM);
  bind(m_valDays, IDC_VAL_DAYS);
  bind(m_valAvgPrice, IDC_VAL_AVG_PRICE);
  m_list->setAccessibleName(QCoreApplication::translate("CFuelLogDlg", "加油记录"));
  m_list->setAccessibleDescription(QCoreApplication::translate("CFuelLogDlg", "每次加油一行，按日期排列"));

  UseDialogKeys(*this);
  connect(m_btnAdd, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(m_btnModify, &QPushButton::clicked, this, [this] { OnModify(); });
  connect(m_btnDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_btnReport, &QPushButton::clicked, this, [this] { OnReport(); });
  connect(m_btnExit, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(m_list, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { OnListDblClk(index.row()); });
}

void CFuelLogDlg::SetUpList() {
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);  // full-row selection
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setTabKeyNavigation(false);  // Tab leaves the list for the next control
  m_list->setShowGrid(false);
  m_list->setWordWrap(false);
  m_list->setSortingEnabled(false);
  m_list->setCornerButtonEnabled(false);
  m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);

  m_listModel = new RecordListModel(m_records, this, &m_vehicle);
  m_list->setModel(m_listModel);

  QHeaderView* header = m_list->horizontalHeader();
  header->setSectionsClickable(false);
  header->setSortIndicatorShown(false);
  header->setSectionsMovable(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  for (int column = 0; column < kListColumnCount; ++column)
    m_list->setColumnWidth(column, kListColumns[column].width);
}

bool CFuelLogDlg::OnInitDialog() {
  if (m_initialised) return true;
  m_initialised = true;

  CreateControls();

  // Linux window managers own the window menu; the About entry lives in the
  // window's context menu instead.
  m_sysMenu = new QMenu(this);
  m_sysMenu->setObjectName(QStringLiteral("systemMenu"));
  QAction* about = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "关于Kelvo(&A)..."));
  connect(about, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
  m_sysMenu->addSeparator();
  QAction* chart = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "油耗图表(&C)..."));
  chart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  addAction(chart);  // Ctrl+G works in the main window with the menu closed
  connect(chart, &QAction::triggered, this, [this] { OnChart(); });
  QAction* compare = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "车辆对比(&M)..."));
  connect(compare, &QAction::triggered, this, [this] { OnCompareVehicles(); });
  QAction* exportCsv = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "导出CSV(&E)..."));
  connect(exportCsv, &QAction::triggered, this, [this] { OnExportCsv(); });
  QAction* importCsv = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "导入CSV(&I)..."));
  connect(importCsv, &QAction::triggered, this, [this] { OnImportCsv(); });
  AddVehicleMenu(*this, *m_sysMenu);
  QAction* vehicle = m_sysMenu->addAction(QCoreApplication::translate("CFuelLogDlg", "车辆设置(&U)..."));
  connect(vehicle, &QAction::triggered, this, [this] { OnVehicleSettings(); });
  m_sysMenu->addSeparator();
  SetUpUndo();

  setWindowIcon(m_hIcon);
  SetUpList();

  m_log.Load();  // LoadLog, and what the file was as it was read
  ReadVehicle(false);
  Recalculate();
  FillList();
  UpdateSummary();

  m_btnAdd->setFocus();
  // One pixel larger each way: the first layout pass.
  resize(width() + 1, height() + 1);
  // No one should type records into a session that cannot keep them.
  {
    const StartBoxScope startBoxes;
    if (m_vehicleUnreadable) TellVehicleUnreadable();
    if (LogUnreadable()) {
      AfxMessageBox(LogUnreadableMessage(StartDirPath(kLogFileName), LoadError()));
      return true;
    }
    if (UnreadLineCount() > 0) KeepUnreadLines();
  }
  OfferConflictCopies(true);
  WatchLog();
  return true;
}

// The lines the loader could not read whole go to a side file before the
// first save drops them, and the user is told where.
void CFuelLogDlg::KeepUnreadLines() {
  const std::string realLog = RealLogPath();
  const std::string kept = realLog.empty() ? std::string() : WriteUnreadLines(realLog, UnreadLines());
  if (!kept.empty())
    AfxMessageBox(UnreadLinesMessage(UnreadLineCount(), kept));
  else
    AfxMessageBox(UnreadLinesNotKeptMessage(UnreadLineCount(), errno ? errno : ENOENT));
}

void CFuelLogDlg::OnSize(int cx, int cy) {
  if (m_list == nullptr) return;  // controls not created yet
  for (const ControlRect& r : MainWindowLayout(cx, cy)) {
    // A minimised window lays out at 0 x 0; what comes out negative is empty.
    if (auto* control = DialogItem<QWidget>(*this, r.id))
      control->setGeometry(r.x, r.y, std::max(r.width, 0), std::max(r.height, 0));
  }
  update();
}

void CFuelLogDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  OnSize(event->size().width(), event->size().height());
}

void CFuelLogDlg::paintEvent(QPaintEvent* event) {
  if (!isMinimized()) {
    QDialog::paintEvent(event);
    return;
  }
  QPainter dc(this);
  OnPaint(dc);
}

void CFuelLogDlg::OnPaint(QPainter& dc) {
  // The background is already erased; the icon goes in the middle.
  const int cxIcon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
  const int cyIcon = cxIcon;
  const QRect rect = this->rect();
  const int x = (rect.width() - cxIcon + 1) / 2;
  const int y = (rect.height() - cyIcon + 1) / 2;
  m_hIcon.paint(&dc, QRect(x, y, cxIcon, cyIcon));
}

void CFuelLogDlg::showEvent(QShowEvent* event) {
  OnInitDialog();
  QDialog::showEvent(event);  // centres the window on its first showing
}

// ---- the record list ----------------------------------------------------

void CFuelLogDlg::FillList() {
  if (m_listModel) m_listModel->Reset();
}

// The row shows record index of m_records, which the caller has just inserted
// (a copy of record).
void CFuelLogDlg::InsertListRow(int index, const RefuelRecord& /*record*/) {
  if (m_listModel) m_listModel->InsertRow(index);
}

void CFuelLogDlg::DeleteListRow(int index) {
  if (m_listModel == nullptr) return;
  // A single-selection view would select the next row when the current one
  // goes; the list has no selection after a row is deleted.
  QItemSelectionModel* selection = m_list->selectionModel();
  if (selection && (selection->isRowSelected(index, QModelIndex()) ||
                    (selection->currentIndex().isValid() && selection->currentIndex().row() == index))) {
    selection->clearSelection();
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  m_listModel->RemoveRow(index);
}

void CFuelLogDlg::RefreshComputedColumns() {
  if (m_listModel) m_listModel->RefreshComputedColumns();
}

int CFuelLogDlg::SelectedRow() const {
  if (m_list == nullptr || m_list->selectionModel() == nullptr) return -1;
  const QModelIndexList rows = m_list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

// ---- the summary panel --------------------------------------------------

void CFuelLogDlg::UpdateSummary() {
  if (m_valTotalDistance == nullptr) return;
  const SummaryTexts texts =
      m_vehicle.IsDefault()
          ? MakeSummaryTexts(m_totalDistance, m_days, m_totalVolume, m_totalAmount, WindowFormats())
          : MakeSummaryTexts(m_totalDistance, m_days, m_totalVolume, m_totalAmount, WindowUnitFormats(m_vehicle));
  m_valTotalDistance->setText(FromCodePage(texts.totalDistance));
  m_valDays->setText(FromCodePage(texts.days));
  m_valDailyDistance->setText(FromCodePage(texts.dailyDistance));
  m_valTotalVolume->setText(FromCodePage(texts.totalVolume));
  m_valAvgConsumption->setText(FromCodePage(texts.avgConsumption));
  m_valTotalAmount->setText(FromCodePage(texts.totalAmount));
  m_valAvgPrice->setText(FromCodePage(texts.avgPrice));
  m_valCostPerKm->setText(FromCodePage(texts.costPerKm));
  // A screen reader reads each value with its caption ("总里程：4760公里").
  const std::pair<int, QLabel*> captioned[] = {{IDC_LBL_TOTAL_DISTANCE, m_valTotalDistance},
                                               {IDC_LBL_DAYS, m_valDays},
                                               {IDC_LBL_DAILY_DISTANCE, m_valDailyDistance},
                                               {IDC_LBL_TOTAL_VOLUME, m_valTotalVolume},
                                               {IDC_LBL_AVG_CONSUMPTION, m_valAvgConsumption},
                                               {IDC_LBL_TOTAL_AMOUNT, m_valTotalAmount},
                                               {IDC_LBL_AVG_PRICE, m_valAvgPrice},
                                               {IDC_LBL_COST_PER_KM, m_valCostPerKm}};
  for (const auto& [captionId, value] : captioned)
    value->setAccessibleName(
        QCoreApplication::translate("CFuelLogDlg", "%1%2", "a summary value read after its caption")
            .arg(DialogItem<QLabel>(*this, captionId)->text(), value->text()));
}

// ---- closing --------------------------------------------------------------

bool CFuelLogDlg::SaveBeforeClose() {
  // Before start-up nothing was loaded: saving then would empty the log.
  if (!m_initialised || m_leaveUnsaved || LogUnreadable()) return true;
  // The window is going: a merge needs no box.
  if (m_log.Save(false)) return true;
  for (;;) {
    const std::string failed = LogSaveFailedMessage(StartDirPath(kLogFileName), SaveError(), SaveNote());
    switch (AfxMessageBox(
        FillArgs(WindowText("CFuelLogDlg", "%1\n\n是：再次尝试保存\n否：不保存，直接退出\n取消：返回窗口"),
                 {failed}),
        MB_YESNOCANCEL)) {
      case IDYES:
        if (m_log.Save(false)) return true;
        break;
      case IDNO:
        if (AfxMessageBox(
                WindowText("CFuelLogDlg", "不保存就退出，尚未保存的修改将会丢失。\n确定不保存就退出吗？"),
                MB_YESNO) == IDYES) {
          m_leaveUnsaved = true;
          return true;
        }
        break;  // not confirmed: the choice again
      default:
        return false;
    }
  }
}

void CFuelLogDlg::OnCancel() {
  if (!SaveBeforeClose()) return;
  QDialog::reject();
}

void CFuelLogDlg::OnClose() {
  if (!SaveBeforeClose()) return;
  // The default processing of a close request cancels the dialog.
  if (isVisible()) reject();
}

void CFuelLogDlg::OnEndSession() {
  // A record dialog, a box or the report dialog ends as if cancelled, so that
  // the command behind it changes nothing after the save.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog != this && dialog->isVisible()) dialog->reject();
  }
  if (!SaveBeforeClose()) return;
  QDialog::reject();
}

void CFuelLogDlg::accept() { OnOK(); }

void CFuelLogDlg::reject() { OnCancel(); }

void CFuelLogDlg::closeEvent(QCloseEvent* event) {
  OnClose();
  event->setAccepted(!isVisible());
}

// ---- window menu and About ------------------------------------------------

void CFuelLogDlg::OnSysCommand(unsigned nID) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) OnAbout();
}

void CFuelLogDlg::OnAbout() {
  const CommandScope command(*this);
  CAboutDlg dlg(this);
  ExecDialog(dlg);
}

void CFuelLogDlg::ShowSystemMenu(const QPoint& globalPos) {
  if (m_sysMenu == nullptr || m_sysMenu->isVisible()) return;
  m_sysMenu->popup(globalPos);
}

void CFuelLogDlg::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    // Only the window's background (the labels are part of it), not a button or the list.
    QWidget* under = childAt(event->pos());
    if (under != nullptr && qobject_cast<QLabel*>(under) == nullptr) {
      event->ignore();
      return;
    }
    ShowSystemMenu(event->globalPos());
  } else {
    ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
  }
  event->accept();
}

void CFuelLogDlg::keyPressEvent(QKeyEvent* event) {
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (menuKey || shiftF10) {
    ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kelvo
