// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/log_merge.h"

#include <algorithm>
#include <vector>
#ifdef KELVO_PLANTED_FAULTS
#include <cstdlib>
#include <cstring>
#endif

#include "log/log_lines.h"

namespace kelvo {

namespace {

struct Counts {
  long ours = 0, theirs = 0;
};

std::vector<std::string> LinesOf(const CRecordArray& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const RefuelRecord& r : records) lines.push_back(LogLineOf(r));
  return lines;
}

// The lines of both copies, counted; the keys point into the two vectors.
std::unordered_map<std::string_view, Counts> CountBoth(const std::vector<std::string>& ourLines,
                                                       const std::vector<std::string>& theirLines) {
  std::unordered_map<std::string_view, Counts> counts;
  counts.reserve(ourLines.size() + theirLines.size() / 8);
  for (const std::string& line : ourLines) ++counts[line].ours;
  for (const std::string& line : theirLines) ++counts[line].theirs;
  return counts;
}

long Merged(long base, long ours, long theirs) {
  return ours == base ? theirs : theirs == base ? ours : std::max(ours, theirs);
}

// The change that gives each line of ours its merged count: the lost copies
// are the last ones of their line (equal lines are equal records, so which
// copy goes does not change the log's bytes); gained copies come from
// theirs, in theirs' order.
RecordChange ChangeTo(std::unordered_map<std::string_view, long>& delta, const CRecordArray& ours,
                      const std::vector<std::string>& ourLines, const CRecordArray& theirs,
                      const std::vector<std::string>& theirLines) {
  RecordChange change;
  if (delta.empty()) return change;
  for (size_t i = ours.size(); i-- > 0;) {
    const auto it = delta.find(ourLines[i]);
    if (it == delta.end() || it->second >= 0) continue;
    ++it->second;
    change.removed.push_back({static_cast<int>(i), ours[i]});
  }
  std::reverse(change.removed.begin(), change.removed.end());
  for (size_t j = 0; j < theirs.size(); ++j) {
    const auto it = delta.find(theirLines[j]);
    if (it == delta.end() || it->second <= 0) continue;
    --it->second;
    change.added.push_back({-1, theirs[j]});
  }
  return change;
}

#ifdef KELVO_PLANTED_FAULTS
// The soak test's proof that it sees a lost record: with KELVO_PLANTED_FAULT=merge
// every merge of an outside change also drops the first record of ours, which
// both copies hold and no one deleted.
void PlantedMergeFault(RecordChange& change, const CRecordArray& ours) {
  const char* fault = std::getenv("KELVO_PLANTED_FAULT");
  if (fault == nullptr || std::strcmp(fault, "merge") != 0 || change.Empty() || ours.empty()) return;
  if (!change.removed.empty() && change.removed.front().index == 0) return;
  change.removed.insert(change.removed.begin(), {0, ours[0]});
}
#endif

long CountOf(const LineCounts& counts, std::string_view line) {
  const auto it = counts.find(line);
  return it == counts.end() ? 0 : it->second;
}

}  // namespace

LineCounts CountLines(const CRecordArray& records) {
  LineCounts counts;
  counts.reserve(records.size());
  for (const RefuelRecord& r : records) ++counts[LogLineOf(r)];
  return counts;
}

RecordChange MergeChange(const CRecordArray& ours, const LineCounts& base, const CRecordArray& theirs) {
  const std::vector<std::string> ourLines = LinesOf(ours), theirLines = LinesOf(theirs);
  // A base line in neither copy was deleted on both sides: nothing to do.
  std::unordered_map<std::string_view, long> delta;
  for (const auto& [line, c] : CountBoth(ourLines, theirLines)) {
    const long merged = Merged(CountOf(base, line), c.ours, c.theirs);
    if (merged != c.ours) delta[line] = merged - c.ours;
  }
  return ChangeTo(delta, ours, ourLines, theirs, theirLines);
}

bool MergeChangeOverBase(const CRecordArray& ours, const LineCounts& oursLessBase, const CRecordArray& theirs,
                         RecordChange& change, LineCounts& mergedLessTheirs) {
  const std::vector<std::string> ourLines = LinesOf(ours), theirLines = LinesOf(theirs);
  const auto counts = CountBoth(ourLines, theirLines);
  // Theirs equals the base when ours less theirs is exactly what ours holds
  // beyond the base.
  size_t differing = 0;
  bool same = true;
  for (const auto& [line, c] : counts) {
    if (c.ours == c.theirs) continue;
    ++differing;
    if (CountOf(oursLessBase, line) != c.ours - c.theirs) {
      same = false;
      break;
    }
  }
  if (same && differing == oursLessBase.size()) return false;

  std::unordered_map<std::string_view, long> delta;
  mergedLessTheirs.clear();
  for (const auto& [line, c] : counts) {
    // A base line in neither copy was deleted on both sides: nothing to do.
    const long merged = Merged(c.ours - CountOf(oursLessBase, line), c.ours, c.theirs);
    if (merged != c.ours) delta[line] = merged - c.ours;
    if (merged != c.theirs) mergedLessTheirs.emplace(std::string(line), merged - c.theirs);
  }
  change = ChangeTo(delta, ours, ourLines, theirs, theirLines);
#ifdef KELVO_PLANTED_FAULTS
  PlantedMergeFault(change, ours);
#endif
  return true;
}

}  // namespace kelvo
