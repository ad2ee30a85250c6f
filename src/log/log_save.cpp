// Writing the record array to "zav.dat" without ever leaving a partial log.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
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

// A text field as "%s" writes it: a stray NUL ends it.
void AppendField(std::string& out, const std::string& text) {
  AppendEscapedField(out, std::string_view(text.c_str()));
}

void AppendLine(std::string& out, const RefuelRecord& r) {
  // The numbers first, into a buffer that holds even two 309-digit amounts.
  char numbers[768];
  char* const end = numbers + sizeof numbers - 1;  // room for the tab behind a field
  char* p = numbers;
  auto field = [&](char* fieldEnd) {
    p = fieldEnd;
    *p++ = '\t';
  };
  field(std::to_chars(p, end, r.m_date).ptr);
  field(std::to_chars(p, end, static_cast<std::int32_t>(r.m_odometer)).ptr);
  field(PutFixed2(p, end, r.m_volume));
  field(std::to_chars(p, end, r.m_fuelType).ptr);
  field(PutFixed2(p, end, r.m_amount));
  *p++ = r.m_full ? '1' : '0';
  *p++ = '\t';
  out.append(numbers, p);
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
