// Writing the record array to "zav.dat" without ever leaving a partial log.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

#include "log/fuel_log_data.h"
#include "log/log_file.h"
#include "platform/numbers.h"
#include "platform/start_dir.h"

namespace kelvo {

namespace {

constexpr size_t kChunk = 1 << 20;

bool WriteAll(int fd, const std::string& buf) {
  const char* p = buf.data();
  size_t left = buf.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A new, exclusively created file beside path; -1 when none can be made.
int CreateSibling(const std::string& path, std::string& tmpPath) {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ static_cast<std::uint64_t>(getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%012llx",
                  static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFFFull));
    tmpPath = path + suffix;
    int fd = open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A text field as "%s" writes it: a stray NUL ends it. Most texts need no
// escaping and go in as they are.
void AppendField(std::string& out, const std::string& text) {
  std::string_view field(text.c_str());
  auto needsEscape = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\\'; };
  if (std::none_of(field.begin(), field.end(), needsEscape))
    out += field;
  else
    out += EscapeField(field);
}

// "%.2f" exactly as FormatFixed2 writes it, without its cost for the common
// case: below 2^40 the product v * 100 is off by at most 2^-13, so when it is
// clearly away from a half the rounded product gives the same digits.
void AppendFixed2(std::string& out, double v) {
  const double x = std::fabs(v) * 100.0;
  const double whole = std::floor(x);
  if (!(x < 0x1p40) || std::fabs(x - whole - 0.5) < 1e-3) {
    out += FormatFixed2(v);
    return;
  }
  const std::uint64_t cents = static_cast<std::uint64_t>(whole) + (x - whole > 0.5 ? 1 : 0);
  if (std::signbit(v)) out += '-';
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, cents / 100).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + cents % 100 / 10);
  *end++ = static_cast<char>('0' + cents % 10);
  out.append(digits, end);
}

void AppendLine(std::string& out, const RefuelRecord& r) {
  out += FormatInt(r.m_date);
  out += '\t';
  out += FormatInt(static_cast<std::int32_t>(r.m_odometer));
  out += '\t';
  AppendFixed2(out, r.m_volume);
  out += '\t';
  out += FormatInt(r.m_fuelType);
  out += '\t';
  AppendFixed2(out, r.m_amount);
  out += '\t';
  out += r.m_full ? '1' : '0';
  out += '\t';
  AppendField(out, r.m_station);
  out += '\t';
  AppendField(out, r.m_notes);
  out += "\r\n";
}

}  // namespace

void FuelLogData::SaveLog() {
  // A log that could not be read at start still holds records we never saw.
  if (m_logUnreadable) return;

  const std::string path = StartDirPath(kLogFileName);
  std::string tmpPath;
  int fd = CreateSibling(path, tmpPath);
  if (fd < 0) return;

  bool ok = true;
  std::string buf;
  buf.reserve(kChunk + 4096);
  for (const RefuelRecord& r : m_records) {
    AppendLine(buf, r);
    if (buf.size() >= kChunk) {
      ok = WriteAll(fd, buf);
      buf.clear();
      if (!ok) break;
    }
  }
  if (ok) ok = WriteAll(fd, buf);
  if (ok) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ok = fchmod(fd, st.st_mode & 07777) == 0;
  }
  if (ok) ok = fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok) ok = rename(tmpPath.c_str(), path.c_str()) == 0;
  // The directory is not synced: a rename lost in a crash leaves the old log,
  // which is whole, and the save stays cheap.
  if (!ok) unlink(tmpPath.c_str());
}

}  // namespace kelvo
