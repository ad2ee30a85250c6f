// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/block_writer.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/fd_io.h"
#include "platform/file_identity.h"

namespace kelvo {

namespace {

// The two threads below serve ./bench's "SaveLog" row, which one thread misses.

// How far the second thread may run ahead of the writes, in blocks: enough
// to keep it busy, little enough to bound what waits in memory.
constexpr std::size_t kMaxAhead = 8;
constexpr std::size_t kNone = SIZE_MAX;

// Syncs what has been written so far, on a thread of its own, again and
// again until told to stop: the disk takes the written blocks while the
// next ones are formatted, and the caller's last sync has little left.
class BackgroundSync {
 public:
  explicit BackgroundSync(int fd) : m_fd(fd) {
    try {
      m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread: the caller's sync does it all.
    }
  }
  ~BackgroundSync() {
    const int error = errno;  // a failure being reported stays the one told
    Finish();
    errno = error;
  }
  void Written(off_t total) {
    std::lock_guard lock(m_mutex);
    m_written = total;
    m_changed.notify_all();
  }
  // Stops and waits; the errno of a failed sync, else 0. A sync's error is
  // reported once only, so it must reach the caller from here.
  int Finish() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
      m_changed.notify_all();
    }
    if (m_thread.joinable()) m_thread.join();
    return m_error;
  }

 private:
  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [&] { return m_stop || m_written > m_synced; });
      if (m_stop) return;
      const off_t target = m_written;
      lock.unlock();
      const int error = fdatasync(m_fd) == 0 ? 0 : errno;
      lock.lock();
      m_synced = target;
      if (error != 0 && m_error == 0) m_error = error;
    }
  }
  int m_fd;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  off_t m_written = 0, m_synced = 0;
  int m_error = 0;
  bool m_stop = false;
  std::thread m_thread;
};

// Block buffers kept from one output to the next (this too serves the
// "SaveLog" row): a fresh buffer of a few hundred KiB is mapped page by page
// as it is first written and handed back to the system when freed, which
// took a third of a save's time. At most as many as one output has in
// flight are kept (some 2.5 MiB after a save of 100,000 records).
class BufferPool {
 public:
  static std::string Take() {
    std::lock_guard lock(Mutex());
    std::vector<std::string>& kept = Kept();
    if (kept.empty()) return {};
    std::string bytes = std::move(kept.back());
    kept.pop_back();
    bytes.clear();
    return bytes;
  }
  static void Give(std::string& bytes) {
    if (bytes.capacity() < kWorthKeeping) return;
    std::lock_guard lock(Mutex());
    if (Kept().size() < kMaxAhead + 2) Kept().push_back(std::move(bytes));
  }

 private:
  static constexpr std::size_t kWorthKeeping = 64 * 1024;
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::string>& Kept() {
    static std::vector<std::string> kept;
    return kept;
  }
};

// Writes blocks in order, hashes them (if asked) and tells the background
// sync (if any) how far.
class OrderedWriter {
 public:
  OrderedWriter(int fd, BackgroundSync* sync, ContentHasher* hasher) : m_fd(fd), m_sync(sync), m_hasher(hasher) {}
  bool Put(const std::string& bytes) {
    if (!WriteAll(m_fd, bytes)) return false;
    if (m_hasher) m_hasher->Add(bytes);
    m_written += static_cast<off_t>(bytes.size());
    if (m_sync) m_sync->Written(m_written);
    return true;
  }
  off_t Written() const { return m_written; }

 private:
  int m_fd;
  BackgroundSync* m_sync;
  ContentHasher* m_hasher;
  off_t m_written = 0;
};

// The odd blocks, formatted on the second thread and handed over in order.
class OddBlocks {
 public:
  OddBlocks(std::size_t count, const BlockFormatter& format) : m_done(count), m_ready(count, 0), m_format(format) {}
  ~OddBlocks() {
    for (std::string& bytes : m_spare) BufferPool::Give(bytes);
    for (std::string& bytes : m_done) BufferPool::Give(bytes);
  }

  void Run() {
    for (std::size_t i = 1; i < m_done.size(); i += 2) {
      {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stop || i < m_writing + kMaxAhead; });
        if (m_stop) return;
      }
      std::string bytes = Spare();
      try {
        m_format(1, i, bytes);
      } catch (const std::bad_alloc&) {
        // The writing thread formats this block and the rest itself.
        std::lock_guard lock(m_mutex);
        m_failedFrom = i;
        m_changed.notify_all();
        return;
      }
      std::lock_guard lock(m_mutex);
      m_done[i] = std::move(bytes);
      m_ready[i] = 1;
      m_changed.notify_all();
    }
  }

  // Block i when the second thread formatted it (the buffer bytes held
  // goes back to the second thread for another block); false when it is
  // this thread's to format.
  bool Take(std::size_t i, std::string& bytes) {
    std::unique_lock lock(m_mutex);
    m_writing = i;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_ready[i] || m_failedFrom <= i; });
    if (!m_ready[i]) return false;
    std::swap(bytes, m_done[i]);
    m_spare.push_back(std::move(m_done[i]));
    m_done[i] = std::string();
    return true;
  }

  void Stop() {
    std::lock_guard lock(m_mutex);
    m_stop = true;
    m_changed.notify_all();
  }

 private:
  // A buffer written out before, cleared: its memory is already mapped,
  // which a fresh one's is not.
  std::string Spare() {
    std::lock_guard lock(m_mutex);
    if (m_spare.empty()) return BufferPool::Take();
    std::string bytes = std::move(m_spare.back());
    m_spare.pop_back();
    bytes.clear();
    return bytes;
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_done;
  std::vector<std::string> m_spare;
  std::vector<char> m_ready;
  std::size_t m_writing = 0;  // the block being written
  std::size_t m_failedFrom = kNone;
  bool m_stop = false;
  const BlockFormatter& m_format;
};

}  // namespace

off_t WriteBlocks(int fd, std::size_t blockCount, const BlockFormatter& format, ContentHasher* hasher) {
  std::unique_ptr<BackgroundSync> sync;
  if (blockCount >= 2) sync = std::make_unique<BackgroundSync>(fd);
  OrderedWriter writer(fd, sync.get(), hasher);
  auto finish = [&]() -> off_t {
    if (const int error = sync ? sync->Finish() : 0) {
      errno = error;
      return -1;
    }
    return writer.Written();
  };
  std::string bytes = BufferPool::Take();
  struct GiveBack {
    std::string& bytes;
    ~GiveBack() { BufferPool::Give(bytes); }
  } giveBack{bytes};
  auto formatAndPut = [&](std::size_t i) {
    bytes.clear();
    format(0, i, bytes);
    return writer.Put(bytes);
  };

  OddBlocks odd(blockCount, format);
  std::thread helper;
  if (blockCount >= 2) {
    try {
      helper = std::thread([&odd] { odd.Run(); });
    } catch (const std::system_error&) {
      // No second thread: every block on this one.
    }
  }
  if (!helper.joinable()) {
    for (std::size_t i = 0; i < blockCount; ++i)
      if (!formatAndPut(i)) return -1;
    return finish();
  }
  // Stops and joins the helper however this thread leaves (a failed write,
  // or an exception from the formatter).
  struct Joiner {
    OddBlocks& odd;
    std::thread& helper;
    ~Joiner() {
      const int error = errno;
      odd.Stop();
      helper.join();
      errno = error;
    }
  } joiner{odd, helper};
  for (std::size_t i = 0; i < blockCount; ++i) {
    bool ok;
    if (i % 2 == 1 && odd.Take(i, bytes))
      ok = writer.Put(bytes);
    else
      ok = formatAndPut(i);
    if (!ok) return -1;
  }
  return finish();
}

std::string FormatBlocks(std::size_t blockCount, const BlockFormatter& format) {
  std::string out;
  for (std::size_t i = 0; i < blockCount; ++i) format(0, i, out);
  return out;
}

}  // namespace kelvo
