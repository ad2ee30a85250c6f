// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's texts written as they read in the sources:  U("添加")
#include <QString>

namespace kelvo::test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace kelvo::test
