// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the record array to "zav.dat" without ever leaving a partial log,
// through ReplaceFile: a new file beside the log's real file, synced, renamed
// over it, the folder synced. Where no new file can be made (or renamed)
// beside a log that is itself writable, the log is rewritten in place after
// a copy of it is put in its backup folder. The day's first save copies the
// log as it was into the backup folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "log/fuel_log_data.h"
#include "log/log_backups.h"
#include "log/log_error.h"
#include "log/log_file.h"
#include "log/log_lines.h"
#include "log/log_lock_path.h"
#include "log/log_messages.h"
#include "platform/block_writer.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/directories.h"
#include "platform/file_replace.h"
#include "platform/user_dirs.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// Records per block of the save: a few hundred KiB, formatted on one thread
// while the other formats the next and the disk takes the last.
constexpr size_t kBlockRecords = 2048;

// Appends the lines of records [from, to) to out, writing into room made in
// one step rather than appending piece by piece. The room starts at a usual
// line's length per record (it is zeroed when made, which costs) and doubles
// when long notes need more.
void AppendLines(const CRecordArray& records, size_t from, size_t to, std::string& out) {
  size_t used = out.size();
  out.resize(used + (to - from) * 64 + kLineNumbersRoom);
  for (size_t i = from; i < to; ++i) {
    const RefuelRecord& r = records[i];
    const size_t room = LogLineRoom(r);
    if (out.size() - used < room) out.resize(std::max(out.size() * 2, used + room));
    char* const at = out.data() + used;
    used += static_cast<size_t>(PutLogLine(at, r) - at);
  }
  out.resize(used);
}

// Formats and writes every line (hashed on the way when a hasher is given);
// the number of bytes written, or -1 (errno set).
off_t WriteRecords(int fd, const CRecordArray& records, ContentHasher* hasher) {
  const size_t blocks = (records.size() + kBlockRecords - 1) / kBlockRecords;
  return WriteBlocks(
      fd, blocks,
      [&records](int, size_t block, std::string& out) {
        const size_t from = block * kBlockRecords;
        AppendLines(records, from, std::min(records.size(), from + kBlockRecords), out);
      },
      hasher);
}

// A new log is private in the data folder, which is private itself; elsewhere
// it is made as the user's other files are (the umask).
mode_t NewLogMode(const std::string& realLogPath) {
  const std::string data = KelvoDataFolder();
  if (data.empty()) return 0666;
  const std::string folder = FolderOf(realLogPath);
  const std::string dataFolder = FolderOf(CanonicalFilePath(data + "/" + kLogFileName));
  return folder == dataFolder || folder.starts_with(dataFolder + "/") ? 0600 : 0666;
}

// What the box adds to the reason when a save failed.
std::string NoteFor(const ReplaceResult& result) {
  switch (result.step) {
    case ReplaceStep::kSyncFolder:
      return WindowText("CFuelLogDlg", "新的记录已写入文件，但未能确认已写入磁盘，断电时可能丢失。");
    case ReplaceStep::kBackup:
      return WindowText("CFuelLogDlg",
                        "改写记录文件之前未能在备份文件夹中保存它的副本，所以记录文件没有改动。");
    case ReplaceStep::kWriteInPlace:
      if (result.backupPath.empty()) return {};
      return FillArgs(
          result.restored
              ? WindowText("CFuelLogDlg", "记录文件已恢复为保存之前的内容。保存之前的副本在：\n%1")
              : WindowText("CFuelLogDlg", "记录文件可能已损坏。保存之前的副本在：\n%1"),
          {result.backupPath});
    default:
      return {};
  }
}

}  // namespace

bool FuelLogData::SaveLog(const FileIdentity* expected) {
  m_saveError = 0;
  m_saveNote.clear();
  // A log that could not be read at start still holds records we never saw.
  if (m_logUnreadable) return false;

  const std::string real = m_logFolder.empty() ? RealLogPath() : RealLogPathIn(m_logFolder);
  if (!real.empty()) {
    // The log as it was before the day's first save. A copy that cannot be
    // made does not hold the save up (the log itself is still replaced
    // whole); it is told once that day and tried again at every save.
    const std::string day = CurrentLocalStamp("%Y-%m-%d");
    m_dailyCopyNote.clear();
    if (day != m_dailyCopyDay) {
      if (MakeDailyCopy(real, day)) {
        m_dailyCopyDay = day;
      } else if (day != m_dailyCopyTold) {
        const int error = errno ? errno : EIO;
        m_dailyCopyNote = DailyCopyFailedMessage(DailyCopyPath(real, day), error);
        m_dailyCopyTold = day;
      }
    }
  }

  ReplaceOptions options;
  options.newFileMode = NewLogMode(real);
  options.backupFolder = [](const std::string& realPath) {
    return LogBackupFolder(CanonicalFilePath(realPath));
  };
  // Appended piece by piece: gcc 12 warns of a false -Warray-bounds on
  // string(...) + "..." + string.
  options.backupName = kLogFileName;
  options.backupName += ".before-save-";
  options.backupName += CurrentLocalStamp("%Y%m%d-%H%M%S");
  options.identify = true;
  options.expected = expected;
  const ReplaceResult result = ReplaceFile(
      LogPath(),
      [this](int fd, ContentHasher* hasher) { return WriteRecords(fd, m_records, hasher); }, options);
  m_savedIdentity = result.identity;
  if (result.Ok()) return true;
  // The failed save's own box comes first; the copy is told at a save that works.
  if (!m_dailyCopyNote.empty()) {
    m_dailyCopyNote.clear();
    m_dailyCopyTold.clear();
  }
  m_saveError = result.step == ReplaceStep::kNotRegular         ? kLogNotRegularFile
                : result.step == ReplaceStep::kReplacedMeanwhile ? kLogReplacedMeanwhile
                                                                 : result.error;
  m_saveNote = NoteFor(result);
  return false;
}

}  // namespace kelvo
