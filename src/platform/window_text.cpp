// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window_text.h"

#include <atomic>

#include "platform/codepage.h"

namespace kelvo {

namespace {
std::atomic<TextTranslator> g_translator{nullptr};
std::atomic<unsigned> g_generation{1};
}  // namespace

void SetTextTranslator(TextTranslator translator) {
  g_translator = translator;
  ++g_generation;
}

unsigned TextTranslatorGeneration() { return g_generation; }

std::string WindowText(const char* context, const char* utf8Source) {
  if (const TextTranslator translator = g_translator) return translator(context, utf8Source);
  return Utf8ToCodePage(utf8Source);
}

std::string FillArgs(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(format.size() + 64);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(format[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace kelvo
