// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts the core makes for the window. Their source is the Chinese text,
// which a window in Chinese, in the C locale or in a language without a
// translation shows byte for byte; the window side installs the translator
// that turns them into the user's language. The log, the reports and the CSV
// export never go through here.
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for lupdate where it is only named (tables, constants); the
// text is translated where it is shown.
#define KELVO_TR_NOOP(context, text) text

namespace kelvo {

// utf8Source: the Chinese source text (UTF-8). Returns code-page bytes.
using TextTranslator = std::string (*)(const char* context, const char* utf8Source);

// Installs a translator; nullptr puts back the Chinese source.
void SetTextTranslator(TextTranslator translator);
// Counts the installs (from 1), for those who keep texts made under one.
unsigned TextTranslatorGeneration();

// The window's text for a source text, in code-page bytes. lupdate reads
// WindowText(context, text) as it reads QCoreApplication::translate.
std::string WindowText(const char* context, const char* utf8Source);

// format with %1 .. %9 replaced by args (code-page bytes), in one pass, so
// that an argument holding "%2" stays as it is.
std::string FillArgs(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace kelvo
