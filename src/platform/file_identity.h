// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tells one state of a file from another without reading it: where it
// is (device, inode), its size and its times, and, for a file we wrote
// ourselves, a hash of the bytes we wrote.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

struct FileIdentity {
  bool known = false;  // false: unknown, compare by content
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  // The change time moves on every write, rename and change of times or
  // mode, and no program can set it back: an equal identity is the same
  // content.
  timespec changed{};
  bool hashed = false;  // hash holds ContentHash of the bytes
  std::uint64_t hash = 0;

  // The same file unchanged: every field of stat alike (not the hash).
  bool operator==(const FileIdentity& other) const;
  // The same place, size and modification time: a change that kept those
  // (a rewrite within the file system's time granularity, a time set back)
  // shows only in the bytes.
  bool SameSizeAndTime(const FileIdentity& other) const;
};

// stat of path, links followed.
FileIdentity IdentityOf(const std::string& path);
FileIdentity IdentityOf(const struct stat& st);

// Whether the moment a is before b.
inline bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A hash of bytes, for telling two contents apart within one run.
std::uint64_t ContentHash(std::string_view bytes);

// ContentHash of bytes given piece by piece, in order: a file's hash taken
// as it is written, instead of reading it back.
class ContentHasher {
 public:
  ContentHasher();
  ~ContentHasher();
  ContentHasher(const ContentHasher&) = delete;
  ContentHasher& operator=(const ContentHasher&) = delete;

  void Add(std::string_view bytes);
  // ContentHash of everything added so far.
  std::uint64_t Hash() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace kelvo
