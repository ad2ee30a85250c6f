// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "log/log_fields.h"

namespace kelvo {
namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};

class EscapeRoundTrip : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeRoundTrip, EscapesAndComesBackUnchanged) {
  const EscapeCase& c = GetParam();
  std::string escaped = EscapeField(c.text);
  EXPECT_EQ(escaped, c.escaped);
  EXPECT_EQ(escaped.find_first_of("\t\r\n"), std::string::npos);
  EXPECT_EQ(UnescapeField(escaped), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeRoundTrip,
    ::testing::Values(EscapeCase{"Empty", "", ""}, EscapeCase{"Plain", "Sinopec", "Sinopec"},
                      EscapeCase{"Tab", "a\tb", "a\\tb"},
                      EscapeCase{"CrLf", "line1\r\nline2", "line1\\r\\nline2"},
                      EscapeCase{"Backslash", "C:\\fuel", "C:\\\\fuel"},
                      EscapeCase{"TrailingBackslash", "end\\", "end\\\\"},
                      EscapeCase{"BackslashQ", "\\q", "\\\\q"}, EscapeCase{"EscapeLookalike", "\\n", "\\\\n"},
                      // "昞" in GB18030: its second byte is 0x5C and is doubled like a backslash.
                      EscapeCase{"DoubleByteWith5C", "\x95\x5C\xD5\x5C", "\x95\\\\\xD5\\\\"},
                      EscapeCase{"Mixed", "\x95\x5C\t\r\n\\", "\x95\\\\\\t\\r\\n\\\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// The field writers take whole pieces of a text at once (4, 8 and 16 bytes,
// overlapping at the end): a byte to escape, or a NUL, at every position of
// texts of every length around those sizes is found, and PutEscapedText stops
// at the NUL as "%s" would.
TEST(PutEscapedText, FindsEveryByteToEscapeAtEveryPositionAndLength) {
  auto plain = [](std::string_view text) {
    std::string out;
    for (char c : text) {
      const char* escaped = c == '\t'   ? "\\t"
                            : c == '\n' ? "\\n"
                            : c == '\r' ? "\\r"
                            : c == '\\' ? "\\\\"
                                        : nullptr;
      if (escaped)
        out += escaped;
      else
        out += c;
    }
    return out;
  };
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (char special : {'\t', '\n', '\r', '\\', '\0'}) {
        std::string text(length, '\xB0');
        text[at] = special;
        std::string out(2 * length, '#');
        const std::string_view field(
            out.data(), static_cast<std::size_t>(PutEscapedField(out.data(), text) - out.data()));
        ASSERT_EQ(field, plain(text)) << length << " bytes, special at " << at;
        const std::string_view cut(out.data(),
                                   static_cast<std::size_t>(PutEscapedText(out.data(), text) - out.data()));
        ASSERT_EQ(cut, plain(std::string_view(text.c_str()))) << length << " bytes, special at " << at;
      }
    }
  }
}

TEST(UnescapeField, UnknownEscapesAndLoneBackslash) {
  EXPECT_EQ(UnescapeField("\\q"), "q");
  EXPECT_EQ(UnescapeField("a\\"), "a\\");
  EXPECT_EQ(UnescapeField("\\"), "\\");
  EXPECT_EQ(UnescapeField("\\\\\\"), "\\\\");
  EXPECT_EQ(UnescapeField("\\T\\N"), "TN");
  EXPECT_EQ(UnescapeField("\\\x95"), "\x95");
}

TEST(CTokenizer, SplitsTrimsAndKeepsEmptyFields) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> tokens;
  };
  const std::vector<Case> cases = {
      {"an empty line has no tokens", "", {}},
      {"one token, no delimiter", "a", {"a"}},
      {"a lone delimiter makes two empty tokens", "\t", {"", ""}},
      {"blanks trimmed, empty fields kept", " a \t\tb\t", {"a", "", "b", ""}},
      {"blanks and CR alone trim to empty", "  \t \r", {"", ""}},
      {"all nine fields of a log line",
       "1\t2\t3\t4\t5\t6\t7\t8\t9",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"a double-byte character ending in 0x5C is not cut", " \x95\x5C \t\xB1\xED", {"\x95\x5C", "\xB1\xED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTokenizer tok(c.text, '\t');
    ASSERT_EQ(tok.GetCount(), static_cast<int>(c.tokens.size())) << c.text;
    for (int i = 0; i < tok.GetCount(); ++i) EXPECT_EQ(tok.GetToken(i), c.tokens[i]) << c.text;
  }
}

TEST(CTokenizer, OutOfRangeTokenIsEmptyAndDelimiterIsByte) {
  CTokenizer tok("a,b", ',');
  EXPECT_EQ(tok.GetCount(), 2);
  EXPECT_EQ(tok.GetToken(-1), "");
  EXPECT_EQ(tok.GetToken(2), "");
  EXPECT_TRUE(tok.IsDelimiter(','));
  EXPECT_FALSE(tok.IsDelimiter('\t'));
}

}  // namespace
}  // namespace kelvo
