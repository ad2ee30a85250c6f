#include "platform/clock.h"

#include <ctime>

namespace kelvo {
namespace {

ClockFunction& Clock() {
  static ClockFunction clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  return clock;
}

}  // namespace

std::int64_t CurrentTime() { return Clock()(); }

ClockFunction SetClock(ClockFunction clock) {
  ClockFunction previous = Clock();
  if (clock) Clock() = std::move(clock);
  return previous;
}

}  // namespace kelvo
