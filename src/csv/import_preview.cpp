// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_preview.h"

#include <cmath>
#include <cstdint>
#include <utility>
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

// This set serves ./bench's "CSV import" row.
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
  preview.toAddLines.reserve(file.lines.size());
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
    preview.toAddLines.push_back(line.line);
    if (line.missed) ++preview.missedFillUps;
    if (file.records[kept - 1].m_full) ++preview.fullCount;
    if (line.oddFull) ++preview.oddFullCount;
  }
  file.records.erase(file.records.begin() + static_cast<std::ptrdiff_t>(kept), file.records.end());
  preview.toAdd = std::move(file.records);
  if (preview.oddFullCount > 0) preview.oddFullValues = std::move(file.oddFullValues);
  return preview;
}

}  // namespace kelvo
