// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The household's vehicles side by side: each vehicle's log read from its
// folder (read only: no lock, nothing written, no file made) and its figures
// worked out as the vehicle's own window works them out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "log/refuel_record.h"
#include "vehicle/vehicle_list.h"
#include "vehicle/vehicle_settings.h"

namespace kelvo {

// How a vehicle's log was read.
enum class ComparedLogState {
  kWhole,          // read to its end (a folder without a log is an empty log)
  kFolderMissing,  // the folder is not there: no figures
  kUnreadable,     // the log could not be read (error): no figures
  kLinesUnread,    // some lines hold no record (unreadLines): figures of the rest
  kChanging,       // the file changed while it was read: figures of what was read
};

// One stretch's consumption (l/100 km), at the date of the brim-full
// fill-up that opens it, as the chart window shows it.
struct ConsumptionPoint {
  Time32 date;
  double value;
};

struct VehicleFigures {
  std::string name;
  std::string folder;
  ComparedLogState state = ComparedLogState::kWhole;
  int error = 0;        // kUnreadable: as FuelLogData::LoadError()
  int unreadLines = 0;  // kLinesUnread: how many
  // Its own settings file's (the defaults when it has none or it cannot be
  // read, as its own window shows it): the currency its money is in.
  VehicleSettings settings;

  int records = 0;
  std::optional<Time32> first, last;  // the first and the last fill-up's dates
  // The totals of FuelLogData::Recalculate, which the window's summary shows.
  std::uint32_t totalDistance = 0;
  std::uint32_t days = 0;
  double totalVolume = 0.0;
  double totalAmount = 0.0;
  // The money spent per month over the twelve months before today: the sum
  // of the amounts of every fill-up (the first one too) dated after the
  // same day twelve months ago, up to the end of today, divided by 12.
  // The day twelve months ago is the last day of its month where that month
  // is shorter (29 February counts back to 28 February).
  double monthlyAmount = 0.0;
  std::vector<ConsumptionPoint> consumption;

  bool HasFigures() const {
    return state != ComparedLogState::kFolderMissing && state != ComparedLogState::kUnreadable;
  }
};

// The local moments that bound the twelve months before the local day of
// now: [from, to).
struct TwelveMonths {
  std::int64_t from;
  std::int64_t to;
};
TwelveMonths TwelveMonthsBefore(std::int64_t now);

// Waits a moment before a log that did not read whole is read once more (a
// save may be under way); replaceable in tests.
using RereadPause = std::function<void(const std::string& logPath)>;
void ShortRereadPause(const std::string& logPath);

// One row per vehicle, in the order given. now: CurrentTime() (the program's
// clock). A log that fails, leaves lines unread or changes while it is read
// is read once more after pause, and that second reading is the one shown.
std::vector<VehicleFigures> CompareVehicles(const std::vector<Vehicle>& vehicles, std::int64_t now,
                                            const RereadPause& pause = ShortRereadPause);

}  // namespace kelvo
