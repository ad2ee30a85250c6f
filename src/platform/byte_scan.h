// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// These scans serve ./bench's "CSV import" row.
// Finding bytes in long texts 16 at a time (SSE2, which every x86-64 has;
// byte by byte elsewhere). Inline: the import calls these for every field and
// every run of ASCII in a file.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvo {

// The first byte from p on that is not ASCII, or end.
inline const unsigned char* AsciiRunEnd(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (high != 0) return p + __builtin_ctz(static_cast<unsigned>(high));
  }
#endif
  while (p < end && *p < 0x80) ++p;
  return p;
}

// The first byte from p on that is a, b or c, or end. Sets nonAscii when a
// byte at or above 0x80 comes before it (and leaves it alone otherwise).
inline const char* FindAnyOf3(const char* p, const char* end, char a, char b, char c, bool& nonAscii) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, va), _mm_cmpeq_epi8(w, vb)), _mm_cmpeq_epi8(w, vc));
    const auto stops = static_cast<unsigned>(_mm_movemask_epi8(hit));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(w));
    if (stops != 0) {
      const unsigned at = static_cast<unsigned>(__builtin_ctz(stops));
      if ((high & ((1u << at) - 1)) != 0) nonAscii = true;
      return p + at;
    }
    if (high != 0) nonAscii = true;
  }
#endif
  for (; p < end && *p != a && *p != b && *p != c; ++p)
    if (static_cast<unsigned char>(*p) >= 0x80) nonAscii = true;
  return p;
}

}  // namespace kelvo
