// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vehicle/qt/vehicle_settings_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/message_box_qt.h"
#include "vehicle/unit_texts.h"

namespace kelvo {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CVehicleSettingsDlg", text); }

QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<const char*> items, int current) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  for (const char* item : items) combo->addItem(Tr(item));
  combo->setCurrentIndex(current);
  return combo;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A caption as a screen reader names its field: without the access key
// ("(&D)" or "&") and the colon.
QString SpokenName(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  caption.remove(QLatin1Char('&'));
  caption.remove(QStringLiteral("："));
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

// A bound as the field shows it: no decimals when it has none.
QString BoundText(double v) {
  const std::string text = FormatFixed2(v);
  return FromCodePage(text.ends_with(".00") ? text.substr(0, text.size() - 3) : text);
}

}  // namespace

CVehicleSettingsDlg::CVehicleSettingsDlg(const VehicleSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
  setObjectName(QStringLiteral("vehicleSettings"));
  setWindowTitle(QCoreApplication::translate("CVehicleSettingsDlg", "车辆设置"));
  m_distance = Combo(this, "distanceUnit", {QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "公里"),
                                            QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "英里")},
                     static_cast<int>(settings.units.distance));
  m_volume = Combo(this, "volumeUnit",
                   {QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "升"), QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "美制加仑"),
                    QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "英制加仑")},
                   static_cast<int>(settings.units.volume));
  m_consumption = Combo(this, "consumptionUnit",
                        {QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "升/百公里"),
                         QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "公里/升"),
                         QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "英里/美制加仑"),
                         QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "英里/英制加仑")},
                        static_cast<int>(settings.units.consumption));
  m_currency = Edit(this, "currency", FromCodePage(settings.currency));
  m_currency->setMaxLength(kCurrencyMaxChars);
  m_largestAmount = Edit(this, "largestAmount", BoundText(settings.largestAmount));
  m_largestUnitPrice = Edit(this, "largestUnitPrice", BoundText(settings.largestUnitPrice));

  auto* form = new QFormLayout;
  auto row = [&](const char* label, QWidget* field) {
    auto* caption = new QLabel(Tr(label), this);
    caption->setBuddy(field);
    field->setAccessibleName(SpokenName(caption->text()));
    form->addRow(caption, field);
    return caption;
  };
  row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "里程单位(&D)："), m_distance);
  row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "油量单位(&V)："), m_volume);
  row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "油耗单位(&C)："), m_consumption);
  row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "货币符号(&M)："), m_currency);
  row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "最大金额(&A)："), m_largestAmount);
  m_unitPriceLabel = row(QT_TRANSLATE_NOOP("CVehicleSettingsDlg", "最大单价(&P)："), m_largestUnitPrice);

  auto* note = new QLabel(QCoreApplication::translate("CVehicleSettingsDlg", "日志、报表和导出的CSV文件始终以公里、升和元记录。"), this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("CVehicleSettingsDlg", "确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("CVehicleSettingsDlg", "取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CVehicleSettingsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CVehicleSettingsDlg::reject);
  connect(m_volume, &QComboBox::currentIndexChanged, this, [this] { ShowUnitPriceUnit(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);
  ShowUnitPriceUnit();
}

// The largest unit price is per the volume unit chosen.
void CVehicleSettingsDlg::ShowUnitPriceUnit() {
  const auto unit = static_cast<FuelUnit>(std::max(0, m_volume->currentIndex()));
  const QString text = QCoreApplication::translate("CVehicleSettingsDlg", "最大单价（每%1）(&P)：").arg(FromCodePage(FuelUnitName(unit)));
  m_unitPriceLabel->setText(text);
  m_largestUnitPrice->setAccessibleName(SpokenName(text));
}

void CVehicleSettingsDlg::accept() {
  VehicleSettings s;
  s.units.distance = static_cast<LengthUnit>(std::max(0, m_distance->currentIndex()));
  s.units.volume = static_cast<FuelUnit>(std::max(0, m_volume->currentIndex()));
  s.units.consumption = static_cast<ConsumptionUnit>(std::max(0, m_consumption->currentIndex()));
  s.currency = ToCodePage(m_currency->text().trimmed());
  auto refuse = [](QLineEdit* field, const QString& text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    field->setFocus();
    field->selectAll();
  };
  if (!IsValidCurrency(s.currency)) {
    refuse(m_currency, QCoreApplication::translate("CVehicleSettingsDlg", "请填入货币的符号或代码（1到%1个字符，不含%）。").arg(kCurrencyMaxChars));
    return;
  }
  auto bound = [](QLineEdit* field, double limit, double& out) {
    const std::optional<double> v = ParsePlainDecimal(ToCodePage(field->text().trimmed()));
    if (!v || !(*v > 0.0) || *v > limit) return false;
    out = ParseStrtod(FormatFixed2(*v).c_str());  // as the file keeps it
    return true;
  };
  if (!bound(m_largestAmount, kLargestAmountLimit, s.largestAmount)) {
    refuse(m_largestAmount, QCoreApplication::translate("CVehicleSettingsDlg", "请填入一个大于0且不超过%1的金额。").arg(BoundText(kLargestAmountLimit)));
    return;
  }
  if (!bound(m_largestUnitPrice, kLargestUnitPriceLimit, s.largestUnitPrice)) {
    refuse(m_largestUnitPrice, QCoreApplication::translate("CVehicleSettingsDlg", "请填入一个大于0且不超过%1的单价。").arg(BoundText(kLargestUnitPriceLimit)));
    return;
  }
  m_settings = s;
  QDialog::accept();
}

}  // namespace kelvo
