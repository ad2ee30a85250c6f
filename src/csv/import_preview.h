// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What an import would do, worked out before anything changes, and doing it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "csv/import_record.h"
#include "log/refuel_record.h"

namespace kelvo {

struct ImportProblem {
  int line = 0;
  std::string reason;  // code page
};

struct ImportPreview {
  std::vector<RefuelRecord> toAdd;  // in the file's order
  std::vector<int> toAddLines;      // toAdd[i]'s line in the file
  int missedFillUps = 0;            // of toAdd, those after an unrecorded fill-up
  int alreadyInLog = 0;             // lines whose record the log (or an earlier line) holds
  int fullCount = 0;                // of toAdd, those stored as full (the rest as not full)
  // Of toAdd, those whose full column held no flag word (kept as not full),
  // and the first few such values, each once.
  int oddFullCount = 0;
  std::vector<std::string> oddFullValues;
  std::vector<ImportProblem> problems;
};

// A record counts as already there when one has the same date to the minute,
// the same odometer reading and the same volume (to the hundredth litre).
ImportPreview MakeImportPreview(const CRecordArray& log, ImportFile file);

// The same preview, the file's lines (at most `lines` of them) handed one
// by one to the sink that read is given, with no ImportFile beside it. Empty
// when read returns false (cancelled).
ImportPreview MakeImportPreview(const CRecordArray& log, size_t lines,
                                const std::function<bool(ImportLineSink&)>& read);

}  // namespace kelvo
