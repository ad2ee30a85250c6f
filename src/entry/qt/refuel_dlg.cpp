// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry/qt/refuel_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <limits>

#include "entry/qt/no_scroll_line_edit.h"
#include "entry/qt/notes_edit.h"
#include "entry/round_to.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/date_time_ctrl.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/dialog_units.h"

namespace kelvo {
namespace {

// The dates a signed 32-bit time value can hold, in local time.
QDate FirstTime32Date() { return LocalDateOf(std::numeric_limits<Time32>::min()); }
QDate LastTime32Date() { return LocalDateOf(std::numeric_limits<Time32>::max()); }

}  // namespace

CRefuelDlg::CRefuelDlg(QWidget* pParent) : CDdxDialog(pParent) { CreateControls(); }

CRefuelDlg::~CRefuelDlg() = default;

void CRefuelDlg::MergeStationNames(const CRecordArray& records) { kelvo::MergeStationNames(records); }

void CRefuelDlg::CreateControls() {
  setWindowTitle(QCoreApplication::translate("CRefuelDlg", "加油记录"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  const DialogBaseUnits units = BaseUnitsOf(font());
  auto place = [&](QWidget* w, int id, int x, int y, int cx, int cy) {
    if (id != 0) w->setObjectName(QString::number(id));
    w->setGeometry(DluToPixels(x, y, cx, cy, units));
  };
  // A drop-down shows its closed height; cy is the height with the list dropped.
  auto placeCombo = [&](QComboBox* combo, int id, int x, int y, int cx, int cy) {
    place(combo, id, x, y, cx, cy);
    const int closed = combo->sizeHint().height();
    combo->resize(combo->width(), closed);
    const int itemHeight = qMax(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(qMax(1, (DluToPixelsY(cy, units) - closed) / itemHeight));
  };

  // Controls in tab order.
  // One tab stop; Left and Right move between its fields.
  m_date = new CDateTimeCtrl(this);
  m_date->setDisplayFormat(QCoreApplication::translate("CRefuelDlg", "yyyy年M月d日"));
  m_date->setDateRange(FirstTime32Date(), LastTime32Date());
  m_date->SetDropDownRightAligned(true);
  place(m_date, IDC_DATE, 64, 8, 75, 15);

  m_odometer = new QLineEdit(this);
  m_odometer->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_odometer));
  place(m_odometer, IDC_ODOMETER, 64, 30, 58, 14);

  m_fuelType = new QComboBox(this);
  for (int i = 0; i < kFuelTypeCount; ++i)
    m_fuelType->addItem(FromCodePage(WindowFormats().fuelTypes[static_cast<size_t>(i)]));
  placeCombo(m_fuelType, IDC_FUEL_TYPE, 64, 50, 65, 58);

  m_unitPrice = new QLineEdit(this);
  place(m_unitPrice, IDC_UNIT_PRICE, 64, 70, 58, 14);
  m_volume = new QLineEdit(this);
  place(m_volume, IDC_VOLUME, 64, 90, 58, 14);
  m_amount = new QLineEdit(this);
  place(m_amount, IDC_AMOUNT, 64, 110, 58, 14);

  m_full = new QComboBox(this);
  for (int i = 0; i < kFullFlagCount; ++i)
    m_full->addItem(FromCodePage(WindowFormats().fullFlags[static_cast<size_t>(i)]));
  placeCombo(m_full, IDC_FULL, 64, 130, 31, 46);

  m_cbStation = new QComboBox(this);
  m_cbStation->setEditable(true);
  m_cbStation->setLineEdit(new NoScrollLineEdit(m_cbStation));
  m_cbStation->lineEdit()->setCompleter(nullptr);  // what is typed stays as typed: no inline completion
  m_cbStation->setInsertPolicy(QComboBox::NoInsert);
  placeCombo(m_cbStation, IDC_STATION, 64, 150, 100, 58);

  m_notes = new NotesEdit(this);
  m_notes->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_notes->setTabChangesFocus(true);
  place(m_notes, IDC_NOTES, 172, 21, 148, 142);

  m_ok = new QPushButton(QCoreApplication::translate("CRefuelDlg", "确定"), this);
  m_ok->setDefault(true);
  place(m_ok, IDOK, 111, 173, 50, 14);
  m_cancel = new QPushButton(QCoreApplication::translate("CRefuelDlg", "取消"), this);
  place(m_cancel, IDCANCEL, 165, 173, 50, 14);

  // Labels.
  const QString captions[] = {QCoreApplication::translate("CRefuelDlg", "日期："),
                              QCoreApplication::translate("CRefuelDlg", "里程表读数："),
                              QCoreApplication::translate("CRefuelDlg", "燃油类型："),
                              QCoreApplication::translate("CRefuelDlg", "单价："),
                              QCoreApplication::translate("CRefuelDlg", "加油量："),
                              QCoreApplication::translate("CRefuelDlg", "金额："),
                              QCoreApplication::translate("CRefuelDlg", "是否加满："),
                              QCoreApplication::translate("CRefuelDlg", "加油站：")};
  const int captionY[] = {13, 33, 53, 73, 93, 113, 133, 154};
  // Each caption is its field's buddy, which is also the name a screen reader reads.
  QWidget* const captioned[] = {m_date,   m_odometer, m_fuelType, m_unitPrice,
                                m_volume, m_amount,   m_full,     m_cbStation};
  for (int i = 0; i < 8; ++i) {
    auto* caption = new QLabel(captions[i], this);
    caption->setBuddy(captioned[i]);
    place(caption, 0, 7, captionY[i], 56, 8);
  }
  // The unit price's and the amount's "元" apart: in English one is "/L", the other nothing.
  const QString unitNames[] = {QCoreApplication::translate("CRefuelDlg", "公里"),
                               QCoreApplication::translate("CRefuelDlg", "元", "unit price"),
                               QCoreApplication::translate("CRefuelDlg", "升"),
                               QCoreApplication::translate("CRefuelDlg", "元", "amount")};
  const int unitY[] = {33, 73, 93, 113};
  for (int i = 0; i < 4; ++i) place(new QLabel(unitNames[i], this), 0, 126, unitY[i], 20, 8);
  auto* notesCaption = new QLabel(QCoreApplication::translate("CRefuelDlg", "备注："), this);
  notesCaption->setBuddy(m_notes);
  place(notesCaption, 0, 173, 10, 40, 8);

  setFixedSize(DluToPixelsX(327, units), DluToPixelsY(194, units));

  UseDialogKeys(*this);

  connect(m_ok, &QPushButton::clicked, this, &CRefuelDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CRefuelDlg::reject);
  connect(m_volume, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_VOLUME); });
  connect(m_unitPrice, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_UNIT_PRICE); });
  connect(m_amount, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_AMOUNT); });
}

QWidget* CRefuelDlg::GetDlgItem(int nID) const {
  switch (nID) {
    case IDOK:
      return m_ok;
    case IDCANCEL:
      return m_cancel;
    case IDC_DATE:
      return m_date;
    case IDC_ODOMETER:
      return m_odometer;
    case IDC_UNIT_PRICE:
      return m_unitPrice;
    case IDC_FUEL_TYPE:
      return m_fuelType;
    case IDC_AMOUNT:
      return m_amount;
    case IDC_FULL:
      return m_full;
    case IDC_VOLUME:
      return m_volume;
    case IDC_STATION:
      return m_cbStation;
    case IDC_NOTES:
      return m_notes;
    default:
      return nullptr;
  }
}

QLineEdit* CRefuelDlg::Edit(int nID) const { return qobject_cast<QLineEdit*>(GetDlgItem(nID)); }

void CRefuelDlg::DoDataExchange(CDataExchange* pDX) {
  // The order of validation, which is not the tab order.
  DDX_DateTimeCtrl(pDX, m_date, m_tmDate);
  DDX_CBIndex(pDX, m_full, m_nFullIndex);
  DDX_Text(pDX, m_odometer, m_uOdometer);
  DDV_MinMaxUInt(pDX, m_uOdometer, 0, kOdometerMax);
  DDX_Text(pDX, m_amount, m_dAmount);
  DDV_MinMaxDouble(pDX, m_dAmount, 0.0, kAmountMax);
  DDX_Text(pDX, m_volume, m_dVolume);
  DDV_MinMaxDouble(pDX, m_dVolume, 0.0, kVolumeMax);
  DDX_Text(pDX, m_unitPrice, m_dUnitPrice);
  DDV_MinMaxDouble(pDX, m_dUnitPrice, 0.0, kUnitPriceMax);
  DDX_CBIndex(pDX, m_fuelType, m_nFuelType);
  DDX_CBString(pDX, m_cbStation, m_strStation);
  DDV_MaxChars(pDX, m_strStation, kStationMaxBytes);
  DDX_Text(pDX, m_notes, m_strNotes);
}

bool CRefuelDlg::OnInitDialog() {
  UpdateData(false);
  // Appending to an empty combo box would select the first item; the edit
  // field keeps the loaded station instead.
  const QString station = m_cbStation->currentText();
  for (const std::string& name : g_stationNames) {
    m_cbStation->addItem(FromCodePage(name));
    m_cbStation->setItemData(m_cbStation->count() - 1,
                             QByteArray(name.data(), static_cast<qsizetype>(name.size())), kItemBytesRole);
  }
  m_cbStation->setCurrentIndex(-1);
  m_cbStation->setEditText(station);
  m_date->setFocus(Qt::OtherFocusReason);
  m_initialised = true;
  return true;
}

int CRefuelDlg::DoModal() {
  if (!m_initialised) OnInitDialog();
  return ExecDialog(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefuelDlg::accept() { OnOK(); }

void CRefuelDlg::OnOK() {
  if (!UpdateData(true)) return;
  QDialog::accept();
}

double CRefuelDlg::GetEditValue(int nID) const {
  const double value = ParseStrtod(ToCodePage(Edit(nID)->text()).c_str());
  // "-0" reads as negative zero: 0 like any value at or below zero.
  return (value <= 0.0 || value > 500.0) ? 0.0 : value;
}

void CRefuelDlg::SetEditValue(int nID, double value) {
  QLineEdit* edit = Edit(nID);
  const std::string text = FormatFixed2(value);
  const QString shown = FromCodePage(text);
  // setText() is silent when the text does not change; every write goes to
  // the change handler, whether or not it changes the text.
  if (edit->text() == shown) {
    OnEditChange(nID);
  } else {
    edit->setText(shown);
  }
}

void CRefuelDlg::OnEditChange(int nID) {
  if (NotificationsLockedOut()) return;
  switch (nID) {
    case IDC_VOLUME:
      OnChangeVolume();
      break;
    case IDC_UNIT_PRICE:
      OnChangeUnitPrice();
      break;
    case IDC_AMOUNT:
      OnChangeAmount();
      break;
    default:
      break;
  }
}

void CRefuelDlg::OnChangeVolume() {
  if (m_bCalculating) return;
  m_bCalculating = true;
  const double volume = GetEditValue(IDC_VOLUME);
  const double unitPrice = GetEditValue(IDC_UNIT_PRICE);
  SetEditValue(IDC_AMOUNT, RoundTo(unitPrice * volume, 100));
  m_bCalculating = false;
}

// A new unit price works out the amount exactly as a new volume does.
void CRefuelDlg::OnChangeUnitPrice() { OnChangeVolume(); }

void CRefuelDlg::OnChangeAmount() {
  if (m_bCalculating) return;
  m_bCalculating = true;
  const double amount = GetEditValue(IDC_AMOUNT);
  const double unitPrice = GetEditValue(IDC_UNIT_PRICE);
  const double volume = unitPrice > 1e-6 ? amount / unitPrice : 0.0;
  SetEditValue(IDC_VOLUME, volume);
  m_bCalculating = false;
}

}  // namespace kelvo
