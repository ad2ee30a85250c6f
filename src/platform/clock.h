#pragma once
// The current time, replaceable so that tests can fix "now".
#include <cstdint>
#include <functional>

namespace kelvo {

using ClockFunction = std::function<std::int64_t()>;  // seconds since 1970 UTC

std::int64_t CurrentTime();
ClockFunction SetClock(ClockFunction clock);  // returns the previous one

}  // namespace kelvo
