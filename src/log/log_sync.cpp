// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_sync.h"

#include <sys/stat.h>

#include <cerrno>

#include "log/fuel_log_data.h"
#include "log/log_lines.h"
#include "log/log_merge.h"
#include "platform/whole_file.h"

namespace kelvo {

namespace {

void Add(LineCounts& counts, const std::string& line, long n) {
  const auto it = counts.try_emplace(line, 0).first;
  it->second += n;
  if (it->second == 0) counts.erase(it);
}

}  // namespace

void LogSync::Loaded(const FileIdentity& before, const std::string& path) {
  m_unseen.clear();
  const FileIdentity after = IdentityOf(path);
  // Changed while it was read: what was read is unsure, so the next check
  // compares the content.
  m_identity = after == before ? after : FileIdentity();
  m_confirmed = true;
  m_pending.clear();
}

void LogSync::Noted(const RecordChange& change) {
  for (const PlacedRecord& p : change.removed) Add(m_pending, LogLineOf(p.record), -1);
  for (const PlacedRecord& p : change.added) Add(m_pending, LogLineOf(p.record), +1);
}

LogSync::Outside LogSync::Check(const std::string& path, const CRecordArray& ours, RecordChange& merge) {
  FileIdentity now = IdentityOf(path);
  m_confirmed = true;
  if (now == m_identity) return Outside::kUnchanged;
  // Sync clients and unmounted links show all of these for a moment.
  m_confirmed = false;
  if (!now.known || !now.exists || now.size == 0) return Outside::kKeepOurs;
  if (m_identity.hashed && now.SameSizeAndTime(m_identity)) {
    // Only the change time moved: the bytes tell whether anything else did.
    std::string bytes, reason;
    if (ReadWholeFile(path, bytes, reason) && ContentHash(bytes) == m_identity.hash) {
      now.hashed = true;
      now.hash = m_identity.hash;
      m_identity = now;
      m_confirmed = true;
      return Outside::kUnchanged;
    }
  }
  FuelLogData copy;
  copy.LoadLogFrom(path);
  if (copy.LogUnreadable() || copy.m_records.empty()) return Outside::kKeepOurs;
  m_confirmed = true;

  LineCounts mergedLessTheirs;
  // The same records as last read or written (a touch, the same bytes copied
  // back) are no change.
  const bool changed = MergeChangeOverBase(ours, m_pending, copy.m_records, merge, mergedLessTheirs);
  m_identity = now;
  if (!changed) return Outside::kUnchanged;
  // What another version holds of ours, the other computer has seen (our
  // own file touched, its mode changed, is no other version).
  if (!m_unseen.empty()) {
    for (const RefuelRecord& r : copy.m_records) m_unseen.erase(LogLineOf(r));
  }
  m_pending = std::move(mergedLessTheirs);
  return Outside::kChanged;
}

std::vector<std::string> LogSync::RemovedUnseen(const RecordChange& merge) const {
  std::vector<std::string> lines;
  if (m_unseen.empty()) return lines;
  for (const PlacedRecord& p : merge.removed) {
    std::string line = LogLineOf(p.record);
    if (m_unseen.count(line) > 0) lines.push_back(std::move(line));
  }
  return lines;
}

LineCounts LogSync::OursAlone() const {
  LineCounts lines = m_unseen;
  for (const auto& [line, n] : m_pending) {
    if (n > 0) Add(lines, line, n);
    else lines.erase(line);
  }
  return lines;
}

void LogSync::KeepOurs(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Add(m_pending, line, +1);
}

void LogSync::Saved(const FileIdentity& written) {
  for (const auto& [line, n] : m_pending) {
    if (n > 0) Add(m_unseen, line, n);
    else if (m_unseen.count(line) > 0) m_unseen.erase(line);
  }
  m_pending.clear();
  m_identity = written;
  m_confirmed = true;
}

}  // namespace kelvo
