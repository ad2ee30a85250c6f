// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV commands and the chart data: export against SaveLog, import of a
// file of as many lines (preview and insertion as the command runs them)
// against LoadLog, and the chart's series against one Recalculate (in
// command_bench).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_env.h"
#include "csv/csv_export.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "log/fuel_log_data.h"
#include "log/record_change.h"
#include "mainwnd/chart_series.h"
#include "platform/start_dir.h"

namespace kelvo::bench {
namespace {

FuelLogData LoadedLog(int n) {
  g_startDir = LogDir(n);
  FuelLogData data;
  data.LoadLog();
  data.Recalculate();
  return data;
}

void BM_ExportCsv(benchmark::State& state) {
  const FuelLogData data = LoadedLog(static_cast<int>(state.range(0)));
  const std::string path = NewScratchDir("export") + "/out.csv";
  std::string reason;
  for (auto _ : state)
    if (!ExportCsv(data.m_records, path, reason)) state.SkipWithError("export failed");
}

// The CSV is the generated log's own export; it is imported into an empty
// log as the import command (OnImportCsv) runs it: the file read, the preview
// under the guessed choices, the file and the preview released, the records
// inserted as OpenLog::Import inserts them (Insertion, then ApplyChange), then
// Recalculate.
void BM_ImportCsv(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = NewScratchDir("import") + "/in.csv";
  {
    FuelLogData data = LoadedLog(n);
    // Readings and amounts within what a record may hold, so that every line
    // becomes a record (the generated log runs past 1,000,000 km).
    for (RefuelRecord& r : data.m_records) {
      r.m_odometer %= 1000000;
      if (r.m_amount > 500) r.m_amount = 500;
    }
    std::string reason;
    if (!ExportCsv(data.m_records, path, reason)) state.SkipWithError("export failed");
  }
  for (auto _ : state) {
    FuelLogData log;
    std::vector<RefuelRecord> toAdd;
    {
      // As the command: the file and its preview go before the insertion.
      ImportProgress progress;
      const ImportSource source = ReadImportSourceFile(path, {}, &progress);
      ImportPreview preview = MakeImportPreviewUnder(log.m_records, source, source.guess, &progress);
      const int lines = static_cast<int>(preview.toAdd.size() + preview.problems.size()) + preview.alreadyInLog;
      if (lines != n) state.SkipWithError("lines lost");
      state.counters["refused"] = static_cast<double>(preview.problems.size());
      toAdd = std::move(preview.toAdd);
    }
    RecordChange change = Insertion(std::move(toAdd));
    ApplyChange(log.m_records, change);
    log.Recalculate();
    benchmark::DoNotOptimize(log.m_totalVolume);
  }
}

void BM_LoadLog(benchmark::State& state) {
  g_startDir = LogDir(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    FuelLogData data;
    data.LoadLog();
    benchmark::DoNotOptimize(data.m_records.data());
  }
}

void BM_ChartSeries(benchmark::State& state) {
  const FuelLogData data = LoadedLog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ChartSeries series = MakeChartSeries(data.m_records);
    benchmark::DoNotOptimize(series.unitPrice.data());
  }
}

}  // namespace

BENCHMARK(BM_ExportCsv)->Arg(kLargeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(kLargeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLog)->Arg(kLargeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartSeries)->Arg(kLargeLog)->Unit(benchmark::kMicrosecond);

}  // namespace kelvo::bench
