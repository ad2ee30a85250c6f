// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog data exchange and validation: members to controls when a dialog
// loads, controls to members with validation on OK. The first failure shows
// its standard message in an exclamation box, puts the focus on the control
// (selecting an edit field's whole text) and stops the exchange.
#include <QDate>
#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/local_date.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kelvo {

// The standard messages, in the code page; %1 and %2 are the bounds.
std::string DdxParseUIntMessage();   // "“请填入一个正整数。”"
std::string DdxParseRealMessage();   // "请键入一个数。"
std::string DdxUIntRangeMessage();   // "“请填入一个在%1和%2之间的整数。”"
std::string DdxRealRangeMessage();   // "“请填入一个在%1和%2之间的数字。”"
std::string DdxStringSizeMessage();  // "“请填入不多于%1个的字符。”"

// Replaces %1 and %2 in pattern.
std::string FormatDdxMessage(std::string_view pattern, std::string_view arg1, std::string_view arg2 = {});

class CDataExchange {
 public:
  CDataExchange(QWidget* dialog, bool saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  const bool m_bSaveAndValidate;  // true: controls to members, with validation
  QWidget* const m_pDlgWnd;

  // The control that the following checks refer to; an edit control has its
  // text selected when a check fails.
  void PrepareCtrl(QWidget* control);
  void PrepareEditCtrl(QWidget* control);

  // Focus to the last prepared control, then ends the exchange (throws
  // DataExchangeFailure, caught by CDdxDialog::UpdateData).
  [[noreturn]] void Fail();

 private:
  QWidget* m_lastControl = nullptr;
  bool m_lastIsEdit = false;
};

struct DataExchangeFailure {};

// Shows a validation message with the exclamation icon.
void DdxMessage(const std::string& text);

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::uint32_t& value);  // "%u"
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);         // 15 significant digits
// Texts: a field left as it was loaded gives back its loaded bytes, even
// bytes that do not decode; an edited one is converted to the code page.
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::string& value);
void DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, std::string& value);  // line breaks CR LF

void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minVal, std::uint32_t maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);  // code-page bytes

// Selected item index; -1 loads as no selection and saves for none.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index);
// Load: selects the first item that begins with the text (ignoring case),
// else puts the text into the edit field. Save: the whole edit text.
void DDX_CBString(CDataExchange* pDX, QComboBox* combo, std::string& value);
// The picker edits the calendar date; the time of day of the loaded value is
// carried through, and an unchanged date gives back the loaded value itself.
// A date and time beyond the 32-bit range is held at the range's end.
void DDX_DateTimeCtrl(CDataExchange* pDX, QDateTimeEdit* picker, Time32& value);

// The local calendar date of a time value (seconds since 1970 UTC), as
// localtime_r gives it; invalid when there is none.
QDate LocalDateOf(std::int64_t t);

// Item data role holding an item's code-page bytes; DDX_CBString takes them
// when the edit text is that item's text.
inline constexpr int kItemBytesRole = Qt::UserRole + 0x4B56;

// A dialog with data exchange.
class CDdxDialog : public QDialog {
 public:
  using QDialog::QDialog;

  // Runs DoDataExchange; false when a check failed (the user has been told).
  // Change notifications of the controls are shut out while it runs.
  bool UpdateData(bool bSaveAndValidate = true);
  bool NotificationsLockedOut() const { return m_lockoutNotify; }

 protected:
  virtual void DoDataExchange(CDataExchange* pDX) = 0;

 private:
  bool m_lockoutNotify = false;
};

}  // namespace kelvo
