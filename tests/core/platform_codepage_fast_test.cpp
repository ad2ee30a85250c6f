// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Utf8ToCodePage's table path against iconv itself: every character of the
// basic plane, characters beyond it, and broken UTF-8 of every kind, alone
// and between other characters.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"

using namespace kelvo;

namespace {

// The whole text through one iconv descriptor; a byte that does not convert
// becomes '?' and the conversion goes on after it.
std::string ByIconv(std::string_view in) {
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  std::string out;
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char buf[256];
    char* dst = buf;
    size_t room = sizeof buf;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += '?';
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Characters and broken UTF-8 of every kind, to put together at random.
const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> pieces = {"a",
                                                  "中",
                                                  "é",
                                                  "\xF0\x9F\x98\x80",  // 😀, beyond the basic plane
                                                  "\x80",
                                                  "\xBF",
                                                  "\xC0\xAF",
                                                  "\xC1\xBF",  // a lone continuation byte, overlong forms
                                                  "\xE0\x80\xAF",
                                                  "\xED\xA0\x80",  // an overlong three-byte form, a surrogate
                                                  "\xF4\x90\x80\x80",
                                                  "\xF5\x80\x80\x80",  // beyond U+10FFFF
                                                  "\xE4\xB8",
                                                  "\xE4",
                                                  "\xF0\x9F\x98",  // cut-off sequences
                                                  "\xFE",
                                                  "\xFF",
                                                  "\n",
                                                  "\r\n"};
  return pieces;
}

// The byte-by-byte check.
bool ByteByByteUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p < end) {
    const size_t n = Utf8SequenceLength(p, end);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

}  // namespace

TEST(Utf8ToCodePage, SameAsIconvForEveryCharacter) {
  std::string all;
  for (char32_t c = 0; c < 0x10000; ++c)
    if (c < 0xD800 || c > 0xDFFF) all += EncodeUtf8(c);
  for (char32_t c : {0x10000, 0x1F600, 0x20000, 0x2A6D6, 0x10FFFF}) all += EncodeUtf8(c);
  EXPECT_EQ(Utf8ToCodePage(all), ByIconv(all));
}

TEST(Utf8ToCodePage, SameAsIconvForBrokenUtf8) {
  const std::vector<std::string>& pieces = Pieces();
  for (const std::string& piece : pieces) {
    EXPECT_EQ(Utf8ToCodePage(piece), ByIconv(piece)) << piece;
    for (const std::string& other : pieces) {
      const std::string both = piece + other;
      EXPECT_EQ(Utf8ToCodePage(both), ByIconv(both)) << both;
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    for (int k = 0; k < 12; ++k) text += pieces[random() % pieces.size()];
    ASSERT_EQ(Utf8ToCodePage(text), ByIconv(text)) << text;
  }
}

// The 16-byte check against the byte-by-byte one: mostly well-formed text of
// one-, two- and three-byte characters with now and then a broken piece, so
// that both fall on every place in and across a chunk.
TEST(IsUtf8, AgreesWithTheByteByByteCheck) {
  const std::vector<std::string> common = {"a", "1,",           "中",           "汽油",
                                           "é", "\xE0\xA4\x85", "\xEF\xBF\xBD", "\xED\x9F\xBF"};
  std::mt19937 random(11);
  int broken = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k)
      text += random() % 16 == 0 ? Pieces()[random() % Pieces().size()] : common[random() % common.size()];
    const bool expected = ByteByByteUtf8(text);
    broken += !expected;
    ASSERT_EQ(IsUtf8(text), expected) << text;
  }
  EXPECT_GT(broken, 1000);
  EXPECT_LT(broken, 19000);
}
