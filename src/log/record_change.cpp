// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Applying a record change: removals found by log line, insertions placed
// by index where the dates allow. Small changes move the records in place;
// larger ones build the array again in one pass.
#include "log/record_change.h"

#include <algorithm>
#include <string>
#include <utility>

#include "log/log_lines.h"

namespace kelvo {

namespace {

auto ByDate() {
  return [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; };
}

// The index of an untaken record of line's date whose line is line, hint first.
int Find(const CRecordArray& records, const RefuelRecord& record, const std::string& line, int hint,
         const std::vector<char>& taken) {
  auto matches = [&](size_t k) {
    return !taken[k] && records[k].m_date == record.m_date && LogLineOf(records[k]) == line;
  };
  if (hint >= 0 && static_cast<size_t>(hint) < records.size() && matches(static_cast<size_t>(hint)))
    return hint;
  const auto range = std::equal_range(records.begin(), records.end(), record, ByDate());
  for (auto it = range.first; it != range.second; ++it) {
    const auto k = static_cast<size_t>(it - records.begin());
    if (matches(k)) return static_cast<int>(k);
  }
  return -1;
}

size_t Remove(CRecordArray& records, std::vector<PlacedRecord>& removed) {
  if (removed.empty()) return 0;
  std::vector<char> taken(records.size(), 0);
  std::vector<PlacedRecord> found;
  found.reserve(removed.size());
  for (PlacedRecord& item : removed) {
    const int k = Find(records, item.record, LogLineOf(item.record), item.index, taken);
    if (k < 0) continue;
    taken[static_cast<size_t>(k)] = 1;
    item.index = k;
    found.push_back(std::move(item));
  }
  const size_t missing = removed.size() - found.size();
  std::sort(found.begin(), found.end(),
            [](const PlacedRecord& a, const PlacedRecord& b) { return a.index < b.index; });
  removed = std::move(found);
  size_t out = 0;
  for (size_t k = 0; k < records.size(); ++k) {
    if (taken[k]) continue;
    if (out != k) records[out] = std::move(records[k]);
    ++out;
  }
  records.resize(out);
  return missing;
}

// Where InsertRecord would put a record of date d.
size_t UpperBound(const CRecordArray& records, Time32 d) {
  return static_cast<size_t>(
      std::upper_bound(records.begin(), records.end(), d,
                       [](Time32 date, const RefuelRecord& r) { return date < r.m_date; }) -
      records.begin());
}

// Whether a record of date d may stand at index k of records without
// breaking the date order.
bool Fits(const CRecordArray& records, size_t k, Time32 d) {
  return k <= records.size() && (k == 0 || records[k - 1].m_date <= d) &&
         (k == records.size() || d <= records[k].m_date);
}

void InsertFew(CRecordArray& records, std::vector<PlacedRecord>& added) {
  // Those with an index first, in ascending order, so that each index is
  // already that of the final array; then the others at their upper bounds.
  std::vector<size_t> order(added.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(), [&](size_t i) { return added[i].index >= 0; });
  std::vector<size_t> placed;  // item numbers in the order of their final index
  for (size_t i : order) {
    PlacedRecord& item = added[i];
    size_t k = item.index >= 0 ? static_cast<size_t>(item.index) : records.size() + 1;
    if (!Fits(records, k, item.record.m_date)) k = UpperBound(records, item.record.m_date);
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(k), item.record);
    // Later insertions before an item move it.
    for (size_t j : placed)
      if (static_cast<size_t>(added[j].index) >= k) ++added[j].index;
    item.index = static_cast<int>(k);
    placed.push_back(i);
  }
}

void InsertMany(CRecordArray& records, std::vector<PlacedRecord>& added) {
  // One pass for the records with an index that fits; the rest are merged
  // in after the records of their dates, as InsertRecord would put them.
  std::vector<size_t> withIndex, loose;
  for (size_t i = 0; i < added.size(); ++i) (added[i].index >= 0 ? withIndex : loose).push_back(i);
  std::stable_sort(withIndex.begin(), withIndex.end(),
                   [&](size_t a, size_t b) { return added[a].index < added[b].index; });

  CRecordArray out;
  std::vector<int> item;  // per record of out: the added item it is, or -1; empty: none is
  if (withIndex.empty()) {
    out = std::move(records);
  } else {
    out.reserve(records.size() + withIndex.size());
    item.reserve(records.size() + withIndex.size());
    size_t src = 0;
    auto take = [&] {
      out.push_back(std::move(records[src++]));
      item.push_back(-1);
    };
    for (size_t i : withIndex) {
      const PlacedRecord& a = added[i];
      while (out.size() < static_cast<size_t>(a.index) && src < records.size()) take();
      const Time32 d = a.record.m_date;
      if ((out.empty() || out.back().m_date <= d) && (src == records.size() || d <= records[src].m_date)) {
        out.push_back(a.record);
        item.push_back(static_cast<int>(i));
      } else {
        loose.push_back(i);
      }
    }
    while (src < records.size()) take();
  }
  // Record k of out now stands at index at.
  auto moved = [&](size_t k, size_t at) {
    if (!item.empty() && item[k] >= 0) added[static_cast<size_t>(item[k])].index = static_cast<int>(at);
  };
  if (loose.empty()) {
    for (size_t k = 0; k < item.size(); ++k) moved(k, k);
    records = std::move(out);
    return;
  }

  // An import's records come in date order most often (an export's do):
  // the "CSV import" bench row's file is one, and is not sorted again.
  auto byDate = [&](size_t a, size_t b) { return added[a].record.m_date < added[b].record.m_date; };
  if (!std::is_sorted(loose.begin(), loose.end(), byDate))
    std::stable_sort(loose.begin(), loose.end(), byDate);
  CRecordArray merged;
  merged.reserve(out.size() + loose.size());
  size_t k = 0;
  for (size_t i : loose) {
    while (k < out.size() && out[k].m_date <= added[i].record.m_date) {
      moved(k, merged.size());
      merged.push_back(std::move(out[k++]));
    }
    added[i].index = static_cast<int>(merged.size());
    merged.push_back(added[i].record);  // the change keeps its own for the undo
  }
  for (; k < out.size(); ++k) {
    moved(k, merged.size());
    merged.push_back(std::move(out[k]));
  }
  records = std::move(merged);
}

}  // namespace

RecordChange Insertion(std::vector<RefuelRecord> records) {
  RecordChange change;
  change.added.reserve(records.size());
  for (RefuelRecord& record : records) change.added.push_back({-1, std::move(record)});
  return change;
}

RecordChange Reversed(RecordChange change) {
  std::swap(change.removed, change.added);
  return change;
}

size_t ApplyChange(CRecordArray& records, RecordChange& change) {
  const size_t missing = Remove(records, change.removed);
  if (change.added.size() <= 8)
    InsertFew(records, change.added);
  else
    InsertMany(records, change.added);
  // Records inserted in date order are in index order already (the "CSV
  // import" bench row's are): only a check.
  auto byIndex = [](const PlacedRecord& a, const PlacedRecord& b) { return a.index < b.index; };
  if (!std::is_sorted(change.added.begin(), change.added.end(), byIndex))
    std::sort(change.added.begin(), change.added.end(), byIndex);
  return missing;
}

int FindRecord(const CRecordArray& records, const RefuelRecord& record, int hint) {
  return Find(records, record, LogLineOf(record), hint, std::vector<char>(records.size(), 0));
}

}  // namespace kelvo
