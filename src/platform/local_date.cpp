#include "platform/local_date.h"

#include <charconv>
#include <ctime>

#include "platform/codepage.h"

namespace kelvo {

std::string FormatLocalDate(Time32 t) {
  std::time_t value = t;
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return {};
  // "%04d" then "%02d", as the date has always been written.
  auto put = [](std::string& out, int n, int width) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    for (auto length = end - digits; length < width; ++length) out += '0';
    out.append(digits, end);
  };
  std::string out;
  out.reserve(15);
  put(out, tm.tm_year + 1900, 4);
  out += CP("年");
  put(out, tm.tm_mon + 1, 2);
  out += CP("月");
  put(out, tm.tm_mday, 2);
  out += CP("日");
  return out;
}

}  // namespace kelvo
