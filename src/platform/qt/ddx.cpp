// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/ddx.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"
#include "platform/window_text.h"

namespace kelvo {
namespace {

// A text control remembers what it was loaded with, so that saving a text
// the user left alone gives back the exact bytes.
constexpr char kLoadedText[] = "kelvoLoadedText";
constexpr char kLoadedBytes[] = "kelvoLoadedBytes";

void RememberLoaded(QObject* control, const QString& shown, const std::string& bytes) {
  control->setProperty(kLoadedText, shown);
  control->setProperty(kLoadedBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void ForgetLoaded(QObject* control) {
  control->setProperty(kLoadedText, QVariant());
  control->setProperty(kLoadedBytes, QVariant());
}

// The loaded bytes when shown is still the loaded text.
bool LoadedBytesFor(const QObject* control, const QString& shown, std::string& bytes) {
  const QVariant text = control->property(kLoadedText);
  if (!text.isValid() || text.toString() != shown) return false;
  const QByteArray loaded = control->property(kLoadedBytes).toByteArray();
  bytes.assign(loaded.constData(), static_cast<size_t>(loaded.size()));
  return true;
}

std::string ItemBytes(const QComboBox* combo, int index) {
  const QVariant data = combo->itemData(index, kItemBytesRole);
  if (!data.isValid()) return ToCodePage(combo->itemText(index));
  const QByteArray bytes = data.toByteArray();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString PlainText(const QPlainTextEdit* edit) {
  // toPlainText() would turn no-break spaces into spaces; keep them.
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

constexpr char kDateValue[] = "kelvoDateValue";
constexpr char kDateLoaded[] = "kelvoDateLoaded";

Time32 ClampTime32(std::int64_t t) {
  return static_cast<Time32>(
      std::clamp<std::int64_t>(t, std::numeric_limits<Time32>::min(), std::numeric_limits<Time32>::max()));
}

bool LocalTm(std::int64_t t, std::tm& tm) {
  const std::time_t value = static_cast<std::time_t>(t);
  return localtime_r(&value, &tm) != nullptr;
}

// The local date and time of day as mktime makes it: a time of day
// that the date skips (a daylight-saving gap) moves on.
std::int64_t LocalMktime(const QDate& date, const std::tm& timeOfDay) {
  std::tm tm{};
  tm.tm_hour = timeOfDay.tm_hour;
  tm.tm_min = timeOfDay.tm_min;
  tm.tm_sec = timeOfDay.tm_sec;
  tm.tm_year = date.year() - 1900;
  tm.tm_mon = date.month() - 1;
  tm.tm_mday = date.day();
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

}  // namespace

std::string DdxParseUIntMessage() { return WindowText("CRefuelDlg", "“请填入一个正整数。”"); }
std::string DdxParseRealMessage() { return WindowText("CRefuelDlg", "请键入一个数。"); }
std::string DdxUIntRangeMessage() { return WindowText("CRefuelDlg", "“请填入一个在%1和%2之间的整数。”"); }
std::string DdxRealRangeMessage() { return WindowText("CRefuelDlg", "“请填入一个在%1和%2之间的数字。”"); }
std::string DdxStringSizeMessage() { return WindowText("CRefuelDlg", "“请填入不多于%1个的字符。”"); }

std::string FormatDdxMessage(std::string_view pattern, std::string_view arg1, std::string_view arg2) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      out += pattern[i + 1] == '1' ? arg1 : arg2;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

void CDataExchange::PrepareCtrl(QWidget* control) {
  m_lastControl = control;
  m_lastIsEdit = false;
}

void CDataExchange::PrepareEditCtrl(QWidget* control) {
  m_lastControl = control;
  m_lastIsEdit = true;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_lastControl) {
    m_lastControl->setFocus(Qt::OtherFocusReason);
    if (m_lastIsEdit) {
      if (auto* line = qobject_cast<QLineEdit*>(m_lastControl)) line->selectAll();
      if (auto* text = qobject_cast<QPlainTextEdit*>(m_lastControl)) text->selectAll();
    }
  }
  throw DataExchangeFailure{};
}

void DdxMessage(const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::uint32_t& value) {
  pDX->PrepareEditCtrl(edit);
  if (!pDX->m_bSaveAndValidate) {
    edit->setText(FromCodePage(FormatUInt(value)));
    return;
  }
  if (!DdxParseUInt(ToCodePage(edit->text()), value)) {
    DdxMessage(DdxParseUIntMessage());
    pDX->Fail();
  }
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value) {
  pDX->PrepareEditCtrl(edit);
  if (!pDX->m_bSaveAndValidate) {
    edit->setText(FromCodePage(FormatG15(value)));
    return;
  }
  if (!DdxParseReal(ToCodePage(edit->text()), value)) {
    DdxMessage(DdxParseRealMessage());
    pDX->Fail();
  }
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::string& value) {
  pDX->PrepareEditCtrl(edit);
  if (!pDX->m_bSaveAndValidate) {
    edit->setText(FromCodePage(value));
    RememberLoaded(edit, edit->text(), value);
    return;
  }
  if (!LoadedBytesFor(edit, edit->text(), value)) value = ToCodePage(edit->text());
}

void DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, std::string& value) {
  pDX->PrepareEditCtrl(edit);
  if (!pDX->m_bSaveAndValidate) {
    QString text = FromCodePage(value);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    edit->setPlainText(text);
    RememberLoaded(edit, PlainText(edit), value);
    return;
  }
  const QString shown = PlainText(edit);
  if (LoadedBytesFor(edit, shown, value)) return;
  QString text = shown;
  text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  value = ToCodePage(text);
}

void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minVal, std::uint32_t maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  DdxMessage(FormatDdxMessage(DdxUIntRangeMessage(), FormatUInt(minVal), FormatUInt(maxVal)));
  pDX->Fail();
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
  if (!pDX->m_bSaveAndValidate || !(value < minVal || value > maxVal)) return;
  DdxMessage(FormatDdxMessage(DdxRealRangeMessage(), FormatG15(minVal), FormatG15(maxVal)));
  pDX->Fail();
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars) {
  if (!pDX->m_bSaveAndValidate || value.size() <= static_cast<size_t>(nChars)) return;
  DdxMessage(FormatDdxMessage(DdxStringSizeMessage(), FormatInt(nChars)));
  pDX->Fail();
}

void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index) {
  pDX->PrepareCtrl(combo);
  if (!pDX->m_bSaveAndValidate) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    return;
  }
  index = combo->currentIndex();
}

void DDX_CBString(CDataExchange* pDX, QComboBox* combo, std::string& value) {
  pDX->PrepareCtrl(combo);
  if (!pDX->m_bSaveAndValidate) {
    const QString text = FromCodePage(value);
    int match = -1;
    if (!text.isEmpty()) {
      for (int i = 0; i < combo->count() && match < 0; ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) match = i;
      }
    }
    if (match >= 0) {
      combo->setCurrentIndex(match);
      ForgetLoaded(combo);
    } else if (combo->isEditable()) {
      combo->setCurrentIndex(-1);
      combo->setEditText(text);
      RememberLoaded(combo, combo->currentText(), value);
    }
    return;
  }
  const QString text = combo->currentText();
  if (LoadedBytesFor(combo, text, value)) return;
  int item = combo->currentIndex();
  if (item < 0 || combo->itemText(item) != text)
    item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  value = item >= 0 ? ItemBytes(combo, item) : ToCodePage(text);
}

QDate LocalDateOf(std::int64_t t) {
  std::tm tm{};
  if (!LocalTm(t, tm)) return QDate();
  return QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, QDateTimeEdit* picker, Time32& value) {
  pDX->PrepareCtrl(picker);
  if (!pDX->m_bSaveAndValidate) {
    picker->setDate(LocalDateOf(value));
    picker->setProperty(kDateValue, static_cast<qint64>(value));
    picker->setProperty(kDateLoaded, picker->date());
    return;
  }
  const QDate date = picker->date();
  const QVariant loaded = picker->property(kDateValue);
  if (loaded.isValid() && picker->property(kDateLoaded).toDate() == date) {
    value = static_cast<Time32>(loaded.toLongLong());
    return;
  }
  std::tm timeOfDay{};  // midnight when nothing was loaded
  if (loaded.isValid() && !LocalTm(loaded.toLongLong(), timeOfDay)) timeOfDay = std::tm{};
  value = ClampTime32(LocalMktime(date, timeOfDay));
}

bool CDdxDialog::UpdateData(bool bSaveAndValidate) {
  const bool wasLockedOut = m_lockoutNotify;
  m_lockoutNotify = true;
  CDataExchange dx(this, bSaveAndValidate);
  bool ok = true;
  try {
    DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
    ok = false;
  }
  m_lockoutNotify = wasLockedOut;
  return ok;
}

}  // namespace kelvo
