// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A piece of a test run in a forked child, so that what it does to the
// process (rights, limits, a crash) stays there.
#include <sys/types.h>

#include <functional>

namespace kelvo::test {

// The user "nobody", and its group: the rights a child drops to.
constexpr uid_t kNobody = 65534;

// The exit code of a child that was to drop root's rights and could not.
constexpr int kCannotDropRights = 99;

// Runs body in a forked child and returns its exit code (body's result), or
// 128 + the signal that ended it. With dropRights, a child running as root
// first becomes "nobody", so that file permissions apply to it.
int InChild(const std::function<int()>& body, bool dropRights = false);

}  // namespace kelvo::test
