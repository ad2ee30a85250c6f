// Rounding of the automatic arithmetic and of the unit price of a loaded record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "entry/round_to.h"

using namespace kelvo;

namespace {

struct RoundCase {
  double value;
  int n;
  double expected;
};

}  // namespace

TEST(RoundTo, HalfUpOnTheStoredDoubleAndTowardZeroBelowZero) {
  const RoundCase cases[] = {
      {1.125, 100, 1.13},    // exactly representable half: up
      {1.005, 100, 1.00},    // stored slightly below the half: down
      {2.345, 100, 2.35},    // product rounds to 234.5 exactly
      {-2.345, 100, -2.34},  // negative values are truncated
      {-1.999, 100, -1.99},      {0.0, 100, 0.0}, {3.33 * 30, 100, 99.9}, {0.25 * 4.5, 100, 1.13},
      {100.0 / 30.0, 100, 3.33}, {2.5, 1, 3.0},   {2.4999, 1, 2.0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(RoundTo(c.value, c.n), c.expected) << c.value << " n=" << c.n;
  }
}

// -0.0 compares equal to 0.0, so the sign is what is checked: a negative zero
// prints as "-0.00".
TEST(RoundTo, ZeroIsNeverNegative) {
  for (double value : {-0.0, -0.001, -0.00499, 3.33 * -0.0}) {
    const double r = RoundTo(value, 100);
    EXPECT_EQ(r, 0.0) << value;
    EXPECT_FALSE(std::signbit(r)) << value;
  }
  EXPECT_TRUE(std::signbit(RoundTo(-0.01, 100)));  // a true negative keeps its sign
}

// Beyond the 32-bit range the integer part is not wrapped or clamped: the
// rounding stays the same as inside it.
TEST(RoundTo, ProductsBeyondThe32BitRangeRoundLikeAnyOther) {
  EXPECT_EQ(RoundTo(5e8, 100), 5e8);                     // 5e10 after scaling
  EXPECT_EQ(RoundTo(30000000.125, 100), 30000000.13);    // 3000000012.5 -> up
  EXPECT_EQ(RoundTo(-30000000.125, 100), -30000000.12);  // toward zero
  EXPECT_EQ(RoundTo(1e300, 100), 1e300);                 // already integral
  EXPECT_EQ(RoundTo(std::numeric_limits<double>::infinity(), 100), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(RoundTo(std::numeric_limits<double>::quiet_NaN(), 100)));
}
