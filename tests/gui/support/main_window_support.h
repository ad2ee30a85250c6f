// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the main window's GUI tests: a start directory in a temporary
// folder, log files written byte for byte (by the test, or as another program
// writes them), a count of the log's writes, a record added as a user adds
// one, and the list's texts.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "support/controls.h"
#include "support/moments.h"
#include "support/seams.h"

namespace kelvo::test {

// A temporary folder that is g_startDir while the object lives.
class TempStartDir {
 public:
  QString Path() const { return m_dir.path(); }
  std::string LogPath() const;
  void WriteLog(const std::string& bytes) const;  // "zav.dat", exactly these bytes
  std::string ReadLog() const;                    // empty when there is none
  bool LogExists() const;

 private:
  QTemporaryDir m_dir;
  ScopedStartDir m_startDir{m_dir.path().toStdString()};
};

// Counts completed writes of "zav.dat" in a folder (a rename onto it or a
// close after writing it), seen through inotify.
class LogWriteWatch {
 public:
  explicit LogWriteWatch(const QString& folder);
  ~LogWriteWatch();
  int Count();  // writes seen so far

 private:
  int m_fd = -1;
  int m_count = 0;
};

// One log line as the log file holds it (CR LF at the end); station and
// notes are given already escaped.
std::string LogLine(long date, long odometer, const char* volume, int fuelType, const char* amount, int full,
                    const std::string& station = {}, const std::string& notes = {});

// A 30-litre full fill-up for 200 on the given day from kJun11_2006: the
// records of the small logs that the tests of changes made outside share.
std::string DayLine(long day, long odometer, const char* station, const std::string& notes = {});

// Such a log's lines, one station letter each; B changed has a note.
inline const std::string kLineA = DayLine(0, 1000, "A"), kLineB = DayLine(1, 1400, "B"),
                         kLineC = DayLine(2, 1800, "C"), kLineD = DayLine(3, 2200, "D"),
                         kLineBChanged = DayLine(1, 1400, "B", "x");

// Another program writes a file of folder: in place, or as a sync client
// does, a new file renamed over it. The test fails when it cannot.
void WriteOutside(const QString& folder, const QString& name, const std::string& bytes, bool inPlace = false);
// The same for the log of the start folder.
void WriteOutside(const TempStartDir& dir, const std::string& bytes, bool inPlace = false);

// Add as a user does it: the record dialog answered with this odometer
// reading and OK; meanwhile runs while the dialog is open, before OK.
void AddWithOdometer(CFuelLogDlg& dlg, const char* odometer, const std::function<void()>& meanwhile = {});

// The texts of one column of the window's list, top to bottom.
QStringList ListColumn(const CFuelLogDlg& dlg, int column);

}  // namespace kelvo::test
