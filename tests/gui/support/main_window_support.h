// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the main window's GUI tests: a start directory in a temporary
// folder, log files written byte for byte, and a count of the log's writes.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QTemporaryDir>
#include <string>

#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "support/controls.h"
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

}  // namespace kelvo::test
