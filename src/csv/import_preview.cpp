#include "csv/import_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace kelvo {

namespace {

struct RecordKey {
  std::int64_t minute;
  std::uint32_t odometer;
  std::int64_t centilitres;
  bool operator==(const RecordKey&) const = default;
};

struct RecordKeyHash {
  size_t operator()(const RecordKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.minute) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(k.odometer) + 0x632BE59BD9B4E019ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<std::uint64_t>(k.centilitres) + 0x85EBCA77C2B2AE63ull) + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
  }
};

RecordKey KeyOf(const RefuelRecord& r) {
  const std::int64_t t = r.m_date;
  const std::int64_t minute = (t >= 0 ? t : t - 59) / 60;
  return {minute, r.m_odometer, static_cast<std::int64_t>(std::llround(r.m_volume * 100.0))};
}

}  // namespace

ImportPreview MakeImportPreview(const CRecordArray& log, ImportFile file) {
  ImportPreview preview;
  std::unordered_set<RecordKey, RecordKeyHash> seen;
  seen.reserve(log.size() + file.lines.size());
  for (const RefuelRecord& r : log) seen.insert(KeyOf(r));
  for (ImportLine& line : file.lines) {
    if (!line.reason.empty()) {
      preview.problems.push_back({line.line, std::move(line.reason)});
      continue;
    }
    if (!seen.insert(KeyOf(line.record)).second) {
      ++preview.alreadyInLog;
      continue;
    }
    preview.toAdd.push_back(std::move(line.record));
  }
  return preview;
}

void AddImportedRecords(CRecordArray& records, std::vector<RefuelRecord> added) {
  // Inserting each at the upper bound of its date in turn gives the same as
  // a stable sort of the new records merged after the old ones of equal date.
  auto byDate = [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; };
  std::stable_sort(added.begin(), added.end(), byDate);
  const auto middle = static_cast<std::ptrdiff_t>(records.size());
  records.insert(records.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  std::inplace_merge(records.begin(), records.begin() + middle, records.end(), byDate);
}

}  // namespace kelvo
