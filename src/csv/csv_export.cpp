#include "csv/csv_export.h"

#include <algorithm>

#include "csv/csv_field.h"
#include "log/record_texts.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "platform/whole_file.h"

namespace kelvo {

namespace {

void AppendFixed2(std::string& out, double v) {
  char buf[330];
  out.append(buf, PutFixed2(buf, buf + sizeof buf, v));
}

void AppendInt(std::string& out, std::int64_t v) {
  char buf[24];
  out.append(buf, PutInt(buf, v));
}

// Records per block of the file (see WriteBlocks).
constexpr size_t kBlockRecords = 2048;

// What formatting keeps from line to line, one per formatting thread.
struct Writer {
  LocalDateTimeCache dates;
  CodePageToUtf8Converter utf8;
  std::string scratch;
};

// A text field: converted to UTF-8, then quoted as it needs (quotes, commas
// and line breaks are never part of a double-byte character).
void AppendText(std::string& out, Writer& w, std::string_view cp) {
  w.scratch.clear();
  w.utf8.Append(cp, w.scratch);
  AppendCsvField(out, w.scratch);
}

// One record's line.
void AppendRecord(std::string& out, Writer& w, const RefuelRecord& r) {
  if (const std::optional<LocalDateTime> d = w.dates.At(r.m_date)) AppendLocalDateTime(out, *d);
  out += ',';
  // The reading as the list shows it ("%d" of the unsigned value).
  AppendInt(out, static_cast<std::int32_t>(r.m_odometer));
  out += ',';
  if (r.m_distance != 0) AppendInt(out, r.m_distance);
  out += ',';
  AppendFixed2(out, r.m_volume);
  out += ',';
  AppendText(out, w, FuelTypeName(r.m_fuelType));
  out += ',';
  if (r.m_volume > 1e-6) AppendFixed2(out, r.m_amount / r.m_volume);
  out += ',';
  AppendFixed2(out, r.m_amount);
  out += ',';
  out += r.m_full != 0 ? "是" : "否";
  out += ',';
  if (r.m_consumption >= 0.0) AppendFixed2(out, r.m_consumption);
  out += ',';
  // The texts as the list and the dialog show them: up to a stray NUL.
  AppendText(out, w, std::string_view(r.m_station.c_str()));
  out += ',';
  AppendText(out, w, std::string_view(r.m_notes.c_str()));
  out += "\r\n";
}

// Block 0 opens with the byte-order mark and the header row.
void AppendBlock(const CRecordArray& records, size_t block, Writer& writer, std::string& out) {
  const size_t from = block * kBlockRecords, to = std::min(records.size(), from + kBlockRecords);
  out.reserve(out.size() + (to - from) * 128 + 128);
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
  for (size_t i = from; i < to; ++i) AppendRecord(out, writer, records[i]);
}

size_t BlockCount(const CRecordArray& records) {
  return std::max<size_t>(1, (records.size() + kBlockRecords - 1) / kBlockRecords);
}

}  // namespace

std::string BuildCsv(const CRecordArray& records) {
  Writer writer;
  return FormatBlocks(BlockCount(records), [&](int, size_t block, std::string& out) {
    AppendBlock(records, block, writer, out);
  });
}

bool ExportCsv(const CRecordArray& records, const std::string& path, std::string& reason) {
  Writer writers[2];
  return WriteFileAtomically(
      path, BlockCount(records),
      [&](int worker, size_t block, std::string& out) { AppendBlock(records, block, writers[worker], out); },
      reason);
}

}  // namespace kelvo
