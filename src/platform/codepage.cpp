#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace kelvo {
namespace {

// Converts with iconv; an input sequence that does not convert is replaced
// by `replacement` (already in the target encoding) and skipped one byte.
// With strict set, the first sequence that does not convert ends it with false.
bool Convert(const char* to, const char* from, std::string_view in, std::string_view replacement, bool strict,
             std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    out.assign(in);
    return !strict;
  }
  out.clear();
  out.reserve(in.size() * 2 + 8);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (cut off at the end): replace one byte and go on.
      if (strict) {
        iconv_close(cd);
        return false;
      }
      out.append(replacement);
      ++src;
      --srcLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return true;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8) {
  std::string out;
  Convert("GB18030", "UTF-8", utf8, "?", false, out);
  return out;
}

std::string CodePageToUtf8(std::string_view cp) {
  std::string out;
  Convert("UTF-8", "GB18030", cp, "\xEF\xBF\xBD", false, out);
  return out;
}

bool Utf8ToCodePageStrict(std::string_view utf8, std::string& out) {
  return Convert("GB18030", "UTF-8", utf8, {}, true, out);
}

bool CodePageToUtf8Strict(std::string_view cp, std::string& out) {
  return Convert("UTF-8", "GB18030", cp, {}, true, out);
}

}  // namespace kelvo
