// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A change of the record array named by records rather than rows: what a
// command, a merge or an undo step removes and adds. Applied again later
// (an undo, a redo) it finds its records by their log lines, so that rows
// that moved meanwhile do not matter.
#include <cstddef>
#include <vector>

#include "log/refuel_record.h"

namespace kelvo {

struct PlacedRecord {
  // removed: the record's index before the change; added: after it. -1 for
  // an added record that goes where InsertRecord would put it.
  int index = -1;
  RefuelRecord record;
};

struct RecordChange {
  std::vector<PlacedRecord> removed;  // ascending indices
  std::vector<PlacedRecord> added;    // ascending indices, the -1 ones in any place

  bool Empty() const { return removed.empty() && added.empty(); }
};

// The change that adds records, each without an index: ApplyChange puts
// each where Add (InsertRecord) would put them one after another, after the
// records of its date, and the change learns where for its undo. The import
// command (OpenLog::Import) applies it so.
RecordChange Insertion(std::vector<RefuelRecord> records);

// The change that undoes change (removed and added swapped).
RecordChange Reversed(RecordChange change);

// Applies change to records, which are in date order and stay so. Each
// removed record is looked for at its index, else among the records of its
// date; each added one goes to its index where the dates allow it, else to
// the upper bound of its date (after the others of that date, the added ones
// in their order). The indices in change become those actually used; the
// removed records not found are dropped from change and counted in the result.
size_t ApplyChange(CRecordArray& records, RecordChange& change);

// The index of a record whose log line is line (the record's own), trying
// hint first; -1 when there is none.
int FindRecord(const CRecordArray& records, const RefuelRecord& record, int hint);

}  // namespace kelvo
