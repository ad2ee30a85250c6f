// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stand-in layer: code page, trimming, numbers and dates.
#include <gtest/gtest.h>

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/numbers.h"
#include "support/guards.h"

using namespace kelvo;

namespace {

// Runs a block under a locale whose decimal separator is a comma.
class CommaLocale {
 public:
  CommaLocale() { ok_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr; }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace

TEST(CodePage, FixedTextsBecomeGb18030AndBack) {
  EXPECT_EQ(CP("未知"), "\xCE\xB4\xD6\xAA");
  EXPECT_EQ(CodePageToUtf8("\xCE\xB4\xD6\xAA"), "未知");
  // Beyond GBK: a four-byte GB18030 sequence survives the round trip.
  const std::string emoji = "\xF0\x9F\x98\x80";
  EXPECT_EQ(CodePageToUtf8(Utf8ToCodePage(emoji)), emoji);
  EXPECT_EQ(Utf8ToCodePage(emoji).size(), 4u);
  // A cut-off character is not swallowed.
  EXPECT_EQ(CodePageToUtf8("a\xCE"), "a\xEF\xBF\xBD");
}

TEST(ByteString, TrimStepsOverDoubleByteCharacters) {
  struct Case {
    const char* name;
    std::string in, out;
  } cases[] = {
      {"blanks and line ends at both ends", "  abc \t\r\n", "abc"},
      {"vertical tab and form feed are blanks, inner ones stay", "\v\f x y \f", "x y"},
      {"empty", "", ""},
      {"blanks only", " \t ", ""},
      {"a double-byte character is kept", " \xB1\xED ", "\xB1\xED"},
      {"a space after a lead byte is its second byte", "a\x81 ", "a\x81 "},
      {"only the blanks after that pair go", "a\x81  ", "a\x81 "},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    Trim(s);
    EXPECT_EQ(s, c.out) << c.name << ", input: [" << c.in << "]";
  }
}

TEST(ByteString, LowerAndCompare) {
  EXPECT_EQ(AsciiLower("Report.HTML"), "report.html");
  // 0xC1 0x41 is one character whose trail byte must not be lowered.
  EXPECT_EQ(AsciiLower("\xC1\x41Z"), "\xC1\x41z");
  EXPECT_LT(MbsCompare("Shell", "shell"), 0);
  EXPECT_LT(MbsCompare("ab", "abc"), 0);
  EXPECT_EQ(MbsCompare("\xB6\xAB", "\xB6\xAB"), 0);
  EXPECT_LT(MbsCompare("z", "\xB6\xAB"), 0);
  EXPECT_GT(MbsCompare(CP("西站"), CP("东站")), 0);
}

TEST(Numbers, FormatLikePrintfInTheCLocale) {
  struct Case {
    const char* name;
    std::string got, want;
  } cases[] = {
      {"negative integer", FormatInt(-120), "-120"},
      {"smallest integer", FormatInt(INT32_MIN), "-2147483648"},
      {"unsigned above the signed range", FormatUInt(4294967196u), "4294967196"},
      {"two decimals, rounded", FormatFixed2(12.3456), "12.35"},
      {"zero with two decimals", FormatFixed2(0), "0.00"},
      {"negative, rounded on the stored value", FormatFixed2(-2.345), "-2.35"},
      {"huge values are written out in full", FormatFixed2(1e20), "100000000000000000000.00"},
      {"whole number without a point", FormatG15(30), "30"},
      {"short fraction", FormatG15(3.33), "3.33"},
      {"zero", FormatG15(0), "0"},
      {"no exponent for hundreds", FormatG15(500), "500"},
      {"15 digits hide the binary error", FormatG15(0.1 + 0.2), "0.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// PutInt against std::to_chars at every change of digit count (each power
// of ten and the number below it, either sign), where 32-bit and 64-bit
// arithmetic meet, and at the ends of the range.
TEST(Numbers, PutIntAgreesWithToCharsAtEveryDigitCount) {
  std::vector<std::int64_t> values = {0,
                                      INT32_MAX,
                                      std::int64_t{INT32_MAX} + 1,
                                      std::int64_t{UINT32_MAX},
                                      std::int64_t{UINT32_MAX} + 1,
                                      INT64_MAX,
                                      INT64_MIN,
                                      INT64_MIN + 1};
  for (std::int64_t power = 1; power <= INT64_MAX / 10; power *= 10) {
    for (std::int64_t v : {power, power - 1, power * 10 - 1}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  for (std::int64_t v : values) {
    char got[20], want[20];
    const std::string_view text(got, static_cast<std::size_t>(PutInt(got, v) - got));
    EXPECT_EQ(text,
              std::string_view(want, static_cast<std::size_t>(std::to_chars(want, want + 20, v).ptr - want)));
  }
}

// "%.2f" against the C library's printf, which rounds the exact binary value:
// exact halves (0.125), values just beside a half (1.005, 2.675), the edge of
// the quick path (2^40 / 100), huge, tiny, negative and special values.
TEST(Numbers, Fixed2AgreesWithPrintfOnNearHalvesAndAtTheEdges) {
  locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t old = uselocale(c);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.005,
                                0.015,
                                0.125,
                                0.375,
                                2.675,
                                1.005,
                                -0.001,
                                -0.005,
                                99999.995,
                                1e10 + 0.005,
                                0x1p40 / 100,
                                std::nextafter(0x1p40 / 100, 0.0),
                                0x1p40 / 100 + 0.005,
                                1e15 + 0.3,
                                1e-300,
                                1e300,
                                -1.7976931348623157e308,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 rng(5);
  for (int i = 0; i < 100000; ++i) {
    const double half = (static_cast<double>(rng() % 100000000) + 0.5) / 100.0;
    values.push_back(half);
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(-std::nextafter(half, 1e300));
    values.push_back(static_cast<double>(rng() % 10000000000) / 1000.0);
    double bits;
    const std::uint64_t raw = rng();
    std::memcpy(&bits, &raw, sizeof bits);
    values.push_back(bits);
  }
  char want[400];
  for (double v : values) {
    std::snprintf(want, sizeof want, "%.2f", v);
    ASSERT_EQ(FormatFixed2(v), want) << std::hexfloat << v;
  }
  // Too little room writes nothing rather than a cut number.
  char small[8];
  EXPECT_EQ(PutFixed2(small, small + sizeof small, 123456789.0), small);
  uselocale(old);
  freelocale(c);
}

// The plain-decimal parse stands in for strtod on fields and on the values
// written with two decimals; wherever it answers, strtod must agree exactly.
TEST(Numbers, PlainDecimalsReadAsStrtodReadsThem) {
  auto expectSame = [](const std::string& text) {
    const std::optional<double> plain = ParsePlainDecimal(text);
    ASSERT_TRUE(plain) << text;
    const double slow = ParseStrtod(text.c_str());
    EXPECT_EQ(std::memcmp(&*plain, &slow, sizeof slow), 0) << text;  // -0.0 too
  };
  for (const char* text : {"0", "-0", "+7", "5.", ".5", "-.25", "007.50", "123456789012345",
                           "0.00000000000001", "99999999999999.9", "-35.01"})
    expectSame(text);
  // Texts with two decimals, as the log writes values: halves, near-halves,
  // large values, and many random ones.
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> spread(0.0, 1e6);
  std::vector<double> values = {0.005,       0.015,  1.005,        2.675,
                                1e9 + 0.125, 0x1p40, 0x1p40 + 0.5, 123456789012.345};
  for (int i = 0; i < 100000; ++i) values.push_back(spread(random));
  for (int cents = 0; cents < 20000; ++cents) values.push_back(cents / 100.0 + 0.005);
  for (const double v : values) expectSame(FormatFixed2(v));
  // Anything else is left to strtod.
  for (const char* text :
       {"", "-", ".", "1e5", " 1", "1 ", "1,5", "1.2.3", "0x10", "inf", "1234567890123456"})
    EXPECT_FALSE(ParsePlainDecimal(text)) << text;
}

TEST(Numbers, ParseLikeTheCRuntimeWithA32BitLong) {
  struct Case {
    const char* name;
    const char* in;
    std::int32_t want;
  } cases[] = {
      {"plain", "123", 123},
      {"leading blanks, trailing garbage", "  -45x", -45},
      {"plus sign", "+7", 7},
      {"no digits", "abc", 0},
      {"empty", "", 0},
      {"largest", "2147483647", INT32_MAX},
      {"one above the largest saturates", "2147483648", INT32_MAX},
      {"far above saturates", "99999999999999999999", INT32_MAX},
      {"smallest", "-2147483648", INT32_MIN},
      {"far below saturates", "-99999999999", INT32_MIN},
      {"tab and line feed are leading blanks", "\t\n12", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAtol(c.in), c.want) << c.name << ": " << c.in;

  struct DCase {
    const char* name;
    const char* in;
    double want;
    int consumed;
  } dcases[] = {
      {"plain decimal", "12.35", 12.35, 5},
      {"blank, sign, exponent, garbage after", " -1.5e2z", -150, 7},
      {"no integer part", ".5", 0.5, 2},
      {"no fraction digits", "5.", 5, 2},
      {"no digits", "abc", 0, 0},
      {"empty", "", 0, 0},
      {"no infinity", "inf", 0, 0},
      {"no NaN", "nan", 0, 0},
      {"no hexadecimal", "0x10", 0, 1},
      {"an exponent without digits is not consumed", "1e", 1, 1},
      {"a comma is no decimal point", "1,5", 1, 1},
      {"sign and point alone", "-.", 0, 0},
  };
  for (const auto& c : dcases) {
    const char* end = nullptr;
    EXPECT_DOUBLE_EQ(ParseStrtod(c.in, &end), c.want) << c.name << ": " << c.in;
    EXPECT_EQ(end - c.in, c.consumed) << c.name << ": " << c.in;
  }
}

TEST(Numbers, IgnoreACommaDecimalLocale) {
  CommaLocale locale;
  if (!locale.ok()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(FormatFixed2(3.5), "3.50");
  EXPECT_EQ(FormatG15(3.33), "3.33");
  EXPECT_DOUBLE_EQ(ParseStrtod("3.25"), 3.25);
  double real = 0;
  EXPECT_TRUE(DdxParseReal("3.25", real));
  EXPECT_DOUBLE_EQ(real, 3.25);
  EXPECT_FALSE(DdxParseReal("3,25", real));
}

// The record dialog's strict parses: a field is a number and nothing else.
TEST(Numbers, DialogParsesAreStrict) {
  const std::string past31 = "7" + std::string(30, ' ') + "x";  // byte 32 is never read
  const std::string at31 = "7" + std::string(29, ' ') + "x";
  struct UCase {
    const char* why;
    std::string text;
    bool ok;
    std::uint32_t value;
  } ucases[] = {
      {"empty", "", false, 0},
      {"blanks only", " \t ", false, 0},
      {"zero", "0", true, 0},
      {"zeros", "000", true, 0},
      {"plain", "12345", true, 12345},
      {"blanks around", " \t12 \t", true, 12},
      {"trailing garbage", "12abc", false, 0},
      {"inner blank", "1 2", false, 0},
      {"minus", "-5", false, 0},
      {"minus zero", "-0", false, 0},
      {"plus", "+5", true, 5},
      {"plus zero", "+0", false, 0},
      {"letters", "abc", false, 0},
      {"decimal", "1.5", false, 0},
      {"largest", "4294967295", true, 4294967295u},
      {"overflow saturates", "99999999999", true, 4294967295u},
      {"garbage past byte 31", past31, true, 7},
      {"garbage at byte 31", at31, false, 0},
  };
  for (const auto& c : ucases) {
    std::uint32_t parsed = 0;
    EXPECT_EQ(DdxParseUInt(c.text, parsed), c.ok) << c.why;
    if (c.ok) {
      EXPECT_EQ(parsed, c.value) << c.why;
    }
  }

  struct RCase {
    const char* why;
    std::string text;
    bool ok;
    double value;
  } rcases[] = {
      {"empty", "", false, 0},
      {"zero", "0", true, 0},
      {"zero point zero", "0.0", true, 0},
      {"minus zero", "-0", false, 0},
      {"point zero", ".0", false, 0},
      {"exponent", "1e2", true, 100},
      {"blanks around", " 12 ", true, 12},
      {"tab before", "\t3.33", true, 3.33},
      {"trailing garbage", "12abc", false, 0},
      {"comma decimal", "3,5", false, 0},
      {"negative", "-1.5", true, -1.5},
      {"leading point", ".5", true, 0.5},
      {"hex is not read", "0x10", false, 0},
      {"zero then garbage", "0abc", false, 0},
      {"letters", "abc", false, 0},
      {"garbage past byte 31", "2.5" + std::string(28, ' ') + "x", true, 2.5},
  };
  for (const auto& c : rcases) {
    double parsed = -99.0;
    EXPECT_EQ(DdxParseReal(c.text, parsed), c.ok) << c.why;
    if (c.ok) {
      EXPECT_EQ(parsed, c.value) << c.why;
    }
  }
}

TEST(LocalDate, FormatsTheLocalCalendarDate) {
  test::ScopedTimeZone tz("Asia/Shanghai");
  // 2024-10-04 16:30 UTC is 2024-10-05 00:30 in Shanghai.
  EXPECT_EQ(CodePageToUtf8(FormatLocalDate(1728059400)), "2024年10月05日");
  EXPECT_EQ(CodePageToUtf8(FormatLocalDate(0)), "1970年01月01日");
  EXPECT_EQ(CodePageToUtf8(FormatLocalDate(INT32_MIN)), "1901年12月14日");
}
