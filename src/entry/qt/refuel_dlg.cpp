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
#include "platform/qt/dialog_template.h"
#include "vehicle/unit_texts.h"

namespace kelvo {
namespace {

// The dates a signed 32-bit time value can hold, in local time.
QDate FirstTime32Date() { return LocalDateOf(std::numeric_limits<Time32>::min()); }
QDate LastTime32Date() { return LocalDateOf(std::numeric_limits<Time32>::max()); }

// One tab stop; Left and Right move between its fields.
QWidget* MakeDate(QWidget* parent) {
  auto* date = new CDateTimeCtrl(parent);
  date->setDisplayFormat(QCoreApplication::translate("CRefuelDlg", "yyyy年M月d日"));
  date->setDateRange(FirstTime32Date(), LastTime32Date());
  date->SetDropDownRightAligned(true);
  return date;
}

QWidget* MakeStation(QWidget* parent) {
  auto* station = new QComboBox(parent);
  station->setEditable(true);
  station->setLineEdit(new NoScrollLineEdit(station));
  station->lineEdit()->setCompleter(nullptr);  // what is typed stays as typed: no inline completion
  station->setInsertPolicy(QComboBox::NoInsert);
  return station;
}

QWidget* MakeNotes(QWidget* parent) {
  auto* notes = new NotesEdit(parent);
  notes->setLineWrapMode(QPlainTextEdit::NoWrap);
  notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notes->setTabChangesFocus(true);
  return notes;
}

// The unit price's and the amount's "元" apart: in English one is "/L", the other nothing.
constexpr const char* kUnitPriceYuan[2] = QT_TRANSLATE_NOOP3("CRefuelDlg", "元", "unit price");
constexpr const char* kAmountYuan[2] = QT_TRANSLATE_NOOP3("CRefuelDlg", "元", "amount");

// Template 129: 327 x 194 dialog units, in tab order.
constexpr DialogControl kRefuelControls[] = {
    {ControlKind::kCustom, CRefuelDlg::IDC_DATE, 64, 8, 75, 15, kStyleNone, nullptr, 0, &MakeDate},
    {ControlKind::kEdit, CRefuelDlg::IDC_ODOMETER, 64, 30, 58, 14},
    {ControlKind::kDropDownList, CRefuelDlg::IDC_FUEL_TYPE, 64, 50, 65, 58},
    {ControlKind::kEdit, CRefuelDlg::IDC_UNIT_PRICE, 64, 70, 58, 14},
    {ControlKind::kEdit, CRefuelDlg::IDC_VOLUME, 64, 90, 58, 14},
    {ControlKind::kEdit, CRefuelDlg::IDC_AMOUNT, 64, 110, 58, 14},
    {ControlKind::kDropDownList, CRefuelDlg::IDC_FULL, 64, 130, 31, 46},
    {ControlKind::kCustom, CRefuelDlg::IDC_STATION, 64, 150, 100, 58, kStyleNone, nullptr, 0, &MakeStation},
    {ControlKind::kCustom, CRefuelDlg::IDC_NOTES, 172, 21, 148, 142, kStyleNone, nullptr, 0, &MakeNotes},
    {ControlKind::kPushButton, IDOK, 111, 173, 50, 14, kDefaultButton, QT_TRANSLATE_NOOP("CRefuelDlg", "确定")},
    {ControlKind::kPushButton, IDCANCEL, 165, 173, 50, 14, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "取消")},
    {ControlKind::kStatic, 0, 7, 13, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "日期："), CRefuelDlg::IDC_DATE},
    {ControlKind::kStatic, 0, 7, 33, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "里程表读数："),
     CRefuelDlg::IDC_ODOMETER},
    {ControlKind::kStatic, 0, 7, 53, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "燃油类型："),
     CRefuelDlg::IDC_FUEL_TYPE},
    {ControlKind::kStatic, 0, 7, 73, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "单价："),
     CRefuelDlg::IDC_UNIT_PRICE},
    {ControlKind::kStatic, CRefuelDlg::IDC_VOLUME_LABEL, 7, 93, 56, 8, kStyleNone,
     QT_TRANSLATE_NOOP("CRefuelDlg", "加油量："), CRefuelDlg::IDC_VOLUME},
    {ControlKind::kStatic, 0, 7, 113, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "金额："),
     CRefuelDlg::IDC_AMOUNT},
    {ControlKind::kStatic, 0, 7, 133, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "是否加满："),
     CRefuelDlg::IDC_FULL},
    {ControlKind::kStatic, 0, 7, 154, 56, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "加油站："),
     CRefuelDlg::IDC_STATION},
    {ControlKind::kStatic, CRefuelDlg::IDC_ODOMETER_UNIT, 126, 33, 20, 8, kStyleNone,
     QT_TRANSLATE_NOOP("CRefuelDlg", "公里")},
    {ControlKind::kStatic, CRefuelDlg::IDC_UNIT_PRICE_UNIT, 126, 73, 20, 8, kStyleNone, kUnitPriceYuan[0], 0,
     nullptr, kUnitPriceYuan[1]},
    {ControlKind::kStatic, CRefuelDlg::IDC_VOLUME_UNIT, 126, 93, 20, 8, kStyleNone,
     QT_TRANSLATE_NOOP("CRefuelDlg", "升")},
    {ControlKind::kStatic, CRefuelDlg::IDC_AMOUNT_UNIT, 126, 113, 20, 8, kStyleNone, kAmountYuan[0], 0, nullptr,
     kAmountYuan[1]},
    {ControlKind::kStatic, 0, 173, 10, 40, 8, kStyleNone, QT_TRANSLATE_NOOP("CRefuelDlg", "备注："),
     CRefuelDlg::IDC_NOTES},
};
constexpr DialogTemplate kRefuelTemplate{"CRefuelDlg", 327, 194, true, kRefuelControls};

}  // namespace

CRefuelDlg::CRefuelDlg(QWidget* pParent, const VehicleSettings& vehicle)
    : CDdxDialog(pParent), RefuelFields(vehicle.units), m_vehicle(vehicle) {
  CreateControls();
  ShowVehicleUnits();
}

void CRefuelDlg::ShowVehicleUnits() {
  const Units& units = m_vehicle.units;
  const bool yuan = m_vehicle.currency == VehicleSettings().currency;
  auto label = [this](int id) { return DialogItem<QLabel>(*this, id); };
  if (units.distance != LengthUnit::kKm)
    label(IDC_ODOMETER_UNIT)->setText(FromCodePage(LengthUnitName(units.distance)));
  if (units.volume != FuelUnit::kLitre) {
    const QString unit = FromCodePage(FuelUnitName(units.volume));
    label(IDC_VOLUME_UNIT)->setText(unit);
    label(IDC_VOLUME_LABEL)->setText(QCoreApplication::translate("CRefuelDlg", "加油量（%1）：").arg(unit));
  }
  if (!yuan || units.volume != FuelUnit::kLitre) {
    const QString perUnit = FromCodePage(PerVolumeUnitText(m_vehicle.currency, units.volume));
    label(IDC_UNIT_PRICE_UNIT)->setText(perUnit);
  }
  if (!yuan) label(IDC_AMOUNT_UNIT)->setText(FromCodePage(m_vehicle.currency));
}

CRefuelDlg::~CRefuelDlg() = default;

void CRefuelDlg::MergeStationNames(const CRecordArray& records) { kelvo::MergeStationNames(records); }

void CRefuelDlg::CreateControls() {
  setWindowTitle(QCoreApplication::translate("CRefuelDlg", "加油记录"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  CreateDialogControls(*this, kRefuelTemplate);
  m_date = DialogItem<CDateTimeCtrl>(*this, IDC_DATE);
  m_odometer = DialogItem<QLineEdit>(*this, IDC_ODOMETER);
  m_fuelType = DialogItem<QComboBox>(*this, IDC_FUEL_TYPE);
  m_unitPrice = DialogItem<QLineEdit>(*this, IDC_UNIT_PRICE);
  m_volume = DialogItem<QLineEdit>(*this, IDC_VOLUME);
  m_amount = DialogItem<QLineEdit>(*this, IDC_AMOUNT);
  m_full = DialogItem<QComboBox>(*this, IDC_FULL);
  m_cbStation = DialogItem<QComboBox>(*this, IDC_STATION);
  m_notes = DialogItem<QPlainTextEdit>(*this, IDC_NOTES);
  m_ok = DialogItem<QPushButton>(*this, IDOK);
  m_cancel = DialogItem<QPushButton>(*this, IDCANCEL);

  m_odometer->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_odometer));
  for (int i = 0; i < kFuelTypeCount; ++i)
    m_fuelType->addItem(FromCodePage(WindowFormats().fuelTypes[static_cast<size_t>(i)]));
  for (int i = 0; i < kFullFlagCount; ++i)
    m_full->addItem(FromCodePage(WindowFormats().fullFlags[static_cast<size_t>(i)]));

  UseDialogKeys(*this);

  connect(m_ok, &QPushButton::clicked, this, &CRefuelDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CRefuelDlg::reject);
  connect(m_volume, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_VOLUME); });
  connect(m_unitPrice, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_UNIT_PRICE); });
  connect(m_amount, &QLineEdit::textChanged, this, [this] { OnEditChange(IDC_AMOUNT); });
}

QWidget* CRefuelDlg::GetDlgItem(int nID) const { return DialogItem<QWidget>(*this, nID); }

QLineEdit* CRefuelDlg::Edit(int nID) const { return qobject_cast<QLineEdit*>(GetDlgItem(nID)); }

void CRefuelDlg::DoDataExchange(CDataExchange* pDX) {
  // The order of validation, which is not the tab order.
  DDX_DateTimeCtrl(pDX, m_date, m_tmDate);
  DDX_CBIndex(pDX, m_full, m_nFullIndex);
  DDX_Text(pDX, m_odometer, m_uOdometer);
  // The stored ranges in the vehicle's units, rounded down; its currency's own bounds.
  DDV_MinMaxUInt(pDX, m_uOdometer, 0, OdometerBoundIn(kOdometerMax, m_units.distance));
  DDX_Text(pDX, m_amount, m_dAmount);
  DDV_MinMaxDouble(pDX, m_dAmount, 0.0, m_vehicle.largestAmount);
  DDX_Text(pDX, m_volume, m_dVolume);
  DDV_MinMaxDouble(pDX, VolumeToCheck(kVolumeMax), 0.0, VolumeBoundIn(kVolumeMax, m_units.volume));
  DDX_Text(pDX, m_unitPrice, m_dUnitPrice);
  DDV_MinMaxDouble(pDX, m_dUnitPrice, 0.0, m_vehicle.largestUnitPrice);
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
  // "-0" reads as negative zero: 0 like any value at or below zero. The cap
  // is the vehicle's largest amount (500 in 元).
  return (value <= 0.0 || value > m_vehicle.largestAmount) ? 0.0 : value;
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
