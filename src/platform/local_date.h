#pragma once
#include <cstdint>
#include <string>

namespace kelvo {

// A record's date: signed 32-bit seconds since 1970-01-01 UTC.
using Time32 = std::int32_t;

// The local calendar date as "%Y年%m月%d日" in the code page; empty when the
// value cannot be converted to local time.
std::string FormatLocalDate(Time32 t);

}  // namespace kelvo
