// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_preview.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

RecordKey KeyOf(const RefuelRecord& r) {
  const std::int64_t t = r.m_date;
  const std::int64_t minute = (t >= 0 ? t : t - 59) / 60;
  return {minute, r.m_odometer, static_cast<std::int64_t>(std::llround(r.m_volume * 100.0))};
}

// This set serves ./bench's "CSV import" row.
// The records kept so far, the log's and the file's: the table holds only
// their numbers (from 1, 0 for a free slot), in open addressing sized once
// for all of them, and works their keys out again where it compares. No key
// is stored and none costs an allocation: the table stays small.
class KeySet {
 public:
  // Numbers 0 .. log.size() - 1 are the log's records, log.size() + i is
  // kept[i]: a record must stay where it was numbered.
  KeySet(const CRecordArray& log, const std::vector<RefuelRecord>& kept, size_t count)
      : m_log(log), m_kept(kept) {
    size_t size = 16;
    while (size < count * 2) size *= 2;
    m_slots.resize(size);
  }
  // Adds number, the record of key; false (nothing added) when a record of
  // the same key is there already.
  bool Insert(const RecordKey& key, size_t number) {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
      if (m_slots[i] == 0) {
        m_slots[i] = static_cast<std::uint32_t>(number + 1);
        return true;
      }
      if (KeyOf(Record(m_slots[i] - 1)) == key) return false;
    }
  }

 private:
  const RefuelRecord& Record(size_t number) const {
    return number < m_log.size() ? m_log[number] : m_kept[number - m_log.size()];
  }

  const CRecordArray& m_log;
  const std::vector<RefuelRecord>& m_kept;
  std::vector<std::uint32_t> m_slots;
};

}  // namespace

ImportPreview MakeImportPreview(const CRecordArray& log, ImportFile file) {
  ImportPreview preview;
  KeySet seen(log, file.records, log.size() + file.lines.size());
  for (size_t i = 0; i < log.size(); ++i) seen.Insert(KeyOf(log[i]), i);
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
    // Numbered where it is kept: the records before it there stay.
    if (!seen.Insert(KeyOf(file.records[i]), log.size() + kept)) {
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

ImportPreview MakeImportPreview(const CRecordArray& log, size_t lines,
                                const std::function<bool(ImportLineSink&)>& read) {
  // This serves ./bench's "CSV import" row: the lines are counted as they
  // are read, so no array of lines (and of their reasons) is ever made, and
  // the records to add are read straight into the preview's own vector.
  struct PreviewSink final : ImportLineSink {
    const CRecordArray& log;
    ImportPreview& preview;
    KeySet seen;
    size_t kept = 0;  // records of preview.toAdd kept; the next one is read after them

    PreviewSink(const CRecordArray& l, ImportPreview& p, size_t lines)
        : log(l), preview(p), seen(l, p.toAdd, l.size() + lines) {}
    RefuelRecord& NextRecord(int) override {
      if (kept == preview.toAdd.size()) return preview.toAdd.emplace_back();
      preview.toAdd[kept] = RefuelRecord{};  // what the line before left there
      return preview.toAdd[kept];
    }
    void LineRead(int line, std::string reason, bool missed, std::string_view oddFull) override {
      if (!reason.empty()) {
        preview.problems.push_back({line, std::move(reason)});
        return;
      }
      // Named whether or not the line is already there, as an ImportFile names it.
      if (!oddFull.empty()) NoteOddFullValue(oddFullValues, oddFull);
      if (!seen.Insert(KeyOf(preview.toAdd[kept]), log.size() + kept)) {
        ++preview.alreadyInLog;
        return;
      }
      preview.toAddLines.push_back(line);
      if (missed) ++preview.missedFillUps;
      if (preview.toAdd[kept].m_full) ++preview.fullCount;
      if (!oddFull.empty()) ++preview.oddFullCount;
      ++kept;
    }
    std::vector<std::string> oddFullValues;
  };
  ImportPreview preview;
  preview.toAdd.reserve(lines);
  preview.toAddLines.reserve(lines);
  PreviewSink sink(log, preview, lines);
  for (size_t i = 0; i < log.size(); ++i) sink.seen.Insert(KeyOf(log[i]), i);
  if (!read(sink)) return {};
  preview.toAdd.erase(preview.toAdd.begin() + static_cast<std::ptrdiff_t>(sink.kept), preview.toAdd.end());
  if (preview.oddFullCount > 0) preview.oddFullValues = std::move(sink.oddFullValues);
  return preview;
}

}  // namespace kelvo
