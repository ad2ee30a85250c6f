// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a long output that is formatted as it goes: the output is cut into
// blocks, formatted on two threads and written in order, while a third thread
// syncs what is already written, so that the caller's sync at the end waits
// only for the last blocks instead of for the whole file.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace kelvo {

class ContentHasher;

// Appends block `block`'s bytes to out. `worker` is 0 or 1: the thread doing
// the formatting, for state a formatter keeps per thread.
using BlockFormatter = std::function<void(int worker, std::size_t block, std::string& out)>;

// Formats blocks 0..blockCount-1 and writes them to fd in that order. A
// formatter that runs out of memory on the second thread is retried on the
// first. The number of bytes written, or -1 (errno set) on a failed write or
// a failed sync along the way (which a later sync would no longer report).
// The caller still syncs fd for the last blocks. With a hasher, every byte
// written also goes through it, in order.
off_t WriteBlocks(int fd, std::size_t blockCount, const BlockFormatter& format, ContentHasher* hasher = nullptr);

// The same blocks in one string, on this thread (for tests and small outputs).
std::string FormatBlocks(std::size_t blockCount, const BlockFormatter& format);

}  // namespace kelvo
