// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/csv_export.h"

#include <algorithm>
#include <cstring>

#include "csv/csv_field.h"
#include "log/record_texts.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/whole_file.h"

namespace kelvo {

namespace {

// Records per block of the file (see WriteBlocks).
constexpr size_t kExportBlockRecords = 2048;
// Room for a line but its station and notes: the date, five numbers of at
// most 330 characters each, the grade, 是 or 否, the commas and CR LF.
constexpr size_t kFixedRoom = 2048;

// What formatting keeps from line to line, one per formatting thread.
struct Writer {
  Writer() {
    for (int i = 0; i < kFuelTypeCount; ++i) {
      std::string utf8;
      this->utf8.Append(FuelTypeName(i), utf8);
      std::string& field = grades[i];
      field.resize(2 * utf8.size() + 2);
      field.resize(static_cast<size_t>(PutCsvField(field.data(), utf8) - field.data()));
    }
  }
  LocalDateTimeCache dates;
  CodePageToUtf8Converter utf8;
  std::string scratch;
  std::string grades[kFuelTypeCount];  // each grade's field, made once
};

// Room a text takes at most: three bytes of UTF-8 per byte, doubled by quoting.
size_t TextRoom(std::string_view cp) { return 6 * cp.size() + 2; }

// A text field: converted to UTF-8 in place, then quoted if it needs it
// (quotes, commas and line breaks are never part of a double-byte character).
char* PutText(char* p, Writer& w, std::string_view cp) {
  char* const end = w.utf8.Put(p, cp);
  const std::string_view utf8(p, static_cast<size_t>(end - p));
  if (!CsvFieldNeedsQuotes(utf8)) return end;
  w.scratch.assign(utf8);
  return PutCsvField(p, w.scratch);
}

char* PutNumber(char* p, double v) { return PutFixed2(p, p + 330, v); }

// One record's line at p, which has room for kFixedRoom and its texts.
char* PutRecord(char* p, Writer& w, const RefuelRecord& r, std::string_view station, std::string_view notes) {
  if (const std::optional<LocalDateTime> d = w.dates.At(r.m_date)) p = PutLocalDateTime(p, *d);
  *p++ = ',';
  // The reading as the list shows it ("%d" of the unsigned value).
  p = PutInt(p, static_cast<std::int32_t>(r.m_odometer));
  *p++ = ',';
  if (r.m_distance != 0) p = PutInt(p, r.m_distance);
  *p++ = ',';
  p = PutNumber(p, r.m_volume);
  *p++ = ',';
  if (r.m_fuelType >= 0 && r.m_fuelType < kFuelTypeCount) {
    const std::string& grade = w.grades[r.m_fuelType];
    std::memcpy(p, grade.data(), grade.size());
    p += grade.size();
  }
  *p++ = ',';
  if (r.m_volume > 1e-6) p = PutNumber(p, r.m_amount / r.m_volume);
  *p++ = ',';
  p = PutNumber(p, r.m_amount);
  *p++ = ',';
  const std::string_view full = r.m_full != 0 ? "是" : "否";
  std::memcpy(p, full.data(), full.size());
  p += full.size();
  *p++ = ',';
  if (r.m_consumption >= 0.0) p = PutNumber(p, r.m_consumption);
  *p++ = ',';
  p = PutText(p, w, station);
  *p++ = ',';
  p = PutText(p, w, notes);
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

// The lines of records [from, to) appended to out, written into room made in
// one step rather than appended piece by piece.
void AppendRecords(const CRecordArray& records, size_t from, size_t to, Writer& w, std::string& out) {
  size_t used = out.size();
  out.resize(used + (to - from) * 160 + kFixedRoom);
  for (size_t i = from; i < to; ++i) {
    const RefuelRecord& r = records[i];
    // The texts as the list and the dialog show them: up to a stray NUL.
    const std::string_view station(r.m_station.c_str()), notes(r.m_notes.c_str());
    const size_t room = kFixedRoom + TextRoom(station) + TextRoom(notes);
    if (out.size() - used < room) out.resize(std::max(out.size() * 2, used + room));
    char* const at = out.data() + used;
    used += static_cast<size_t>(PutRecord(at, w, r, station, notes) - at);
  }
  out.resize(used);
}

// Block 0 opens with the byte-order mark and the header row.
void AppendBlock(const CRecordArray& records, size_t block, Writer& writer, std::string& out) {
  const size_t from = block * kExportBlockRecords, to = std::min(records.size(), from + kExportBlockRecords);
  if (block == 0) {
    out += "\xEF\xBB\xBF";
    bool first = true;
    for (const char* name : kCsvColumns) {
      if (!first) out += ',';
      first = false;
      out += name;
    }
    out += "\r\n";
  }
  AppendRecords(records, from, to, writer, out);
}

size_t BlockCount(const CRecordArray& records) {
  return std::max<size_t>(1, (records.size() + kExportBlockRecords - 1) / kExportBlockRecords);
}

}  // namespace

std::string BuildCsv(const CRecordArray& records) {
  Writer writer;
  return FormatBlocks(BlockCount(records),
                      [&](int, size_t block, std::string& out) { AppendBlock(records, block, writer, out); });
}

bool ExportCsv(const CRecordArray& records, const std::string& path, std::string& reason) {
  Writer writers[2];
  return WriteFileAtomically(
      path, BlockCount(records),
      [&](int worker, size_t block, std::string& out) { AppendBlock(records, block, writers[worker], out); },
      reason);
}

}  // namespace kelvo
