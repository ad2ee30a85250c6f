#include "csv/import_preview.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kelvo {

namespace {

struct RecordKey {
  std::int64_t minute;
  std::uint32_t odometer;
  std::int64_t centilitres;
  bool operator==(const RecordKey&) const = default;
};

size_t HashOf(const RecordKey& k) {
  std::uint64_t h = static_cast<std::uint64_t>(k.minute) * 0x9E3779B97F4A7C15ull;
  h ^= (static_cast<std::uint64_t>(k.odometer) + 0x632BE59BD9B4E019ull) + (h << 6) + (h >> 2);
  h ^= (static_cast<std::uint64_t>(k.centilitres) + 0x85EBCA77C2B2AE63ull) + (h << 6) + (h >> 2);
  return static_cast<size_t>(h ^ (h >> 29));
}

// The keys seen so far, each stored once in the order seen; the table holds
// only their positions (from 1, 0 for a free slot), in open addressing sized
// once for all of them: no key costs an allocation, and the table stays small.
class KeySet {
 public:
  explicit KeySet(size_t count) {
    size_t size = 16;
    while (size < count * 2) size *= 2;
    m_slots.resize(size);
    m_keys.reserve(count);
  }
  // False when the key was there already.
  bool Insert(const RecordKey& key) {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
      if (m_slots[i] == 0) {
        m_keys.push_back(key);
        m_slots[i] = static_cast<std::uint32_t>(m_keys.size());
        return true;
      }
      if (m_keys[m_slots[i] - 1] == key) return false;
    }
  }

 private:
  std::vector<std::uint32_t> m_slots;
  std::vector<RecordKey> m_keys;
};

RecordKey KeyOf(const RefuelRecord& r) {
  const std::int64_t t = r.m_date;
  const std::int64_t minute = (t >= 0 ? t : t - 59) / 60;
  return {minute, r.m_odometer, static_cast<std::int64_t>(std::llround(r.m_volume * 100.0))};
}

}  // namespace

ImportPreview MakeImportPreview(const CRecordArray& log, ImportFile file) {
  ImportPreview preview;
  KeySet seen(log.size() + file.lines.size());
  for (const RefuelRecord& r : log) seen.Insert(KeyOf(r));
  // The records to add close up in the file's own vector, which then becomes
  // the preview's: most files add all their lines, and nothing moves.
  size_t kept = 0;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    ImportLine& line = file.lines[i];
    if (!line.reason.empty()) {
      preview.problems.push_back({line.line, std::move(line.reason)});
      continue;
    }
    if (!seen.Insert(KeyOf(file.records[i]))) {
      ++preview.alreadyInLog;
      continue;
    }
    if (kept != i) file.records[kept] = std::move(file.records[i]);
    ++kept;
  }
  file.records.erase(file.records.begin() + static_cast<std::ptrdiff_t>(kept), file.records.end());
  preview.toAdd = std::move(file.records);
  return preview;
}

void AddImportedRecords(CRecordArray& records, std::vector<RefuelRecord> added) {
  // Inserting each at the upper bound of its date in turn gives the same as
  // a stable sort of the new records merged after the old ones of equal date.
  // The sort orders (date, position) pairs, and the records then move into
  // place; new records after the last old one need no merge at all.
  std::vector<std::uint64_t> order(added.size());
  bool sorted = true;
  for (size_t i = 0; i < added.size(); ++i) {
    const auto date = static_cast<std::uint32_t>(static_cast<std::int64_t>(added[i].m_date) - INT32_MIN);
    order[i] = std::uint64_t{date} << 32 | i;
    sorted = sorted && (i == 0 || order[i - 1] < order[i]);
  }
  if (!sorted) {
    std::sort(order.begin(), order.end());
    // Position i takes the record at order[i]'s position: follow each cycle
    // of that permutation once, marking the positions done.
    constexpr std::uint64_t kDone = ~std::uint64_t{0};
    for (size_t start = 0; start < order.size(); ++start) {
      if (order[start] == kDone) continue;
      RefuelRecord carried = std::move(added[start]);
      size_t at = start;
      for (;;) {
        const auto from = static_cast<size_t>(order[at] & 0xFFFFFFFFu);
        order[at] = kDone;
        if (from == start) {
          added[at] = std::move(carried);
          break;
        }
        added[at] = std::move(added[from]);
        at = from;
      }
    }
  }
  if (added.empty()) return;
  if (records.empty()) {
    records = std::move(added);
    return;
  }
  if (records.back().m_date <= added.front().m_date) {
    records.insert(records.end(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    return;
  }
  CRecordArray merged;
  merged.reserve(records.size() + added.size());
  auto old = records.begin();
  for (RefuelRecord& r : added) {
    while (old != records.end() && old->m_date <= r.m_date) merged.push_back(std::move(*old++));
    merged.push_back(std::move(r));
  }
  for (; old != records.end(); ++old) merged.push_back(std::move(*old));
  records = std::move(merged);
}

}  // namespace kelvo
