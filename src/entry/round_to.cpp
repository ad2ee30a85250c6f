#include "entry/round_to.h"

#include <cmath>

namespace kelvo {

double RoundTo(double value, int n) {
  const double t = value * n;
  const double d = std::trunc(t);
  return (t - d >= 0.5) ? (d + 1) / n : d / n;
}

}  // namespace kelvo
