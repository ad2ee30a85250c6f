// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/vehicle_comparison.h"

#include <chrono>
#include <limits>
#include <memory>
#include <thread>

#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "log/log_lock_path.h"
#include "platform/directories.h"
#include "platform/file_identity.h"
#include "platform/local_date.h"

namespace kelvo {

namespace {

// A read of the log; true when it read whole: no error, every line a record,
// and the file the same before and after (a save in place changes it).
bool ReadLog(const std::string& path, FuelLogData& data) {
  // Taken before the load, so that a save which lands during the load makes it differ from the
  // identity taken afterwards. When the result is false, data still holds what was read, and
  // CompareVehicles may show it.
  const FileIdentity before = IdentityOf(path);
  data.LoadLogFrom(path);
  return !data.LogUnreadable() && data.UnreadLineCount() == 0 && before == IdentityOf(path);
}

// The local midnight that starts day; outside when the day lies beyond what
// a record date holds.
std::int64_t Midnight(const std::chrono::year_month_day& day, std::int64_t outside) {
  const std::optional<Time32> t =
      MakeLocalTime(static_cast<int>(day.year()), static_cast<int>(unsigned(day.month())),
                    static_cast<int>(unsigned(day.day())), 0, 0, 0);
  return t ? *t : outside;
}

void FillFigures(FuelLogData& data, const TwelveMonths& months, VehicleFigures& row) {
  // The very calculation of the vehicle's own window, so the figures agree.
  data.Recalculate();
  const CRecordArray& records = data.m_records;
  row.records = static_cast<int>(records.size());
  row.totalDistance = data.m_totalDistance;
  row.days = data.m_days;
  row.totalVolume = data.m_totalVolume;
  row.totalAmount = data.m_totalAmount;
  // The totals are already copied; an empty log leaves first and last unset and the monthly amount
  // at 0, and front() and back() below need at least one record.
  if (records.empty()) return;
  row.first = records.front().m_date;
  row.last = records.back().m_date;
  double spent = 0.0;
  for (const RefuelRecord& r : records) {
    // Fill-ups that are not full, or whose consumption is negative (not computed), give no point.
    if (r.m_full && r.m_consumption >= 0.0) row.consumption.push_back({r.m_date, r.m_consumption});
    if (r.m_date >= months.from && r.m_date < months.to) spent += r.m_amount;
  }
  // Divides by 12 even if the log covers less time: 1200 spent in its only two months gives 100.
  row.monthlyAmount = spent / 12.0;
}

}  // namespace

TwelveMonths TwelveMonthsBefore(std::int64_t now) {
  using namespace std::chrono;
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  // Checked before the cast to Time32, which could otherwise turn a time beyond its range into an
  // unrelated one.
  const bool inRange = now >= std::numeric_limits<Time32>::min() && now <= std::numeric_limits<Time32>::max();
  const std::optional<LocalDateTime> local =
      inRange ? ToLocalDateTime(static_cast<Time32>(now)) : std::nullopt;
  if (!local) return {0, 0};  // no day to count back from: no fill-up counts
  const year_month_day today{year{local->year}, month{static_cast<unsigned>(local->month)},
                             day{static_cast<unsigned>(local->day)}};
  year_month_day back = today - years{1};
  // 29 February less a year is not a valid date; the last day of that month, 28 February, takes
  // its place, and the range then starts on 1 March.
  if (!back.ok()) back = year_month_day{back.year() / back.month() / last};
  // Both bounds are the midnight that ends their day: on 15 May the range runs from the start of
  // 16 May a year ago to the end of today. A bound that a record date cannot hold becomes the far
  // end of the 64-bit range, which excludes nothing on that side.
  return {Midnight(year_month_day{sys_days{back} + days{1}}, kLow),
          Midnight(year_month_day{sys_days{today} + days{1}}, kHigh)};
}

void ShortRereadPause(const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

std::vector<VehicleFigures> CompareVehicles(const std::vector<Vehicle>& vehicles, std::int64_t now,
                                            const RereadPause& pause) {
  const TwelveMonths months = TwelveMonthsBefore(now);
  std::vector<VehicleFigures> rows;
  rows.reserve(vehicles.size());
  for (const Vehicle& vehicle : vehicles) {
    VehicleFigures& row = rows.emplace_back();
    row.name = vehicle.name;
    row.folder = vehicle.folder;
    const FileIdentity folder = IdentityOf(vehicle.folder);
    // Only a folder known to be absent stops here; if its identity could not be determined, the
    // read of the log decides.
    if (folder.known && !folder.exists) {
      row.state = ComparedLogState::kFolderMissing;
      continue;
    }
    const std::string path = PathIn(vehicle.folder, kLogFileName);
    const std::string real = RealLogPathIn(vehicle.folder);
    // Read before the log, so that a row whose log turns out unreadable still carries its
    // settings.
    row.settings = ReadVehicleSettings(VehicleSettingsPath(real.empty() ? path : real)).settings;
    auto data = std::make_unique<FuelLogData>();
    if (!ReadLog(path, *data)) {
      pause(path);
      // A fresh object, so that nothing from the first reading mixes with the second.
      data = std::make_unique<FuelLogData>();
      // Provisional: the checks below replace it with kUnreadable or kLinesUnread where those
      // apply, so kChanging remains only when the file's identity was all that differed.
      if (!ReadLog(path, *data)) row.state = ComparedLogState::kChanging;
    }
    if (data->LogUnreadable()) {
      row.state = ComparedLogState::kUnreadable;
      row.error = data->LoadError();
      continue;
    }
    if (data->UnreadLineCount() > 0) {
      row.state = ComparedLogState::kLinesUnread;
      row.unreadLines = data->UnreadLineCount();
    }
    FillFigures(*data, months, row);
  }
  return rows;
}

}  // namespace kelvo
