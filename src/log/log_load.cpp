// Reading "zav.dat" into the record array.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "platform/numbers.h"
#include "platform/start_dir.h"

namespace kelvo {

namespace {

// Reads the whole file; false on a read error (data then holds what was read).
bool ReadAll(int fd, std::string& data) {
  struct stat st {};
  size_t chunk = 1 << 16;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    data.reserve(static_cast<size_t>(st.st_size) + 1);
  for (;;) {
    size_t old = data.size();
    size_t want = std::max(chunk, data.capacity() - old);
    data.resize(old + want);
    ssize_t got = read(fd, data.data() + old, want);
    if (got < 0 && errno == EINTR) {
      data.resize(old);
      continue;
    }
    data.resize(old + (got > 0 ? static_cast<size_t>(got) : 0));
    if (got < 0) return false;
    if (got == 0) return true;
  }
}

bool ParseLine(std::string_view line, RefuelRecord& rec) {
  // A line is a null-terminated text to the tokenizer: it ends at a NUL byte.
  if (size_t nul = line.find('\0'); nul != std::string_view::npos) line = line.substr(0, nul);
  CTokenizer tok(line, '\t');
  if (tok.GetCount() < 6) return false;
  rec = RefuelRecord();
  rec.m_date = ParseAtol(tok.GetToken(0).c_str());
  rec.m_odometer = static_cast<std::uint32_t>(ParseAtoi(tok.GetToken(1).c_str()));
  rec.m_volume = ParseStrtod(tok.GetToken(2).c_str());
  rec.m_fuelType = ParseAtoi(tok.GetToken(3).c_str());
  rec.m_amount = ParseStrtod(tok.GetToken(4).c_str());
  rec.m_full = tok.GetToken(5) == "1" ? 1 : 0;
  rec.m_station = UnescapeField(tok.GetToken(6));
  rec.m_notes = UnescapeField(tok.GetToken(7));
  return true;
}

}  // namespace

void FuelLogData::LoadLog() {
  const std::string path = StartDirPath(kLogFileName);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No log yet is the normal first run; anything else must not be overwritten.
    if (errno != ENOENT) m_logUnreadable = true;
    return;
  }
  std::string data;
  bool complete = ReadAll(fd, data);
  close(fd);
  if (!complete) {
    m_logUnreadable = true;
    // Keep the whole lines read before the error.
    size_t lastEnd = data.rfind('\n');
    data.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }

  const size_t firstNew = m_records.size();
  std::string_view rest(data);
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    RefuelRecord rec;
    if (ParseLine(line, rec)) m_records.push_back(std::move(rec));
  }

  // Same order as inserting line by line at the upper bound of each date:
  // a stable sort keeps equal dates in file order, after the records already held.
  auto byDate = [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; };
  if (firstNew < m_records.size() && !std::is_sorted(m_records.begin(), m_records.end(), byDate))
    std::stable_sort(m_records.begin(), m_records.end(), byDate);
}

}  // namespace kelvo
