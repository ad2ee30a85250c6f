#include "csv/csv_export.h"

#include <charconv>
#include <cstring>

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
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// One record's line, its texts still in the code page.
void AppendRecord(std::string& out, const RefuelRecord& r) {
  out += FormatLocalDateTime(r.m_date);
  out += ',';
  // The reading as the list shows it ("%d" of the unsigned value).
  AppendInt(out, static_cast<std::int32_t>(r.m_odometer));
  out += ',';
  if (r.m_distance != 0) AppendInt(out, r.m_distance);
  out += ',';
  AppendFixed2(out, r.m_volume);
  out += ',';
  AppendCsvField(out, FuelTypeName(r.m_fuelType));
  out += ',';
  if (r.m_volume > 1e-6) AppendFixed2(out, r.m_amount / r.m_volume);
  out += ',';
  AppendFixed2(out, r.m_amount);
  out += ',';
  out += FullFlagName(r.m_full != 0 ? 0 : 1);
  out += ',';
  if (r.m_consumption >= 0.0) AppendFixed2(out, r.m_consumption);
  out += ',';
  // The texts as the list and the dialog show them: up to a stray NUL.
  AppendCsvField(out, std::string_view(r.m_station.c_str()));
  out += ',';
  AppendCsvField(out, std::string_view(r.m_notes.c_str()));
  out += "\r\n";
}

}  // namespace

std::string BuildCsv(const CRecordArray& records) {
  // Built in the code page, where quotes, commas and line breaks are never
  // part of a double-byte character, then converted once.
  std::string cp;
  cp.reserve(records.size() * 96 + 128);
  bool first = true;
  for (const char* name : kCsvColumns) {
    if (!first) cp += ',';
    first = false;
    cp += Utf8ToCodePage(name);
  }
  cp += "\r\n";
  for (const RefuelRecord& r : records) AppendRecord(cp, r);
  return "\xEF\xBB\xBF" + CodePageToUtf8(cp);
}

bool ExportCsv(const CRecordArray& records, const std::string& path, std::string& reason) {
  return WriteFileAtomically(path, BuildCsv(records), reason);
}

}  // namespace kelvo
