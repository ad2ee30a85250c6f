// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/codepage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/byte_scan.h"

namespace kelvo {
namespace {

// Runs iconv on in with an open descriptor, appending to out; a sequence
// that does not convert becomes `replacement` (or ends it with false when
// strict is set).
bool ConvertWith(iconv_t cd, std::string_view in, std::string_view replacement, bool strict,
                 std::string& out) {
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (cut off at the end): replace one byte and go on.
      if (strict) return false;
      out.append(replacement);
      ++src;
      --srcLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return true;
}

// Converts with iconv; an input sequence that does not convert is replaced
// by `replacement` (already in the target encoding) and skipped one byte.
// With strict set, the first sequence that does not convert ends it with false.
bool Convert(const char* to, const char* from, std::string_view in, std::string_view replacement, bool strict,
             std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    out.assign(in);
    return !strict;
  }
  out.clear();
  out.reserve(in.size() * 2 + 8);
  const bool ok = ConvertWith(cd, in, replacement, strict, out);
  iconv_close(cd);
  return ok;
}

// This table serves ./bench's "CSV import" row, which iconv alone misses.
// GB18030 of the characters U+0080..U+FFFF, made with iconv 256 characters
// at a time when a text first needs them; length 0 where iconv gave none.
struct Gb18030Code {
  unsigned char length;
  char bytes[4];
};

std::atomic<const Gb18030Code*> g_gb18030Blocks[256];

// Out of line: the lookup's hot path stays small enough to inline.
[[gnu::noinline, gnu::cold]] const Gb18030Code* MakeGb18030Block(unsigned block) {
  static std::mutex making;
  std::lock_guard<std::mutex> lock(making);
  if (const Gb18030Code* made = g_gb18030Blocks[block].load(std::memory_order_relaxed)) return made;
  auto* codes = new Gb18030Code[256]();  // kept for the whole run
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  if (cd != reinterpret_cast<iconv_t>(-1)) {
    for (unsigned low = 0; low < 256; ++low) {
      const unsigned c = block << 8 | low;
      if (c < 0x80 || (c >= 0xD800 && c <= 0xDFFF)) continue;
      char utf8[3];
      size_t n = 0;
      if (c < 0x800) {
        utf8[n++] = static_cast<char>(0xC0 | c >> 6);
      } else {
        utf8[n++] = static_cast<char>(0xE0 | c >> 12);
        utf8[n++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
      }
      utf8[n++] = static_cast<char>(0x80 | (c & 0x3F));
      std::string gb;
      if (ConvertWith(cd, std::string_view(utf8, n), {}, true, gb) && !gb.empty() && gb.size() <= 4) {
        codes[low].length = static_cast<unsigned char>(gb.size());
        gb.copy(codes[low].bytes, gb.size());
      }
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
  }
  g_gb18030Blocks[block].store(codes, std::memory_order_release);
  return codes;
}

inline const Gb18030Code& Gb18030CodeOf(unsigned c) {
  const Gb18030Code* block = g_gb18030Blocks[c >> 8].load(std::memory_order_acquire);
  if (block == nullptr) [[unlikely]]
    block = MakeGb18030Block(c >> 8);
  return block[c & 0xFF];
}

// The character U+0080..U+FFFF that the UTF-8 at p starts, when the table
// has a code for it: its code, else nullptr.
inline const Gb18030Code* TableCodeAt(const unsigned char* p, const unsigned char* end) {
  const size_t n = Utf8SequenceLength(p, end);
  if (n != 2 && n != 3) return nullptr;
  const unsigned c = n == 2 ? (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu)
                            : (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
  const Gb18030Code& code = Gb18030CodeOf(c);
  return code.length > 0 ? &code : nullptr;
}

// The bytes from p on up to the next ASCII byte or character the table
// holds, through iconv: characters beyond U+FFFF and bytes that are no UTF-8
// (each such byte becomes '?'). Rare, so kept out of the main loop.
[[gnu::noinline]] char* PutThroughIconv(const unsigned char*& p, const unsigned char* end, char* w) {
  const unsigned char* const run = p;
  while (p < end && *p >= 0x80 && TableCodeAt(p, end) == nullptr) {
    const size_t n = Utf8SequenceLength(p, end);
    p += n > 0 ? n : 1;
  }
  const std::string_view rest(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
  std::string converted;
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    converted.assign(rest);
  } else {
    ConvertWith(cd, rest, "?", false, converted);
    iconv_close(cd);
  }
  std::memcpy(w, converted.data(), converted.size());
  return w + converted.size();
}

}  // namespace

// ASCII is copied as it is and the characters U+0080..U+FFFF come from a
// table; the rest (characters beyond U+FFFF, bytes that are no UTF-8) goes
// through iconv a run at a time. A run always ends where a well-formed
// sequence starts, which is where iconv would be at a character's start too,
// so the result is the same as converting the whole text with iconv.
void AppendUtf8AsCodePage(std::string_view utf8, std::string& out) {
  // Written through a pointer into room made once: no character takes more
  // than twice its UTF-8 bytes (a two-byte one may take four), a bad byte one.
  const size_t start = out.size();
  out.resize(start + utf8.size() * 2);
  char* w = out.data() + start;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  while (p < end) {
    if (*p < 0x80) {
      const unsigned char* q = AsciiRunEnd(p, end);
      std::memcpy(w, p, static_cast<size_t>(q - p));
      w += q - p;
      p = q;
      continue;
    }
    // Three-byte characters (CJK among them), the most common, checked and
    // decoded in one go: two continuation bytes, no overlong form, no surrogate.
    if ((*p & 0xF0) == 0xE0 && end - p >= 3) {
      const unsigned c = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
      if (((p[1] ^ 0x80u) | (p[2] ^ 0x80u)) < 0x40 && c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
        const Gb18030Code& code = Gb18030CodeOf(c);
        if (code.length > 0) {
          std::memcpy(w, code.bytes, 4);
          w += code.length;
          p += 3;
          continue;
        }
      }
    }
    if (const Gb18030Code* code = TableCodeAt(p, end)) {
      std::memcpy(w, code->bytes, 4);  // a fixed size copies quicker; the room is there
      w += code->length;
      p += *p < 0xE0 ? 2 : 3;
      continue;
    }
    w = PutThroughIconv(p, end, w);
  }
  out.resize(static_cast<size_t>(w - out.data()));
}

namespace {

// This check serves ./bench's "CSV import" row.
#if defined(__SSE2__)
// How many bytes of the 16 at p (which starts a character) are checked
// well-formed UTF-8, or 0 when they hold something this check leaves to the
// byte-by-byte one: a byte that is no UTF-8 anywhere (C0, C1, F5..FF), a
// four-byte lead, E0 or ED (whose second byte has narrower bounds), or
// continuation bytes where none belong. Most CJK and other text is two- and
// three-byte characters, whose continuation bytes follow from the leads
// alone. A character that runs past the 16 bytes is left to the next call.
size_t Utf8ChunkChecked(const unsigned char* p) {
  const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  auto between = [&w](int lo, int hi) {  // signed bytes lo..hi, lo above -128
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(w, _mm_set1_epi8(static_cast<char>(lo - 1))),
                                        _mm_cmplt_epi8(w, _mm_set1_epi8(static_cast<char>(hi + 1))))));
  };
  // As signed bytes: 80..BF are -128..-65, C0..DF -64..-33, E0..EF -32..-17,
  // F0..FF -16..-1.
  const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(w));
  if (high == 0) return 16;
  const unsigned cont = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(w, _mm_set1_epi8(-64))));
  const unsigned lead2 = between(-62, -33);  // C2..DF
  const unsigned lead3 = between(-31, -17);  // E1..EF
  const unsigned ed =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, _mm_set1_epi8(static_cast<char>(0xED)))));
  if ((cont | lead2 | lead3) != high || ed != 0) return 0;
  const unsigned needed = lead2 << 1 | lead3 << 1 | lead3 << 2;
  if ((needed & 0xFFFF) != cont) return 0;
  // A character that runs past the 16 bytes starts at 14 or 15.
  if (needed >> 16 == 0) return 16;
  return (lead3 >> 14 & 1) != 0 ? 14 : 15;
}
#endif

}  // namespace

bool IsUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p < end) {
#if defined(__SSE2__)
    if (end - p >= 16) {
      if (const size_t checked = Utf8ChunkChecked(p)) {
        p += checked;
        continue;
      }
    }
#endif
    // Byte by byte for 16 bytes' worth, ending at a character's start.
    for (const unsigned char* const stop = end - p > 16 ? p + 16 : end; p < stop;) {
      const size_t n = Utf8SequenceLength(p, end);
      if (n == 0) return false;
      p += n;
    }
  }
  return true;
}

std::string Utf8ToCodePage(std::string_view utf8) {
  std::string out;
  AppendUtf8AsCodePage(utf8, out);
  return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) -> std::uint32_t {
    return bigEndian ? (p[2 * i] << 8 | p[2 * i + 1]) : (p[2 * i + 1] << 8 | p[2 * i]);
  };
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out += '\xFF';
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  if (bytes.size() % 2 != 0) out += '\xFF';
  return out;
}

std::string CodePageToUtf8(std::string_view cp) {
  std::string out;
  Convert("UTF-8", "GB18030", cp, "\xEF\xBF\xBD", false, out);
  return out;
}

std::string EncodingToUtf8(std::string_view bytes, const char* iconvName) {
  std::string out;
  Convert("UTF-8", iconvName, bytes, "\xEF\xBF\xBD", false, out);
  return out;
}

CodePageToUtf8Converter::CodePageToUtf8Converter() : m_cd(iconv_open("UTF-8", "GB18030")) {}

CodePageToUtf8Converter::~CodePageToUtf8Converter() {
  if (m_cd != reinterpret_cast<void*>(-1)) iconv_close(static_cast<iconv_t>(m_cd));
}

// This table serves ./bench's "CSV export" row, which iconv alone misses.
const CodePageToUtf8Converter::Utf8Char* CodePageToUtf8Converter::PairTable() {
  // Made once, by whichever converter needs it first, on whatever thread.
  static const std::vector<Utf8Char> table = [] {
    std::vector<Utf8Char> pairs(126 * 191, Utf8Char{0, {}});
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) return pairs;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        Utf8Char& c = pairs[static_cast<size_t>((lead - 0x81) * 191 + (trail - 0x40))];
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::string utf8;
        if (ConvertWith(cd, std::string_view(pair, 2), {}, true, utf8) && utf8.size() <= 3) {
          c.length = static_cast<unsigned char>(utf8.size());
          for (size_t k = 0; k < utf8.size(); ++k) c.bytes[k] = utf8[k];
        }
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
      }
    iconv_close(cd);
    return pairs;
  }();
  return table.data();
}

void CodePageToUtf8Converter::Append(std::string_view cp, std::string& out) {
  // Written into room made in one step.
  const size_t start = out.size();
  out.resize(start + cp.size() * 3);
  out.resize(static_cast<size_t>(Put(out.data() + start, cp) - out.data()));
}

char* CodePageToUtf8Converter::Put(char* p, std::string_view cp) {
  if (m_cd == reinterpret_cast<void*>(-1)) {
    std::memcpy(p, cp.data(), cp.size());
    return p + cp.size();
  }
  iconv_t cd = static_cast<iconv_t>(m_cd);
  if (m_pairs == nullptr) m_pairs = PairTable();
  auto put = [&p](std::string_view bytes) {
    std::memcpy(p, bytes.data(), bytes.size());
    p += bytes.size();
  };
  std::string four;
  size_t i = 0;
  while (i < cp.size()) {
    const auto c = static_cast<unsigned char>(cp[i]);
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      ++i;
      continue;
    }
    if (c >= 0x81 && c <= 0xFE && i + 1 < cp.size()) {
      const auto t = static_cast<unsigned char>(cp[i + 1]);
      if (t >= 0x40 && t <= 0xFE) {
        const Utf8Char& u = m_pairs[(c - 0x81) * 191 + (t - 0x40)];
        if (u.length > 0) {
          std::memcpy(p, u.bytes, 3);  // a fixed size copies quicker; the room is there
          p += u.length;
          i += 2;
          continue;
        }
      }
    }
    // A four-byte code (lead, digit, lead, digit) goes through iconv; any
    // other byte that starts no character becomes U+FFFD, as in CodePageToUtf8.
    auto between = [&](size_t k, unsigned char lo, unsigned char hi) {
      const auto b = static_cast<unsigned char>(cp[k]);
      return b >= lo && b <= hi;
    };
    if (i + 3 < cp.size() && between(i, 0x81, 0xFE) && between(i + 1, 0x30, 0x39) &&
        between(i + 2, 0x81, 0xFE) && between(i + 3, 0x30, 0x39)) {
      four.clear();
      ConvertWith(cd, cp.substr(i, 4), "\xEF\xBF\xBD", false, four);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      put(four);
      i += 4;
    } else {
      put("\xEF\xBF\xBD");
      ++i;
    }
  }
  return p;
}

bool Utf8ToCodePageStrict(std::string_view utf8, std::string& out) {
  return Convert("GB18030", "UTF-8", utf8, {}, true, out);
}

bool CodePageToUtf8Strict(std::string_view cp, std::string& out) {
  return Convert("UTF-8", "GB18030", cp, {}, true, out);
}

}  // namespace kelvo
