// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 16-byte scans against a plain loop, on short texts from a small
// alphabet, so that the bytes sought fall on every place in and across a
// chunk, before and after non-ASCII bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/byte_scan.h"

using namespace kelvo;

TEST(ByteScan, AgreesWithAPlainLoop) {
  std::mt19937 gen(7);
  const std::string alphabet = std::string("aaaaaaaa,;\n\r\x7F") + "\x80\xE4\xFF";
  for (int round = 0; round < 20000; ++round) {
    std::string text(gen() % 50, 'a');
    // Mostly letters: the bytes sought fall anywhere, often past a chunk.
    for (char& c : text)
      if (gen() % 8 == 0) c = alphabet[gen() % alphabet.size()];
    const char* const end = text.data() + text.size();
    const char* p = text.data() + (text.empty() ? 0 : gen() % text.size());

    bool nonAscii = false;
    const char* found = FindAnyOf3(p, end, ',', '\n', '\r', nonAscii);
    const char* expected = p;
    bool expectedNonAscii = false;
    for (; expected < end && *expected != ',' && *expected != '\n' && *expected != '\r'; ++expected)
      expectedNonAscii |= static_cast<unsigned char>(*expected) >= 0x80;
    ASSERT_EQ(found - p, expected - p) << text;
    ASSERT_EQ(nonAscii, expectedNonAscii) << text;

    const auto* up = reinterpret_cast<const unsigned char*>(p);
    const auto* uend = reinterpret_cast<const unsigned char*>(end);
    const unsigned char* ascii = up;
    while (ascii < uend && *ascii < 0x80) ++ascii;
    ASSERT_EQ(AsciiRunEnd(up, uend) - up, ascii - up) << text;
  }
}
