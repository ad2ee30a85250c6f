// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_record.h"

#include <cmath>
#include <cstdint>

#include "log/record_texts.h"
#include "platform/bytestring.h"
#include "platform/numbers.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// The value the log would hold after saving it with two decimals: the text
// as the log writes it, read back.
double TwoDecimals(double v) {
  // A value that is already the double nearest some hundredths (as most read
  // from a file are) is written as those hundredths and reads back as itself.
  const double hundredths = std::nearbyint(v * 100.0);
  // For 1.15 the product rounds to 115 and 115 / 100 is 1.15 again, so it returns here; 12.345
  // equals no such quotient and goes through the text.
  if (std::fabs(hundredths) < 1e15 && hundredths / 100.0 == v) return v;
  // The longest double has 309 digits before the point; with sign, point and two decimals that
  // fits, and one byte is held back for the terminator.
  char text[400];
  char* const end = PutFixed2(text, text + sizeof text - 1, v);
  if (const std::optional<double> plain = ParsePlainDecimal(std::string_view(text, end - text)))
    return *plain;
  *end = '\0';
  // Needs the terminator set just above, which the parse by length does without.
  return ParseStrtod(text);
}

// Line breaks as the log keeps them: CR LF.
std::string WithCrLf(std::string text) {
  if (text.find_first_of("\r\n") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // Takes CR LF as one break; without the skip its LF would add a second one.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string OutOfRangeReason(const char* what, const char* low, const char* high) {
  return FillArgs(WindowText("CImportPreviewDlg", "%1超出范围（%2至%3）"),
                  {WindowText("CImportPreviewDlg", what), low, high});
}

// Any result but OutOfRange ends as missing or unreadable, so this is for dates that failed.
std::string BadDateReason(DateResult result, std::string_view text) {
  if (result == DateResult::OutOfRange)
    return FillArgs(WindowText("CImportPreviewDlg", "日期超出日志能保存的范围：%1"), {text});
  if (AsciiTrimmed(text).empty()) return WindowText("CImportPreviewDlg", "缺少日期");
  return FillArgs(WindowText("CImportPreviewDlg", "日期无法识别：%1"), {text});
}

std::string BadNumberReason(const char* what, std::string_view text) {
  if (AsciiTrimmed(text).empty())
    return FillArgs(WindowText("CImportPreviewDlg", "缺少%1"), {WindowText("CImportPreviewDlg", what)});
  return FillArgs(WindowText("CImportPreviewDlg", "%1不是数字：%2"),
                  {WindowText("CImportPreviewDlg", what), text});
}

std::string VolumeAndAmount(std::optional<double> volume, std::optional<double> amount,
                            std::optional<double> unitPrice, double litresPerUnit, ImportValues& v,
                            double largestPerLitre) {
  // With 30 units at 7.5 and a total of 0, dropping the 0 lets the total come out as 225; kept, it
  // would count as given and the price would go unused.
  if (amount && *amount == 0.0 && unitPrice && *unitPrice > 0.0) amount.reset();
  v.volume.reset();
  if (volume) v.volume = *volume * litresPerUnit;
  v.amount = amount;
  // With volume and total both there the price is not even checked, so an odd one does not cost
  // the line.
  if (!unitPrice || (volume && amount)) return {};
  const double perLitre = *unitPrice / litresPerUnit;
  // Written as a negated range so that NaN fails too.
  if (!(perLitre >= 0.0 && perLitre <= largestPerLitre))
    return OutOfRangeReason(KELVO_TR_NOOP("CImportPreviewDlg", "单价"), "0",
                            FormatG15(std::floor(largestPerLitre * 100.0 + 1e-9) / 100.0).c_str());
  // The total from the volume in the file's own unit, as its price is.
  if (volume)
    v.amount = std::floor(*unitPrice * *volume * 100.0 + 0.5) / 100.0;
  else if (amount && perLitre > 1e-6)
    v.volume = *amount / perLitre;
  // The volume may still be unset here, with neither volume nor total given or a price too near 0
  // to divide by; MakeImportedRecord then reports it missing.
  return {};
}

// The record is filled as the checks go, so after a reason is returned it may be half built and
// must not be used.
std::string MakeImportedRecord(ImportValues&& v, RefuelRecord& record, double largestAmount) {
  record = RefuelRecord{};
  record.m_date = v.date;

  // Rounded before the check, so -0.4 passes as 0. The check must precede the cast, which is
  // undefined for values the integer cannot hold.
  const double odometer = std::nearbyint(v.odometer);
  if (!(odometer >= 0.0 && odometer <= kOdometerMax))
    return OutOfRangeReason(KELVO_TR_NOOP("CImportPreviewDlg", "里程表读数"), "0", "1000000");
  record.m_odometer = static_cast<std::uint32_t>(odometer);

  if (!v.volume) return WindowText("CImportPreviewDlg", "缺少加油量（或金额与单价）");
  const double volume = *v.volume;
  const double amount = v.amount.value_or(0.0);
  if (!(volume >= 0.0 && volume <= kVolumeMax))
    return OutOfRangeReason(KELVO_TR_NOOP("CImportPreviewDlg", "加油量"), "0", "100");
  if (!(amount >= 0.0 && amount <= largestAmount))
    return OutOfRangeReason(KELVO_TR_NOOP("CImportPreviewDlg", "金额"), "0", FormatG15(largestAmount).c_str());
  // The ranges above are tested on the unrounded values: a volume of -0.001 is refused, not
  // rounded to 0.
  record.m_volume = TwoDecimals(volume);
  record.m_amount = TwoDecimals(amount);
  record.m_fuelType = v.fuelType;
  record.m_full = v.full ? 1 : 0;

  record.m_station = std::move(v.station);
  record.m_notes = WithCrLf(std::move(v.notes));
  Trim(record.m_station);
  Trim(record.m_notes);
  if (record.m_station.find('\0') != std::string::npos || record.m_notes.find('\0') != std::string::npos)
    return WindowText("CImportPreviewDlg", "文字中含有空字符");
  // Measured in bytes of the code page and after Trim, so what Trim removes does not count towards
  // the limit.
  if (record.m_station.size() > static_cast<size_t>(kStationMaxBytes))
    return WindowText("CImportPreviewDlg", "加油站名称超过255字节");
  return {};
}

}  // namespace kelvo
