// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_identity.h"

#include <cerrno>

// Header only: XXH3, one hash whole or piece by piece, at memory speed.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace kelvo {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool FileIdentity::SameSizeAndTime(const FileIdentity& other) const {
  if (!known || !other.known || exists != other.exists) return false;
  if (!exists) return true;
  return device == other.device && inode == other.inode && size == other.size &&
         SameTime(modified, other.modified);
}

bool FileIdentity::operator==(const FileIdentity& other) const {
  return SameSizeAndTime(other) && (!exists || SameTime(changed, other.changed));
}

FileIdentity IdentityOf(const struct stat& st) {
  FileIdentity id;
  id.known = S_ISREG(st.st_mode);
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified = st.st_mtim;
  id.changed = st.st_ctim;
  return id;
}

FileIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    // Only a file that is not there is known to be missing; any other error
    // says nothing about it.
    FileIdentity id;
    id.known = errno == ENOENT || errno == ENOTDIR;
    return id;
  }
  return IdentityOf(st);
}

std::uint64_t ContentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

struct ContentHasher::State {
  XXH3_state_t xxh;
};

ContentHasher::ContentHasher() : m_state(std::make_unique<State>()) { XXH3_64bits_reset(&m_state->xxh); }

ContentHasher::~ContentHasher() = default;

void ContentHasher::Add(std::string_view bytes) { XXH3_64bits_update(&m_state->xxh, bytes.data(), bytes.size()); }

std::uint64_t ContentHasher::Hash() const { return XXH3_64bits_digest(&m_state->xxh); }

}  // namespace kelvo
