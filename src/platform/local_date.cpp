#include "platform/local_date.h"

#include <ctime>

#include "platform/codepage.h"
#include "platform/numbers.h"

namespace kelvo {

std::string FormatLocalDate(Time32 t) {
  std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return {};
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + FormatInt(n); };
  std::string year = FormatInt(tm.tm_year + 1900);
  while (year.size() < 4) year.insert(0, "0");
  return year + CP("年") + two(tm.tm_mon + 1) + CP("月") + two(tm.tm_mday) + CP("日");
}

}  // namespace kelvo
