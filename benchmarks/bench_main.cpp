// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the benchmarks in pairs, each subject beside its baseline (subject,
// baseline, subject, baseline ...), and prints one table: for each row the
// median of the per-pair ratios, their quartiles and the target. A row is met
// when its upper quartile is at or below the target, missed when its lower
// quartile is above it, and near otherwise. Exits 1 when a row is missed.
// Google Benchmark's own report of every run goes to standard error.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "bench_env.h"
#include "platform/message_box.h"

namespace {

// Pairs per row unless --pairs=N says otherwise: enough for quartiles that
// hold still on a busy machine.
constexpr int kDefaultPairs = 7;

struct Figure {
  double seconds = 0;
  std::map<std::string, double> counters;
};

// Passes every run on to the console report, and keeps the last figure
// (the median's, when repetitions were asked for).
class LastRunReporter : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override {
    if (contextShown_) return true;  // once, not before every run
    contextShown_ = true;
    return ConsoleReporter::ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type == Run::RT_Aggregate && !median) || run.error_occurred) continue;
      Figure f;
      f.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
      last_ = std::move(f);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::optional<Figure> Take() { return std::exchange(last_, std::nullopt); }

 private:
  bool contextShown_ = false;
  std::optional<Figure> last_;
};

// One subject and its baseline, run by turns; a pair counts only when both ran.
struct Pairs {
  std::vector<Figure> subject, baseline;
};

class PairRunner {
 public:
  PairRunner(LastRunReporter& reporter, int pairs) : reporter_(reporter), pairs_(pairs) {}

  // Runs each pair once per run of the table; rows sharing a pair share its runs.
  const Pairs& Run(const std::string& subject, const std::string& baseline) {
    auto [it, fresh] = cache_.try_emplace({subject, baseline});
    if (!fresh) return it->second;
    for (int i = 0; i < pairs_; ++i) {
      std::optional<Figure> s = RunOne(subject);
      std::optional<Figure> b = RunOne(baseline);
      if (!s || !b) break;  // it failed once: it will not do better
      it->second.subject.push_back(std::move(*s));
      it->second.baseline.push_back(std::move(*b));
    }
    return it->second;
  }

 private:
  std::optional<Figure> RunOne(const std::string& name) {
    // Google Benchmark adds suffixes such as "/iterations:60/manual_time" to the name.
    benchmark::RunSpecifiedBenchmarks(&reporter_, "^" + name + "(/|$)");
    return reporter_.Take();
  }

  LastRunReporter& reporter_;
  int pairs_;
  std::map<std::pair<std::string, std::string>, Pairs> cache_;
};

// The p-quantile of sorted values, interpolated between neighbours.
double Quantile(const std::vector<double>& sorted, double p) {
  const double h = (static_cast<double>(sorted.size()) - 1) * p;
  const size_t lo = static_cast<size_t>(std::floor(h));
  const size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (h - static_cast<double>(lo)) * (sorted[hi] - sorted[lo]);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return Quantile(values, 0.5);
}

std::string Time(double seconds) {
  char buf[32];
  if (seconds >= 1.0)
    std::snprintf(buf, sizeof buf, "%.2f s", seconds);
  else if (seconds >= 1e-3)
    std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1e3);
  else
    std::snprintf(buf, sizeof buf, "%.1f us", seconds * 1e6);
  return buf;
}

std::string Bytes(double bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MiB", bytes / (1024.0 * 1024.0));
  return buf;
}

// What a row measures of its pair.
enum class Measure {
  kTime,           // the subject's time over the baseline's
  kMemoryGrowth,   // the subject's peak memory less the baseline's, over the log's size
};

struct Row {
  std::string what, subject, baselineWhat, baseline;
  double target;
  Measure measure = Measure::kTime;
};

struct Result {
  std::string figure = "-", baseline = "-";
  std::vector<double> ratios;  // sorted
};

Result Evaluate(const Row& row, const Pairs& pairs) {
  Result r;
  std::vector<double> subjectValues, baselineValues;
  for (size_t i = 0; i < pairs.subject.size(); ++i) {
    const Figure& s = pairs.subject[i];
    const Figure& b = pairs.baseline[i];
    if (row.measure == Measure::kTime) {
      subjectValues.push_back(s.seconds);
      baselineValues.push_back(b.seconds);
      r.ratios.push_back(s.seconds / b.seconds);
    } else {
      const double grown = (s.counters.at("peak_rss_kib") - b.counters.at("peak_rss_kib")) * 1024.0;
      const double log = s.counters.at("log_bytes");
      subjectValues.push_back(grown);
      baselineValues.push_back(log);
      r.ratios.push_back(grown / log);
    }
  }
  if (r.ratios.empty()) return r;
  std::sort(r.ratios.begin(), r.ratios.end());
  const auto show = row.measure == Measure::kTime ? Time : Bytes;
  r.figure = show(Median(subjectValues));
  r.baseline = show(Median(baselineValues));
  return r;
}

// --pairs=N, taken out of the arguments before Google Benchmark reads them.
int TakePairsOption(int& argc, char* argv[]) {
  int pairs = kDefaultPairs;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--pairs=", 8) == 0)
      pairs = std::max(1, std::atoi(argv[i] + 8));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return pairs;
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The saves' daily copies go to the run's scratch folder.
  setenv("XDG_STATE_HOME", kelvo::bench::NewScratchDir("state").c_str(), 1);
  QApplication app(argc, argv);
  kelvo::SetMessageBoxPresenter([](const std::string& text, unsigned) {
    std::fprintf(stderr, "unexpected message box during the benchmarks\n");
    return static_cast<int>(kelvo::IDOK);
  });
  const int pairs = TakePairsOption(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // --benchmark_filter chooses rows by their subject; each runs with its baseline.
  const std::string filter = benchmark::GetBenchmarkFilter();
  const bool all = filter.empty() || filter == "all" || filter == ".";
  const std::regex chosen(all ? std::string(".") : filter);

  using kelvo::bench::kLargeLog;
  using kelvo::bench::kSmallLog;
  const std::string large = "/" + std::to_string(kLargeLog), small = "/" + std::to_string(kSmallLog);
  std::vector<Row> rows = {
      {"LoadLog + Recalculate, 100,000 records", "BM_LoadRecalculate" + large, "read the file's lines",
       "BM_ReadLines" + large, 2.5},
      {"SaveLog, 100,000 records", "BM_SaveLog" + large, "write and sync the same bytes",
       "BM_WriteSameBytesSynced" + large, 1.5},
  };
  // Each command ends with a save of the whole log.
  for (const char* command : {"Add", "Modify", "Delete"})
    rows.push_back({std::string(command) + " at 100,000 records, with its save", std::string("BM_") + command + large,
                    "one SaveLog", "BM_SaveLog" + large, 1.3});
  for (const char* command : {"Add", "Modify", "Delete"})
    rows.push_back({std::string(command) + " at 100,000 vs 1,000", std::string("BM_") + command + large,
                    std::string(command) + " at 1,000", std::string("BM_") + command + small, 150.0});
  rows.insert(rows.end(), {
      {"Record report, 100,000 records", "BM_RecordReport" + large, "write as many bytes, 4 KiB pieces",
       "BM_WriteReportSizedFile" + large, 3.0},
      {"CSV export, 100,000 records", "BM_ExportCsv" + large, "SaveLog", "BM_SaveLog" + large, 2.0},
      {"CSV import, 100,000 lines, preview included", "BM_ImportCsv" + large, "LoadLog", "BM_LoadLog" + large,
       10.0},
      {"Chart data, 100,000 records", "BM_ChartSeries" + large, "one Recalculate", "BM_Recalculate" + large,
       3.0},
      {"Vehicles compared, 20 logs of 10,000 records", "BM_CompareVehicles", "LoadLog of the same logs",
       "BM_LoadComparedLogs", 1.5},
      {"Start to window shown, empty log", "BM_StartEmptyLog", "bare Qt dialog", "BM_StartBareDialog", 1.3},
      {"Start to window shown, 100,000 records", "BM_StartFullLog", "Kelvo, empty log", "BM_StartEmptyLog",
       3.0},
      {"Peak memory, 100,000 records less empty", "BM_StartFullLog", "the log file's size", "BM_StartEmptyLog",
       3.0, Measure::kMemoryGrowth},
  });

  LastRunReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  PairRunner runner(reporter, pairs);
  std::vector<Result> results;
  for (const Row& row : rows)
    results.push_back(std::regex_search(row.subject, chosen) ? Evaluate(row, runner.Run(row.subject, row.baseline))
                                                             : Result{});
  // For reference: SaveLog against writing the same bytes without syncing them.
  const bool reference = std::regex_search("BM_SaveLog" + large, chosen);
  const Result unsynced = reference ? Evaluate({"", "BM_SaveLog" + large, "", "BM_WriteSameBytes" + large, 0},
                                               runner.Run("BM_SaveLog" + large, "BM_WriteSameBytes" + large))
                                    : Result{};
  benchmark::Shutdown();

  size_t w0 = 4, w1 = 6, w2 = 8;
  for (size_t i = 0; i < rows.size(); ++i) {
    w0 = std::max(w0, rows[i].what.size());
    w1 = std::max(w1, results[i].figure.size());
    w2 = std::max(w2, rows[i].baselineWhat.size() + 2 + results[i].baseline.size());
  }
  bool anyMissed = false;
  std::printf("%-*s  %*s  %-*s  %7s  %-15s  %7s\n", static_cast<int>(w0), "What", static_cast<int>(w1), "Figure",
              static_cast<int>(w2), "Baseline (same run)", "Ratio", "Quartiles", "Target");
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const Result& r = results[i];
    const std::string baseline = row.baselineWhat + ": " + r.baseline;
    char ratio[24] = "-", quartiles[48] = "-", target[24];
    const char* verdict = "-";
    if (!r.ratios.empty()) {
      const double q1 = Quantile(r.ratios, 0.25), q3 = Quantile(r.ratios, 0.75);
      std::snprintf(ratio, sizeof ratio, "%.2fx", Quantile(r.ratios, 0.5));
      std::snprintf(quartiles, sizeof quartiles, "%.2fx-%.2fx", q1, q3);
      verdict = q3 <= row.target ? "met" : q1 > row.target ? "MISSED" : "near";
      anyMissed |= q1 > row.target;
    }
    std::snprintf(target, sizeof target, "<= %gx", row.target);
    std::printf("%-*s  %*s  %-*s  %7s  %-15s  %7s  %s\n", static_cast<int>(w0), row.what.c_str(),
                static_cast<int>(w1), r.figure.c_str(), static_cast<int>(w2), baseline.c_str(), ratio, quartiles,
                target, verdict);
  }
  std::printf("\nEach ratio is the median of %d pairs, each subject run beside its baseline; the quartiles\n"
              "are those of the pairs' ratios. met: upper quartile <= target; MISSED: lower quartile\n"
              "> target; near: the target lies between the quartiles.\n",
              pairs);
  if (!unsynced.ratios.empty())
    std::printf(
        "\nFor reference: against writing the same bytes without syncing them (%s), which leaves them\n"
        "in the page cache only, SaveLog takes %.2fx.\n",
        unsynced.baseline.c_str(), Quantile(unsynced.ratios, 0.5));
  return anyMissed ? 1 : 0;
}
