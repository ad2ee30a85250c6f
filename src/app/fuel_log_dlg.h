// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: a resizable dialog over the records it owns.
#include <QDialog>
#include <QIcon>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/open_log.h"

class QAction;
class QFileSystemWatcher;
class QTimer;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

class QPainter;

namespace kelvo {

class RecordListModel;

// Command of the window menu's About entry.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The records' changes, the sync with the file and the undo steps are the
// open log's (log/open_log.h); the window runs its commands and shows what
// it tells.
class CFuelLogDlg : public QDialog, public FuelLogData, private OpenLogView {
  Q_OBJECT

 public:
  explicit CFuelLogDlg(QWidget* pParent = nullptr);
  ~CFuelLogDlg() override;

  // Start-up: controls, icon, columns, LoadLog, Recalculate, FillList,
  // UpdateSummary, then the one-pixel enlargement (first layout pass).
  // Runs once; showing the dialog runs it if nobody has.
  bool OnInitDialog();

  // Layout of every control from the client size (cx, cy).
  void OnSize(int cx, int cy);

  // The record list (rows shown by m_listModel over m_records).
  void FillList();
  void InsertListRow(int index, const RefuelRecord& record);
  void DeleteListRow(int index);
  void RefreshComputedColumns();
  int SelectedRow() const;  // -1 when no row is selected

  void UpdateSummary();

  // Commands.
  void OnOK();  // Add
  void OnModify();
  void OnDelete();
  void OnListDblClk(int row);
  void OnReport();
  // The window menu's further commands.
  void OnChart();                   // the chart window, opened or brought to the front
  void OnExportCsv();               // the records as a CSV file
  void OnImportCsv();               // records from a CSV file, after a preview
  // The vehicles of the list side by side, their logs read anew; the
  // window opened or brought to the front.
  void OnCompareVehicles();
  void OnUndo();                    // Ctrl+Z: the last step undone, as a command
  void OnRedo();                    // Ctrl+Shift+Z: the last undone step made again
  void OnCancel();                  // Exit, Escape: SaveLog, then end
  void OnClose();                   // the window's close button: SaveLog, then the default (which cancels)
  // A termination signal or the end of the desktop session: the dialogs open
  // over the window are cancelled, the log is saved once, and the window ends
  // (unless a failed save made the user go back to it).
  void OnEndSession();
  void OnSysCommand(unsigned nID);  // IDM_ABOUTBOX (low four bits ignored): the About box
  // The minimised window, where a window system paints one: the icon at the
  // system icon size, centred in the client area. Otherwise nothing of ours.
  void OnPaint(QPainter& dc);
  QIcon OnQueryDragIcon() const { return m_hIcon; }
  void OnAbout();

  void accept() override;  // Add: the main window never ends with OK
  void reject() override;  // Escape and Exit: OnCancel

  // The log as changed outside the window (a sync client, another computer):
  // when the file differs from what was last read or written, its changes
  // are merged into the records (log/log_sync.h), the window follows and a
  // box tells how many records came and went (unless tell is false). True
  // when records changed. Runs before every command's change and every save.
  bool MergeOutsideChanges(bool tell = true);
  // Whether the window waits for the user: no command running, no dialog,
  // box, file chooser or menu open. Only then is a change seen outside
  // merged at once; otherwise the next command or save merges it.
  bool IsIdle() const;
  // The window menu's undo and redo entries.
  QAction* UndoAction() const { return m_undoAction; }
  QAction* RedoAction() const { return m_redoAction; }
  // Each sync client's conflict copy of the log beside it is offered for a
  // merge that deletes nothing: at start, after the log is read, and when one
  // appears while the window is idle. A copy offered once in this run, or
  // declined before and unchanged since, is not offered.
  void OfferConflictCopies(bool atStart = false);

  QIcon m_hIcon;

 Q_SIGNALS:
  // The records changed: a command, a merge, an undo step.
  void recordsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();  // template 102
  void SetUpList();       // full-row selection and the ten columns
  void ShowSystemMenu(const QPoint& globalPos);
  // The save of a close path. True when the window may end: the log is saved,
  // is not to be written (unreadable at start), or the user chose to leave
  // without saving; false when the user went back to the window.
  bool SaveBeforeClose();
  // At start: the lines the log's reader could not read whole into a side
  // file, and a box that says how many and where.
  void KeepUnreadLines();
  // The one refresh after the records changed, whatever changed them: the
  // list, the summary, the undo entries and the open views (recordsChanged).
  void LogChanged(const LogChange& what) override;
  void SetUpUndo();
  void UpdateUndoActions();
  // The folder of the log's real file, and the file, are watched.
  void WatchLog();
  void OnLogChangedOutside();
  // A change seen while the window was busy is merged once it is idle again.
  void MergeSeenChangeLater();

  // Marks a command as running for the life of the object; a change seen
  // outside meanwhile is merged when the last one ends.
  class CommandScope {
   public:
    explicit CommandScope(CFuelLogDlg& window);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

   private:
    CFuelLogDlg& m_window;
  };

  // The template's controls the window itself uses; each is also found by
  // its identifier as object name (platform/qt/dialog_template.h).
  QPushButton* m_btnAdd = nullptr;
  QPushButton* m_btnModify = nullptr;
  QPushButton* m_btnDelete = nullptr;
  QPushButton* m_btnReport = nullptr;
  QPushButton* m_btnExit = nullptr;
  QTableView* m_list = nullptr;
  QLabel* m_valTotalDistance = nullptr;
  QLabel* m_valDays = nullptr;
  QLabel* m_valDailyDistance = nullptr;
  QLabel* m_valTotalVolume = nullptr;
  QLabel* m_valAvgConsumption = nullptr;
  QLabel* m_valTotalAmount = nullptr;
  QLabel* m_valAvgPrice = nullptr;
  QLabel* m_valCostPerKm = nullptr;
  RecordListModel* m_listModel = nullptr;
  QMenu* m_sysMenu = nullptr;  // the window menu: object name "systemMenu"
  bool m_initialised = false;
  bool m_leaveUnsaved = false;  // the user chose to end without saving

  OpenLog m_log{*this, *this};
  QAction* m_undoAction = nullptr;
  QAction* m_redoAction = nullptr;
  QFileSystemWatcher* m_watcher = nullptr;
  QTimer* m_watchDelay = nullptr;
  int m_commands = 0;  // commands running (CommandScope)
  std::set<std::string> m_offeredCopies;  // conflict copies offered in this run (ConflictCopyKey)
};

}  // namespace kelvo
