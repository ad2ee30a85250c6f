// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data half of the main dialog: the records, the totals and the
// operations on them. CFuelLogDlg derives from it and adds the window half.
#include <cstdint>
#include <string>
#include <utility>

#include "log/refuel_record.h"
#include "platform/file_identity.h"

namespace kelvo {

class FuelLogData {
 public:
  // Stores a copy of rec at the upper bound of its date; returns its index.
  int InsertRecord(const RefuelRecord& rec);
  // Removes the record at index k.
  void RemoveAt(int k);
  // RemoveAt(k) then InsertRecord(rec), moving only the records between the
  // old and the new place; returns the new index.
  int ReplaceRecord(int k, const RefuelRecord& rec);

  // The folder whose "zav.dat" LoadLog and SaveLog read and write: the
  // start folder unless set (another vehicle's log, which an import writes).
  void SetLogFolder(std::string folder) { m_logFolder = std::move(folder); }

  // The folder's "zav.dat". No messages; the caller recalculates.
  void LoadLog();
  // The same from another file of the log's format (a copy of the log).
  void LoadLogFrom(const std::string& path);
  // True when the log on disk now holds exactly m_records. False when nothing
  // could be written (SaveError() says why) or when the log is unreadable.
  // With expected (LogSync::Expected), only over that file: another one in
  // its place by the time the new log is renamed stays, and the save fails
  // with kLogReplacedMeanwhile.
  bool SaveLog(const FileIdentity* expected = nullptr);

  // Distances, full-tank estimates and the four totals.
  void Recalculate();

  // True when "zav.dat" existed at start but could not be read to its end:
  // SaveLog then leaves it alone so that its records are not lost.
  bool LogUnreadable() const { return m_logUnreadable; }
  // Why the last LoadLog / SaveLog failed: an errno value or
  // kLogNotRegularFile (log/log_error.h); 0 when it did not fail.
  int LoadError() const { return m_loadError; }
  int SaveError() const { return m_saveError; }
  // What the user should know besides the reason of a failed save (code
  // page; "" when nothing): where the copy of the log is, or that the new
  // log is written but not yet safe from a power loss.
  const std::string& SaveNote() const { return m_saveNote; }
  // The log's file as the last SaveLog that succeeded left it (unknown when
  // it could not be told), with the hash of the bytes written.
  const FileIdentity& SavedIdentity() const { return m_savedIdentity; }
  // The box to show about the day's copy of the log that the last SaveLog
  // could not make (code page), once a day; "" otherwise. Every save tries
  // again until the copy is made.
  const std::string& DailyCopyNote() const { return m_dailyCopyNote; }
  // The lines of the last LoadLog that hold no record, or not all of their
  // bytes in one (see IsCompleteLogFile, log/log_load.h), as they were in
  // the file, line ends included; and how many there are. Blank lines are
  // not counted.
  const std::string& UnreadLines() const { return m_unreadLines; }
  int UnreadLineCount() const { return m_unreadLineCount; }

  CRecordArray m_records;
  std::uint32_t m_totalDistance = 0;
  double m_totalVolume = 0.0;
  double m_totalAmount = 0.0;
  std::uint32_t m_days = 0;

 protected:
  bool m_logUnreadable = false;
  int m_loadError = 0;
  int m_saveError = 0;
  std::string m_saveNote;
  FileIdentity m_savedIdentity;
  std::string m_unreadLines;
  int m_unreadLineCount = 0;
  std::string m_dailyCopyDay;   // the day whose copy of the log is made, "YYYY-MM-DD"
  std::string m_dailyCopyTold;  // the day whose failed copy was told
  std::string m_dailyCopyNote;

 private:
  std::string LogPath() const;
  std::string m_logFolder;  // empty: the start folder
};

}  // namespace kelvo
