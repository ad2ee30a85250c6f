// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add, Modify and Delete on a shown main window: the time from the record
// dialog's closing (or, for Delete, the command) to the command's return:
// the array, the recalculation, the summary, the list model update and the
// save of the log. The baseline is one SaveLog of the same records.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "bench_env.h"
#include "entry/qt/refuel_dlg.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_template.h"
#include "platform/start_dir.h"

namespace kelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The main window over a generated log, shown offscreen.
struct MainWindow {
  std::unique_ptr<CFuelLogDlg> dlg;
  explicit MainWindow(int n) {
    g_startDir = NewScratchDir("window");
    std::filesystem::copy_file(LogPath(n), g_startDir + "/zav.dat");
    dlg = std::make_unique<CFuelLogDlg>();
    dlg->show();
    QApplication::processEvents();
  }
  int Rows() const { return static_cast<int>(dlg->m_records.size()); }
  void Select(int row) const { DialogItem<QTableView>(*dlg, IDC_LIST)->selectRow(row); }
};

// Answers the record dialog with `record`'s fields and OK, noting when.
void AnswerWith(const RefuelRecord* record, Clock::time_point& closed) {
  SetDialogRunner([record, &closed](QDialog& dialog) {
    auto& entry = static_cast<CRefuelDlg&>(dialog);
    if (record) {
      entry.m_tmDate = record->m_date;
      entry.m_uOdometer = record->m_odometer;
      entry.m_dVolume = record->m_volume;
      entry.m_dAmount = record->m_amount;
      entry.m_dUnitPrice = record->m_volume > 0 ? record->m_amount / record->m_volume : 0.0;
      entry.m_nFuelType = record->m_fuelType;
      entry.m_nFullIndex = record->m_full ? 0 : 1;
      entry.m_strStation = record->m_station;
      entry.m_strNotes = record->m_notes;
    }
    closed = Clock::now();
    return static_cast<int>(QDialog::Accepted);
  });
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_Recalculate(benchmark::State& state) {
  MainWindow w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.dlg->Recalculate();
}

// A new fill-up dated after every other, as the user adds them.
void BM_Add(benchmark::State& state) {
  MainWindow w(static_cast<int>(state.range(0)));
  RefuelRecord added = w.dlg->m_records.back();
  added.m_date += 3600;
  added.m_odometer += 420;
  Clock::time_point closed;
  AnswerWith(&added, closed);
  for (auto _ : state) {
    w.dlg->OnOK();
    state.SetIterationTime(Since(closed));
    // Untimed: take it out again.
    w.Select(w.Rows() - 1);
    w.dlg->OnDelete();
    QApplication::processEvents();
  }
}

// A record in the middle of the log, OK without a change: it leaves its place
// and goes back in by its date.
void BM_Modify(benchmark::State& state) {
  MainWindow w(static_cast<int>(state.range(0)));
  Clock::time_point closed;
  AnswerWith(nullptr, closed);
  for (auto _ : state) {
    w.Select(w.Rows() / 2);
    w.dlg->OnModify();
    state.SetIterationTime(Since(closed));
    QApplication::processEvents();
  }
}

void BM_Delete(benchmark::State& state) {
  MainWindow w(static_cast<int>(state.range(0)));
  Clock::time_point closed;
  for (auto _ : state) {
    const int row = w.Rows() / 2;
    const RefuelRecord removed = w.dlg->m_records[static_cast<size_t>(row)];
    w.Select(row);
    const auto start = Clock::now();
    w.dlg->OnDelete();
    state.SetIterationTime(Since(start));
    // Untimed: add it back.
    AnswerWith(&removed, closed);
    w.dlg->OnOK();
    QApplication::processEvents();
  }
}

}  // namespace

BENCHMARK(BM_Recalculate)->Arg(kLargeLog)->Arg(kSmallLog)->Unit(benchmark::kMicrosecond);
// A fixed count: the untimed part of each iteration (the record dialog, the
// undo) costs many times the timed part.
BENCHMARK(BM_Add)->Arg(kLargeLog)->Arg(kSmallLog)->UseManualTime()->Iterations(60)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_Modify)->Arg(kLargeLog)->Arg(kSmallLog)->UseManualTime()->Iterations(60)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_Delete)->Arg(kLargeLog)->Arg(kSmallLog)->UseManualTime()->Iterations(60)->Unit(
    benchmark::kMicrosecond);

}  // namespace kelvo::bench
