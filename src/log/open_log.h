// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log from start to close: the records the window holds (FuelLogData),
// what the file held when last read or written (LogSync), and the undo steps.
// Every change runs one protocol: what changed outside is merged first, the
// change is made and kept as a step, and the save merges again before it
// writes, so that no save overwrites a change it has not seen. The boxes of
// the merge and of the save are shown here; the window is told what changed
// and shows it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/log_merge.h"
#include "log/log_sync.h"
#include "log/record_change.h"

namespace kelvo {

// What an undo step did, as the window menu names it.
enum class StepKind { kAdd, kModify, kDelete, kImport, kMerge };

// What the records went through.
enum class LogEvent { kAdd, kModify, kDelete, kImport, kMerge, kUndo, kRedo };

struct LogChange {
  LogEvent event;
  // The records removed and added, at the indices used.
  const RecordChange& change;

  // Add, Modify and Delete change the rows of their own records; the rest
  // may move any number of them.
  bool ByRows() const {
    return event == LogEvent::kAdd || event == LogEvent::kModify || event == LogEvent::kDelete;
  }
};

// The one who shows the records (the main window).
class OpenLogView {
 public:
  // The records changed: the view follows, before any box about it.
  virtual void LogChanged(const LogChange& what) = 0;

 protected:
  ~OpenLogView() = default;
};

class OpenLog {
 public:
  OpenLog(FuelLogData& data, OpenLogView& view);
  OpenLog(const OpenLog&) = delete;
  OpenLog& operator=(const OpenLog&) = delete;

  // FuelLogData::LoadLog at start, with what the file was as it was read.
  // Until then nothing is merged.
  void Load();

  // The commands. Each merges what changed outside first, makes its change,
  // keeps it as a step and saves; a failed save is told and tried again by
  // the next change or the close.
  void Add(const RefuelRecord& record);
  // old: record k when the user began to edit it; found again by its log line.
  // Changed or deleted outside meanwhile, the new record is added on its own.
  void Modify(int k, const RefuelRecord& old, const RefuelRecord& record);
  // Record k, unless a change outside took it first (told; nothing deleted).
  void Delete(int k);
  void Import(std::vector<RefuelRecord> records);
  // A conflict copy's records that the log lacks are added (nothing is
  // deleted). True when the log now keeps them: saved, or nothing to add.
  bool MergeCopy(const CRecordArray& copy);

  // The last step undone, or the last one undone made again, as a command.
  // False when there is none.
  bool Undo();
  bool Redo();
  std::optional<StepKind> UndoStep() const;
  std::optional<StepKind> RedoStep() const;

  // The file as changed outside (a sync client, another computer): when it
  // differs from what was last read or written, its changes are merged into
  // the records, the view follows and a box tells how many records came and
  // went (unless tell is false). True when records changed.
  bool MergeOutside(bool tell = true);
  // The watcher saw the file change: merged, and saved when the records hold
  // changes the file lacks (a save that failed before).
  void FollowOutside();
  // A change seen while it could not be merged (the window busy) waits for
  // the next FollowOutside.
  void ChangeWaits() { m_changeWaiting = true; }
  bool ChangeWaiting() const { return m_changeWaiting; }

  // Merges, then SaveLog; the box of a day's copy not made. False when not
  // saved (FuelLogData::SaveError says why).
  bool Save(bool tell = true);
  // Whether the records hold changes the file lacks.
  bool HasPending() const { return m_sync.HasPending(); }

 private:
  struct Step {
    StepKind kind;
    RecordChange change;  // as last made; undone, as it was before
  };

  // A change just made: the sync notes it as ours, it becomes the last step
  // (the steps undone before it are dropped) and the view follows.
  void Made(LogEvent event, StepKind kind, RecordChange change);
  void Keep(StepKind kind, RecordChange change);
  // Save, and the box of a failed one. A log unreadable at start is never
  // written over; the user was told then.
  void SaveAfterChange();
  bool TakeStep(bool undo);
  // The records the last run saved and no outside version showed, missing
  // from the log as this run read it: a version written over ours while the
  // window was gone. They are kept as a conflict copy of our own.
  void KeepWhatTheLastRunSavedAlone();
  // The records that are ours alone, noted on disk for the next run when
  // they changed, the note dated when the save about to run begins (or, for
  // a merge, the last save).
  void NoteOursAlone(bool beforeSave);

  FuelLogData& m_data;
  OpenLogView& m_view;
  LogSync m_sync;
  bool m_loaded = false;
  std::vector<Step> m_steps;
  size_t m_done = 0;             // m_steps[0, m_done) are made, the rest undone
  bool m_inStep = false;         // an undo or redo is running (its save merges)
  bool m_changeWaiting = false;  // a change outside seen while not idle
  std::string m_oursAlonePath;   // where they are noted; "" when nowhere
  LineCounts m_oursAloneNoted;   // as noted there
  timespec m_lastSaveBegan{};    // the note's date
};

}  // namespace kelvo
