// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/open_log.h"

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>

#include "log/conflict_copies.h"
#include "log/log_error.h"
#include "log/log_lines.h"
#include "log/log_lock_path.h"
#include "log/log_file.h"
#include "log/log_merge.h"
#include "log/log_messages.h"
#include "log/merge_messages.h"
#include "log/unseen_records.h"
#include "platform/file_identity.h"
#include "platform/message_box.h"
#include "platform/start_dir.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// Saves that find the log replaced meanwhile before one gives up.
constexpr int kSaveAttempts = 4;

}  // namespace

OpenLog::OpenLog(FuelLogData& data, OpenLogView& view) : m_data(data), m_view(view) {}

void OpenLog::Load() {
  const std::string path = StartDirPath(kLogFileName);
  const FileIdentity before = IdentityOf(path);
  m_data.LoadLog();
  m_sync.Loaded(before, path);
  m_loaded = true;
  KeepWhatTheLastRunSavedAlone();
}

void OpenLog::KeepWhatTheLastRunSavedAlone() {
  const std::string realLog = RealLogPath();
  if (realLog.empty() || m_data.LogUnreadable()) return;  // the note waits for a run that reads the log
  const std::string notePath = UnseenRecordsPath(realLog);
  if (notePath.empty()) return;
  FuelLogData noted;
  noted.LoadLogFrom(notePath);
  if (noted.LogUnreadable()) return;
  const FileIdentity note = IdentityOf(notePath), log = IdentityOf(realLog);
  const bool writtenOverOurSave = note.exists && log.exists && WrittenOverOurSave(log, note.modified);
  // The noted lines the log holds no copy of, each kept once: a line's count
  // in the note says how often this window saved it unseen, not how many
  // copies the user made (a copy brought back and saved again counts twice).
  // Only the log's records of a noted date are formatted: the note is small,
  // the log may hold 100,000 records.
  std::vector<std::string> missing;
  std::vector<const RefuelRecord*> missingRecords;
  if (writtenOverOurSave && !noted.m_records.empty()) {
    std::unordered_set<std::string> lacking;
    std::unordered_set<Time32> dates;
    for (const RefuelRecord& record : noted.m_records) {
      lacking.insert(LogLineOf(record));
      dates.insert(record.m_date);
    }
    for (const RefuelRecord& record : m_data.m_records)
      if (dates.count(record.m_date) != 0) lacking.erase(LogLineOf(record));
    for (const RefuelRecord& record : noted.m_records) {
      std::string line = LogLineOf(record);
      if (lacking.erase(line) == 0) continue;
      missing.push_back(std::move(line));
      missingRecords.push_back(&record);
    }
  }
  if (!missing.empty() && !ACopyHolds(realLog, missing)) {
    FuelLogData ours;
    ours.m_records = m_data.m_records;
    for (const RefuelRecord* record : missingRecords) ours.InsertRecord(*record);
    // Unless that copy is written, the note stays for the next run.
    if (KeepAsConflictCopy(realLog, ours.m_records).empty()) return;
  }
  // Those the log holds are not noted again: the log may be the other
  // computer's version, which has shown them.
  m_oursAlonePath = notePath;
  m_oursAloneNoted = CountLines(noted.m_records);
  NoteOursAlone(false);
}

void OpenLog::NoteOursAlone(bool beforeSave) {
  if (m_oursAlonePath.empty()) return;
  if (beforeSave) clock_gettime(CLOCK_REALTIME, &m_lastSaveBegan);
  LineCounts now = m_sync.OursAlone();
  if (now != m_oursAloneNoted) {
    if (!WriteUnseenRecords(m_oursAlonePath, now)) return;
    m_oursAloneNoted = std::move(now);
  }
  // The next run measures from the last save, never from a merge.
  if (!m_oursAloneNoted.empty()) TouchUnseenRecords(m_oursAlonePath, m_lastSaveBegan);
}

// ---- the commands -----------------------------------------------------------

void OpenLog::Add(const RefuelRecord& record) {
  MergeOutside();
  const int index = m_data.InsertRecord(record);
  Made(LogEvent::kAdd, StepKind::kAdd, {{}, {{index, record}}});
  SaveAfterChange();
}

void OpenLog::Modify(int k, const RefuelRecord& old, const RefuelRecord& record) {
  MergeOutside();
  const int at = FindRecord(m_data.m_records, old, k);
  RecordChange change;
  int index;
  if (at < 0) {
    // Changed or deleted in the other copy meanwhile: the user's version is kept.
    AfxMessageBox(ModifiedRecordGoneMessage());
    index = m_data.InsertRecord(record);
  } else {
    // RemoveAt(at) and InsertRecord(record) in one move of the records between.
    index = m_data.ReplaceRecord(at, record);
    change.removed.push_back({at, old});
  }
  change.added.push_back({index, record});
  Made(LogEvent::kModify, StepKind::kModify, std::move(change));
  SaveAfterChange();
}

void OpenLog::Delete(int k) {
  if (k < 0 || k >= static_cast<int>(m_data.m_records.size())) return;
  const RefuelRecord old = m_data.m_records[static_cast<size_t>(k)];
  MergeOutside();
  const int at = FindRecord(m_data.m_records, old, k);
  if (at < 0) {
    // Changed or deleted in the other copy: the user chose a record that is no more.
    AfxMessageBox(DeletedRecordGoneMessage());
    return;
  }
  m_data.RemoveAt(at);
  Made(LogEvent::kDelete, StepKind::kDelete, {{{at, old}}, {}});
  SaveAfterChange();
}

void OpenLog::Import(std::vector<RefuelRecord> records) {
  MergeOutside();
  // Each record goes where InsertRecord would put it; the step learns where.
  RecordChange change = Insertion(std::move(records));
  ApplyChange(m_data.m_records, change);
  Made(LogEvent::kImport, StepKind::kImport, std::move(change));
  SaveAfterChange();
}

bool OpenLog::MergeCopy(const CRecordArray& copy) {
  // What the log holds now (the other computer may have brought the same
  // records meanwhile); against an empty base the merge deletes nothing.
  MergeOutside();
  RecordChange change = MergeChange(m_data.m_records, LineCounts(), copy);
  if (change.Empty()) return true;
  ApplyChange(m_data.m_records, change);
  Made(LogEvent::kMerge, StepKind::kMerge, std::move(change));
  SaveAfterChange();
  return !m_sync.HasPending();
}

void OpenLog::Made(LogEvent event, StepKind kind, RecordChange change) {
  m_sync.Noted(change);
  Keep(kind, std::move(change));
  m_view.LogChanged({event, m_steps.back().change});
}

void OpenLog::Keep(StepKind kind, RecordChange change) {
  m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
  m_steps.push_back({kind, std::move(change)});
  m_done = m_steps.size();
}

// ---- undo and redo ----------------------------------------------------------

bool OpenLog::Undo() { return TakeStep(true); }

bool OpenLog::Redo() { return TakeStep(false); }

std::optional<StepKind> OpenLog::UndoStep() const {
  if (m_done == 0) return std::nullopt;
  return m_steps[m_done - 1].kind;
}

std::optional<StepKind> OpenLog::RedoStep() const {
  if (m_done == m_steps.size()) return std::nullopt;
  return m_steps[m_done].kind;
}

bool OpenLog::TakeStep(bool undo) {
  if (undo ? UndoStep() == std::nullopt : RedoStep() == std::nullopt) return false;
  Step& step = m_steps[undo ? --m_done : m_done++];
  // The step's records are found by their lines; those gone meanwhile are
  // dropped from it and counted, and the rest is taken.
  size_t missing;
  if (undo) {
    RecordChange reversed = Reversed(std::move(step.change));
    missing = ApplyChange(m_data.m_records, reversed);
    m_sync.Noted(reversed);
    step.change = Reversed(std::move(reversed));
  } else {
    missing = ApplyChange(m_data.m_records, step.change);
    m_sync.Noted(step.change);
  }
  m_view.LogChanged({undo ? LogEvent::kUndo : LogEvent::kRedo, step.change});
  if (missing > 0) AfxMessageBox(StepIncompleteMessage(undo));
  m_inStep = true;
  SaveAfterChange();
  m_inStep = false;
  return true;
}

// ---- the file ---------------------------------------------------------------

bool OpenLog::MergeOutside(bool tell) {
  if (!m_loaded || m_data.LogUnreadable()) return false;
  const std::string path = StartDirPath(kLogFileName);
  RecordChange change;
  if (m_sync.Check(path, m_data.m_records, change) != LogSync::Outside::kChanged || change.Empty())
    return false;
  // Ours, whole, beside the log, to be offered as the sync client's copies
  // are; unless the sync client saw the conflict and left such a copy itself.
  const std::vector<std::string> unseen = m_sync.RemovedUnseen(change);
  if (!unseen.empty() && !ACopyHolds(RealLogPath(), unseen) &&
      KeepAsConflictCopy(RealLogPath(), m_data.m_records).empty()) {
    // No copy could be written (the folder unwritable for a moment): those
    // records stay in the window, and the next save writes them again.
    std::erase_if(change.removed, [&](const PlacedRecord& p) {
      return std::find(unseen.begin(), unseen.end(), LogLineOf(p.record)) != unseen.end();
    });
    m_sync.KeepOurs(unseen);
    if (change.Empty()) return false;
  }
  ApplyChange(m_data.m_records, change);
  const size_t added = change.added.size(), removed = change.removed.size();
  // Unlike a command's change (or a conflict copy's merge), this one is not
  // noted as ours: its records are the file's already, and Check counted
  // what ours hold beyond them.
  if (m_inStep) {
    // Nor is it a step of its own when an undo or redo saves: kept, it would
    // drop the steps left to redo, the one being taken among them. Its
    // records stay merged; the steps around it find theirs by their lines.
    m_view.LogChanged({LogEvent::kMerge, change});
  } else {
    Keep(StepKind::kMerge, std::move(change));
    m_view.LogChanged({LogEvent::kMerge, m_steps.back().change});
  }
  NoteOursAlone(false);
  if (tell) AfxMessageBox(LogMergedMessage(path, added, removed));
  return true;
}

void OpenLog::FollowOutside() {
  m_changeWaiting = false;
  // The merge made the records differ from the file only when we had
  // changes it lacked (a save that failed): then they are saved now.
  if (MergeOutside() && m_sync.HasPending()) SaveAfterChange();
}

bool OpenLog::Save(bool tell) {
  bool saved = false;
  // A sync client may put the other computer's version in the log's place
  // while ours is written: that version stays, is merged, and ours is
  // written again (a few times at most; then the box says so).
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    MergeOutside(tell);
    // Before the save: a window killed right after it leaves the note.
    NoteOursAlone(true);
    saved = m_data.SaveLog(m_sync.Expected());
    if (saved || m_data.SaveError() != kLogReplacedMeanwhile) break;
  }
  if (!m_data.DailyCopyNote().empty()) AfxMessageBox(m_data.DailyCopyNote(), MB_ICONEXCLAMATION);
  if (!saved) return false;
  m_sync.Saved(m_data.SavedIdentity());
  return true;
}

void OpenLog::SaveAfterChange() {
  if (m_data.LogUnreadable() || Save()) return;
  AfxMessageBox(
      FillArgs(WindowText("CFuelLogDlg", "%1\n\n记录仍保留在窗口中，下次修改或退出时将再次尝试保存。"),
               {LogSaveFailedMessage(StartDirPath(kLogFileName), m_data.SaveError(), m_data.SaveNote())}));
}

}  // namespace kelvo
