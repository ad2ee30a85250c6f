// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/record_texts.h"

#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

const std::string& FuelTypeName(int index) {
  static const std::string empty;
  switch (index) {
    case 0:
      return CP("90#无铅汽油");
    case 1:
      return CP("93#无铅汽油");
    case 2:
      return CP("97#无铅汽油");
    default:
      return empty;
  }
}

const std::string& FullFlagName(int index) {
  static const std::string empty;
  switch (index) {
    case 0:
      return CP("是");
    case 1:
      return CP("否");
    default:
      return empty;
  }
}

namespace {

// Every text of the formats, through text(context, source).
template <typename Text>
TextFormats MakeFormats(Text text) {
  constexpr const char* c = "CFuelLogDlg";
  TextFormats f;
  f.date = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%Y年%m月%d日"));
  f.km = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%d公里"));
  f.days = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%d天"));
  f.kmPerDay = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f公里/天"));
  f.litres = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f升"));
  f.consumption = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f升/百公里"));
  f.money = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f元"));
  f.perLitre = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f元/升"));
  f.perKm = text(c, KELVO_TR_NOOP("CFuelLogDlg", "%.2f元/公里"));
  f.unknown = text(c, KELVO_TR_NOOP("CFuelLogDlg", "未知"));
  f.notComputable = text(c, KELVO_TR_NOOP("CFuelLogDlg", "不可计算"));
  f.fullFlags = {text(c, KELVO_TR_NOOP("CFuelLogDlg", "是")), text(c, KELVO_TR_NOOP("CFuelLogDlg", "否"))};
  f.fuelTypes = {text(c, KELVO_TR_NOOP("CFuelLogDlg", "90#无铅汽油")),
                 text(c, KELVO_TR_NOOP("CFuelLogDlg", "93#无铅汽油")),
                 text(c, KELVO_TR_NOOP("CFuelLogDlg", "97#无铅汽油"))};
  return f;
}

}  // namespace

const TextFormats& ChineseFormats() {
  static const TextFormats formats =
      MakeFormats([](const char*, const char* source) { return Utf8ToCodePage(source); });
  return formats;
}

const TextFormats& WindowFormats() {
  static TextFormats formats;
  static unsigned made = 0;  // the translator they were made under; 0: none yet
  if (made != TextTranslatorGeneration()) {
    formats =
        MakeFormats([](const char* context, const char* source) { return WindowText(context, source); });
    made = TextTranslatorGeneration();
  }
  return formats;
}

std::string PutNumber(std::string_view format, std::string_view number) {
  for (const std::string_view placeholder : {std::string_view("%.2f"), std::string_view("%d")}) {
    if (const size_t at = format.find(placeholder); at != std::string_view::npos) {
      std::string out(format.substr(0, at));
      out += number;
      out += format.substr(at + placeholder.size());
      return out;
    }
  }
  return std::string(format);
}

}  // namespace kelvo
