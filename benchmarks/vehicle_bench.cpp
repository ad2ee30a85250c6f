// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vehicles compared: twenty logs of 10,000 records each read, worked out
// and put side by side, against reading the same twenty logs with LoadLog.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_env.h"
#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "log_generator.h"
#include "platform/clock.h"
#include "platform/start_dir.h"
#include "vehicle/vehicle_comparison.h"

namespace kelvo::bench {
namespace {

constexpr int kComparedLogs = 20;
constexpr int kComparedRecords = 10000;

// Twenty folders, each with its own generated log, made once per run.
const std::vector<Vehicle>& ComparedFolders() {
  static const std::vector<Vehicle> vehicles = [] {
    std::vector<Vehicle> out;
    const std::string previous = g_startDir;
    for (int i = 0; i < kComparedLogs; ++i) {
      g_startDir = NewScratchDir("vehicle");
      FuelLogData data;
      data.m_records = GenerateLog(kComparedRecords, kSeed + static_cast<unsigned>(i));
      data.SaveLog();
      out.push_back({"car " + std::to_string(i), g_startDir});
    }
    g_startDir = previous;
    return out;
  }();
  return vehicles;
}

void BM_CompareVehicles(benchmark::State& state) {
  const std::vector<Vehicle>& vehicles = ComparedFolders();
  for (auto _ : state) {
    const std::vector<VehicleFigures> rows = CompareVehicles(vehicles, CurrentTime());
    for (const VehicleFigures& row : rows)
      if (row.records != kComparedRecords || row.state != ComparedLogState::kWhole)
        state.SkipWithError("a log did not read whole");
    benchmark::DoNotOptimize(rows.data());
  }
}

void BM_LoadComparedLogs(benchmark::State& state) {
  const std::vector<Vehicle>& vehicles = ComparedFolders();
  for (auto _ : state) {
    for (const Vehicle& vehicle : vehicles) {
      FuelLogData data;
      data.LoadLogFrom(vehicle.folder + "/" + kLogFileName);
      benchmark::DoNotOptimize(data.m_records.data());
    }
  }
}

}  // namespace

BENCHMARK(BM_CompareVehicles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadComparedLogs)->Unit(benchmark::kMillisecond);

}  // namespace kelvo::bench
