// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading "zav.dat" into the record array.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/log_error.h"
#include "log/log_fields.h"
#include "log/log_file.h"
#include "log/log_load.h"
#include "platform/bytestring.h"
#include "platform/fd_io.h"
#include "platform/numbers.h"
#include "platform/regular_file.h"
#include "platform/start_dir.h"
#include "platform/unique_fd.h"

namespace kelvo {

namespace {

// The most records reserved ahead from the file's size (some 30 MB).
constexpr size_t kMaxReservedRecords = 1 << 18;

// Hands every line to onLine(line, raw): line without its LF or CR LF, raw
// with it; a last line without a line end counts too. Reads in large chunks;
// a line longer than a chunk is gathered whole. False on a read error, after
// the lines read before it; std::bad_alloc when a line does not fit in memory.
template <typename OnLine>
bool ForEachLine(int fd, OnLine onLine) {
  std::vector<char> buf(1 << 18);
  size_t held = 0;  // an unfinished line at the start of buf
  // CR LF and a bare LF end a line. A CR without an LF after it, even at the
  // very end of the file, is part of the line, as a text-mode read keeps it.
  auto emit = [&](const char* begin, size_t size) {
    const std::string_view raw(begin, size + 1);
    if (size > 0 && begin[size - 1] == '\r') --size;
    onLine(std::string_view(begin, size), raw);
  };
  for (;;) {
    if (held == buf.size()) buf.resize(buf.size() * 2);
    const ssize_t got = ReadSome(fd, buf.data() + held, buf.size() - held);
    if (got < 0) return false;
    if (got == 0) {
      if (held > 0) onLine(std::string_view(buf.data(), held), std::string_view(buf.data(), held));
      return true;
    }
    const size_t end = held + static_cast<size_t>(got);
    size_t start = 0;
    size_t pos = held;
    while (const void* found = std::memchr(buf.data() + pos, '\n', end - pos)) {
      const size_t lf = static_cast<size_t>(static_cast<const char*>(found) - buf.data());
      emit(buf.data() + start, lf - start);
      start = pos = lf + 1;
    }
    held = end - start;
    std::memmove(buf.data(), buf.data() + start, held);
  }
}

// A field as the null-terminated text the C parses expect.
class FieldText {
 public:
  explicit FieldText(std::string_view field) {
    if (field.size() < sizeof m_small) {
      std::memcpy(m_small, field.data(), field.size());
      m_small[field.size()] = '\0';
      m_text = m_small;
    } else {
      m_large.assign(field);
      m_text = m_large.c_str();
    }
  }
  const char* c_str() const { return m_text; }

 private:
  char m_small[64];
  std::string m_large;
  const char* m_text;
};

// strtod for a field, without strtod for the common plain decimals. whole
// becomes false when the number does not take up the whole field.
double ParseDecimal(std::string_view field, bool& whole) {
  if (const std::optional<double> plain = ParsePlainDecimal(field)) return *plain;
  const FieldText text(field);
  const char* end = nullptr;
  const double value = ParseStrtod(text.c_str(), &end);
  if (end != text.c_str() + field.size()) whole = false;
  return value;
}

// atol for a field; whole becomes false unless the field is an optional sign
// and digits whose value a 32-bit long holds (an empty field reads as 0 and
// loses nothing).
std::int32_t ParseInt(std::string_view field, bool& whole) {
  std::string_view digits = field;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (negative || digits[0] == '+')) digits.remove_prefix(1);
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  bool ok = !(digits.empty() && !field.empty());  // a lone sign reads as 0
  std::int64_t value = 0;
  for (char c : digits) {
    if (!IsAsciiDigit(c) || value > kLimit) {
      ok = false;
      break;
    }
    value = value * 10 + (c - '0');
  }
  if (ok && value <= (negative ? kLimit : kLimit - 1))
    return static_cast<std::int32_t>(negative ? -value : value);
  whole = false;
  return ParseAtol(field);
}

// Splits a line at tabs into its first eight fields, each trimmed as the
// tokenizer trims them (the test suite checks that both agree). Returns the
// number of fields, counting those after the eighth.
int SplitFields(std::string_view line, std::string_view (&fields)[8]) {
  // Fields are short: a plain scan beats a library search per field.
  int count = 0;
  const char* start = line.data();
  const char* const end = start + line.size();
  for (const char* p = start; p != end; ++p) {
    if (*p != '\t') continue;
    if (count < 8) fields[count] = Trimmed(std::string_view(start, static_cast<size_t>(p - start)));
    ++count;
    start = p + 1;
  }
  if (count < 8) fields[count] = Trimmed(std::string_view(start, static_cast<size_t>(end - start)));
  return count + 1;
}

// Reads a line into rec; false for a line that holds no record. whole
// becomes false when a record is read but not all of the line is in it: bytes
// after a NUL, fields after the eighth, numbers not read whole, a brim-full
// flag other than 0 or 1.
bool ParseLine(std::string_view line, RefuelRecord& rec, bool& whole) {
  // A line is a null-terminated text to the tokenizer: it ends at a NUL byte.
  if (size_t nul = line.find('\0'); nul != std::string_view::npos) {
    line = line.substr(0, nul);
    whole = false;
  }
  if (line.empty()) return false;
  std::string_view f[8];
  const int count = SplitFields(line, f);
  if (count < 6) return false;
  if (count > 8) whole = false;
  rec = RefuelRecord();
  rec.m_date = ParseInt(f[0], whole);
  rec.m_odometer = static_cast<std::uint32_t>(ParseInt(f[1], whole));
  rec.m_volume = ParseDecimal(f[2], whole);
  rec.m_fuelType = ParseInt(f[3], whole);
  rec.m_amount = ParseDecimal(f[4], whole);
  rec.m_full = f[5] == "1" ? 1 : 0;
  if (!f[5].empty() && f[5] != "1" && f[5] != "0") whole = false;
  if (count > 6) rec.m_station = UnescapeField(f[6]);
  if (count > 7) rec.m_notes = UnescapeField(f[7]);
  return true;
}

// Puts the records into date order exactly as inserting them one by one at
// the upper bound of their dates would: a stable sort by date. A log is
// nearly in order, so only the records dated before one kept ahead of them
// are taken out, sorted, and merged back. Merging keeps the others first on
// equal dates, which is their file order: a record equal to a late one and
// kept in place cannot come after it in the file.
void SortLoaded(CRecordArray& records, size_t firstNew) {
  auto byDate = [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; };
  if (firstNew >= records.size()) return;
  const auto firstLate = std::is_sorted_until(records.begin(), records.end(), byDate);
  if (firstLate == records.end()) return;

  CRecordArray late;
  auto kept = firstLate;
  Time32 latestKept = std::prev(firstLate)->m_date;
  for (auto it = firstLate; it != records.end(); ++it) {
    if (it->m_date < latestKept) {
      late.push_back(std::move(*it));
    } else {
      latestKept = it->m_date;
      if (kept != it) *kept = std::move(*it);
      ++kept;
    }
  }
  std::stable_sort(late.begin(), late.end(), byDate);
  // Only the kept records dated after the earliest late one take part in the
  // merge; those before it stay where they are.
  const auto mergeFrom = std::upper_bound(records.begin(), kept, late.front(), byDate);
  const auto keptCount = kept - records.begin();
  std::move(late.begin(), late.end(), kept);
  std::inplace_merge(mergeFrom, records.begin() + keptCount, records.end(), byDate);
}

}  // namespace

bool IsCompleteLogFile(const std::string& path) {
  UniqueFd fd(OpenRegularFileForReading(path));
  if (!fd.Valid()) return false;
  bool complete = true, any = false;
  RefuelRecord rec;
  try {
    if (!ForEachLine(fd.Get(), [&](std::string_view line, std::string_view raw) {
          bool whole = true;
          any = true;
          if (!ParseLine(line, rec, whole) || !whole || raw.back() != '\n') complete = false;
        }))
      return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return complete && any;
}

std::string FuelLogData::LogPath() const {
  return m_logFolder.empty() ? StartDirPath(kLogFileName) : m_logFolder + "/" + kLogFileName;
}

void FuelLogData::LoadLog() { LoadLogFrom(LogPath()); }

void FuelLogData::LoadLogFrom(const std::string& path) {
  // A pipe or a device in the log's place cannot hang the start; such a file
  // is never read.
  struct stat st {};
  UniqueFd fd(OpenRegularFile(path, O_RDONLY, 0, &st));
  auto unreadable = [this](int error) {
    m_logUnreadable = true;
    m_loadError = error;
  };
  if (!fd.Valid()) {
    // No log yet is the normal first run; anything else must not be overwritten.
    if (errno != ENOENT) unreadable(errno == EINVAL ? kLogNotRegularFile : errno);
    return;
  }

  const size_t firstNew = m_records.size();
  m_unreadLines.clear();
  m_unreadLineCount = 0;
  try {
    // A guess from the size, capped: the file may be far larger than memory.
    const size_t guess = static_cast<size_t>(st.st_size) / 48 + 1;
    m_records.reserve(firstNew + std::min<size_t>(guess, kMaxReservedRecords));
    RefuelRecord rec;
    const bool complete = ForEachLine(fd.Get(), [&](std::string_view line, std::string_view raw) {
      bool whole = true;
      if (ParseLine(line, rec, whole))
        m_records.push_back(std::move(rec));
      else if (!Trimmed(line).empty())
        whole = false;  // a blank line holds nothing to lose
      if (!whole) {
        m_unreadLines.append(raw);
        ++m_unreadLineCount;
      }
    });
    // Records read before an error stay; the file itself must not be overwritten.
    if (!complete) unreadable(errno);
    SortLoaded(m_records, firstNew);
  } catch (const std::bad_alloc&) {
    // Too large for memory: a log that cannot be read, and is never written over.
    unreadable(ENOMEM);
  } catch (const std::length_error&) {
    unreadable(ENOMEM);
  }
}

}  // namespace kelvo
