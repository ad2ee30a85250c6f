// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record dialog of a vehicle in other units or another currency, driven
// as a user drives it: fields and labels in the vehicle's units, the
// currency's bounds, and a record modified without an edit stored exactly
// as it was.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "entry/qt/refuel_dlg.h"
#include "log/log_lines.h"
#include "platform/codepage.h"
#include "support/gui_test.h"
#include "support/make_record.h"
#include "support/moments.h"
#include "support/refuel_dlg_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Checks that the refuelling dialog works in a vehicle's own units, currency and largest amount
// while the record it fills stays in kilometres and litres. A test builds a CRefuelDlg, alone or
// with the settings made here, and reads or types into its controls by identifier. The modal tests
// set up the message recorder and the script before DoModal, because the script has to act while
// DoModal runs; the record is read back afterwards, while the dialog object still lives. The
// others call OnInitDialog themselves or look at a dialog that is only constructed.
VehicleSettings Vehicle(LengthUnit d, FuelUnit v, const char* currency = "元", double largestAmount = 500.0) {
  VehicleSettings s;
  s.units = {d, v, ConsumptionUnit::kMpgUs};
  s.currency = Utf8ToCodePage(currency);
  s.largestAmount = largestAmount;
  return s;
}

QLineEdit* Field(CRefuelDlg& d, int id) { return Control<QLineEdit>(&d, id); }
QString Label(CRefuelDlg& d, int id) { return Control<QLabel>(&d, id)->text(); }

}  // namespace

class EntryUnitsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void modifyWithoutAnEditKeepsTheRecord_data();
  void modifyWithoutAnEditKeepsTheRecord();
  void fillUpTypedInMilesAndGallonsIsStoredConvertedAndShownAsTyped();
  void labelsCarryTheVehiclesUnitsAndCurrency();
  void boundsFollowTheUnitsAndTheCurrency_data();
  void boundsFollowTheUnitsAndTheCurrency();
  void arithmeticCapFollowsTheLargestAmount();
};

// Crosses two distance units, three volume units and seven records into 42 rows. The test casts
// the integers back to the enums, so the row names hold only while kilometres and litres are 0 and
// the gallons follow as US, then imperial.
void EntryUnitsTest::modifyWithoutAnEditKeepsTheRecord_data() {
  QTest::addColumn<int>("distance");
  QTest::addColumn<int>("volumeUnit");
  QTest::addColumn<quint32>("odometer");
  QTest::addColumn<double>("volume");
  QTest::addColumn<double>("amount");
  // 40.00 l is 10.57 gal, and 10.57 gal is 40.01 l; 100.00 l shows as 26.42
  // gal, beyond the 26.41 a gallon field accepts; 0.01 l shows as 0.00 gal.
  const struct {
    // 1 km is a sharp case in miles: 0.62 shows as 1, and 1 mile is 1.61 km, so the reading cannot
    // be rebuilt from the field's text. The last row holds the largest quint32.
    quint32 odometer;
    double volume;
    double amount;
  } stored[] = {{0, 40.0, 300.0},      {1, 100.0, 500.0},  {161, 0.01, 0.07},        {999999, 99.99, 123.45},
                {1000000, 37.85, 0.0}, {12345, 45.46, 1.0}, {4294967295u, 150.0, 0.0}};
  for (int d = 0; d < 2; ++d) {
    for (int v = 0; v < 3; ++v) {
      for (const auto& s : stored) {
        QTest::addRow("%s %s odometer %u volume %.2f", d ? "mi" : "km", v == 0 ? "l" : v == 1 ? "usgal" : "impgal",
                      s.odometer, s.volume)
            << d << v << s.odometer << s.volume << s.amount;
      }
    }
  }
}

void EntryUnitsTest::modifyWithoutAnEditKeepsTheRecord() {
  QFETCH(int, distance);
  QFETCH(int, volumeUnit);
  QFETCH(quint32, odometer);
  QFETCH(double, volume);
  QFETCH(double, amount);
  MessageBoxRecorder boxes;
  const RefuelRecord stored = MakeRecord(
      {.date = kJun11_2006, .odometer = odometer, .volume = volume, .fuelType = 1, .amount = amount, .full = 1});
  CRefuelDlg dlg(nullptr, Vehicle(static_cast<LengthUnit>(distance), static_cast<FuelUnit>(volumeUnit)));
  // The record goes in before DoModal, so the dialog opens on it and the script presses OK with no
  // field touched.
  dlg.RecordToFields(stored);
  DialogScript<CRefuelDlg> script([](CRefuelDlg& d) { ClickOk(d); });
  // A reading or a volume out of the stored range is refused in every unit,
  // as it is in kilometres and litres.
  const bool inRange = odometer <= kOdometerMax && volume <= kVolumeMax;
  // A refused OK shows one message and the run ends in IDCANCEL; nothing is read back then.
  QCOMPARE(dlg.DoModal(), inRange ? int(IDOK) : int(IDCANCEL));
  if (!inRange) {
    QCOMPARE(boxes.texts.size(), size_t(1));
    return;
  }
  QVERIFY(boxes.texts.empty());
  RefuelRecord r;
  dlg.FieldsToRecord(r);
  QCOMPARE(r.m_odometer, stored.m_odometer);
  QCOMPARE(r.m_volume, stored.m_volume);
  QCOMPARE(r.m_amount, stored.m_amount);
  // QCOMPARE accepts doubles that are nearly equal, so the written log text is compared as well.
  QCOMPARE(LogLineOf(r), LogLineOf(stored));
}

void EntryUnitsTest::fillUpTypedInMilesAndGallonsIsStoredConvertedAndShownAsTyped() {
  MessageBoxRecorder boxes;
  const VehicleSettings usa = Vehicle(LengthUnit::kMile, FuelUnit::kUsGallon, "$");
  RefuelRecord r;
  {
    CRefuelDlg dlg(nullptr, usa);
    DialogScript<CRefuelDlg> script([](CRefuelDlg& d) {
      Type(Field(d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("12345"));
      Type(Field(d, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("3.45"));
      Type(Field(d, CRefuelDlg::IDC_VOLUME), QStringLiteral("10.57"));
      // 3.45 x 10.57 = 36.4665, shown as 36.47. A failed comparison returns from this lambda only,
      // before OK is clicked.
      QCOMPARE(Field(d, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("36.47"));  // worked out in gallons
      ClickOk(d);
    });
    QCOMPARE(dlg.DoModal(), int(IDOK));
    dlg.FieldsToRecord(r);
  }
  QVERIFY(boxes.texts.empty());
  QCOMPARE(r.m_odometer, 19867u);  // 12345 x 1.609344 = 19867.35 km
  QCOMPARE(r.m_volume, 40.01);     // 10.57 x 3.785411784 = 40.0118 l
  QCOMPARE(r.m_amount, 36.47);

  // The second dialog gets nothing but the stored record, so the typed figures have to come back
  // through the conversion.
  CRefuelDlg again(nullptr, usa);
  again.RecordToFields(r);
  again.OnInitDialog();
  // 19867 / 1.609344 = 12344.78, so the display has to round to the nearest mile; cutting the
  // fraction off would show 12344.
  QCOMPARE(Field(again, CRefuelDlg::IDC_ODOMETER)->text(), QStringLiteral("12345"));
  // 40.01 / 3.785411784 = 10.5695, again right only when rounded.
  QCOMPARE(Field(again, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("10.57"));
  QCOMPARE(Field(again, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("36.47"));
  // The price is per gallon: 36.47 / 10.57 = 3.45, where a price per litre would be 0.91.
  QCOMPARE(Field(again, CRefuelDlg::IDC_UNIT_PRICE)->text(), QStringLiteral("3.45"));
}

// The labels are read straight after construction, with no OnInitDialog, so the constructor has to
// set them.
void EntryUnitsTest::labelsCarryTheVehiclesUnitsAndCurrency() {
  CRefuelDlg metric;
  QCOMPARE(Label(metric, CRefuelDlg::IDC_ODOMETER_UNIT), U("公里"));
  QCOMPARE(Label(metric, CRefuelDlg::IDC_VOLUME_LABEL), U("加油量："));
  QCOMPARE(Label(metric, CRefuelDlg::IDC_VOLUME_UNIT), U("升"));
  // In litres the price label is the bare currency; with gallons it names the volume unit too.
  QCOMPARE(Label(metric, CRefuelDlg::IDC_UNIT_PRICE_UNIT), U("元"));
  QCOMPARE(Label(metric, CRefuelDlg::IDC_AMOUNT_UNIT), U("元"));

  CRefuelDlg usa(nullptr, Vehicle(LengthUnit::kMile, FuelUnit::kUsGallon, "$"));
  QCOMPARE(Label(usa, CRefuelDlg::IDC_ODOMETER_UNIT), U("英里"));
  QCOMPARE(Label(usa, CRefuelDlg::IDC_VOLUME_LABEL), U("加油量（加仑）："));
  QCOMPARE(Label(usa, CRefuelDlg::IDC_VOLUME_UNIT), U("加仑"));
  QCOMPARE(Label(usa, CRefuelDlg::IDC_UNIT_PRICE_UNIT), U("$/加仑"));
  QCOMPARE(Label(usa, CRefuelDlg::IDC_AMOUNT_UNIT), U("$"));
  // The caption still names its field for a screen reader.
  QCOMPARE(Control<QLabel>(&usa, CRefuelDlg::IDC_VOLUME_LABEL)->buddy(), Field(usa, CRefuelDlg::IDC_VOLUME));

  // Kilometres with gallons: the price label follows the volume unit and not the distance unit,
  // and the imperial gallon has the same word as the US one.
  CRefuelDlg yuanPerGallon(nullptr, Vehicle(LengthUnit::kKm, FuelUnit::kImpGallon));
  QCOMPARE(Label(yuanPerGallon, CRefuelDlg::IDC_UNIT_PRICE_UNIT), U("元/加仑"));
  QCOMPARE(Label(yuanPerGallon, CRefuelDlg::IDC_AMOUNT_UNIT), U("元"));
}

void EntryUnitsTest::boundsFollowTheUnitsAndTheCurrency_data() {
  QTest::addColumn<int>("distance");
  QTest::addColumn<int>("volumeUnit");
  QTest::addColumn<double>("largestAmount");
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("refusal");  // empty: accepted
  const int odo = CRefuelDlg::IDC_ODOMETER, vol = CRefuelDlg::IDC_VOLUME, amt = CRefuelDlg::IDC_AMOUNT;
  const QString none;
  // The refusal text carries the bound as the vehicle's own field counts it, so the number in it
  // changes with the units and the largest amount.
  QTest::newRow("yuan: 600 refused") << 0 << 0 << 500.0 << amt << "600" << U("“请填入一个在0和500之间的数字。”");
  QTest::newRow("rupees: 2200 accepted") << 0 << 0 << 10000.0 << amt << "2200" << none;
  QTest::newRow("rupees: 10001 refused") << 0 << 0 << 10000.0 << amt << "10001"
                                         << U("“请填入一个在0和10000之间的数字。”");
  // 26.41 gal is 99.97 l and 26.42 gal is 100.01 l, so the bound is the last hundredth of a gallon
  // below 100 l.
  QTest::newRow("US gallons: 26.41 accepted") << 0 << 1 << 500.0 << vol << "26.41" << none;
  QTest::newRow("US gallons: 26.42 refused") << 0 << 1 << 500.0 << vol << "26.42"
                                             << U("“请填入一个在0和26.41之间的数字。”");
  // 21.99 imperial gallons are 99.97 l and 22 are 100.01 l.
  QTest::newRow("imperial gallons: 22 refused") << 0 << 2 << 500.0 << vol << "22"
                                                << U("“请填入一个在0和21.99之间的数字。”");
  // 621371 miles are 999999.7 km and one mile more is 1000001.3 km. The odometer's refusal asks
  // for a whole number, the other fields' for a number.
  QTest::newRow("miles: 621371 accepted") << 1 << 0 << 500.0 << odo << "621371" << none;
  QTest::newRow("miles: 621372 refused") << 1 << 0 << 500.0 << odo << "621372"
                                         << U("“请填入一个在0和621371之间的整数。”");
}

void EntryUnitsTest::boundsFollowTheUnitsAndTheCurrency() {
  QFETCH(int, distance);
  QFETCH(int, volumeUnit);
  QFETCH(double, largestAmount);
  QFETCH(int, field);
  QFETCH(QString, text);
  QFETCH(QString, refusal);
  MessageBoxRecorder boxes;
  VehicleSettings vehicle = Vehicle(static_cast<LengthUnit>(distance), static_cast<FuelUnit>(volumeUnit),
                                    largestAmount == 500.0 ? "元" : "₹", largestAmount);
  CRefuelDlg dlg(nullptr, vehicle);
  DialogScript<CRefuelDlg> script([&](CRefuelDlg& d) {
    // The row's own text is typed last, so no later typing changes the field under test; in the
    // mile rows it takes the place of the 100.
    Type(Field(d, CRefuelDlg::IDC_ODOMETER), QStringLiteral("100"));
    Type(Field(d, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("0"));
    Type(Field(d, field), text);
    ClickOk(d);
  });
  const int result = dlg.DoModal();
  if (refusal.isEmpty()) {
    QCOMPARE(result, int(IDOK));
    QVERIFY(boxes.texts.empty());
  } else {
    QCOMPARE(result, int(IDCANCEL));
    // The whole list is compared, so a second message box fails the row as well.
    QCOMPARE(boxes.texts, std::vector<std::string>{refusal.toStdString()});
  }
}

// Runs the field arithmetic without a modal loop: price and volume give the amount, and an amount
// typed afterwards gives the volume.
void EntryUnitsTest::arithmeticCapFollowsTheLargestAmount() {
  // 21 l at 104 rupees: 2184, which the 500 of 元 would have cut to 0.
  CRefuelDlg rupees(nullptr, Vehicle(LengthUnit::kKm, FuelUnit::kLitre, "₹", 10000.0));
  rupees.OnInitDialog();
  Type(Field(rupees, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("104"));
  Type(Field(rupees, CRefuelDlg::IDC_VOLUME), QStringLiteral("21"));
  QCOMPARE(Field(rupees, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("2184.00"));
  Type(Field(rupees, CRefuelDlg::IDC_AMOUNT), QStringLiteral("2200"));
  // 2200 / 104 = 21.153, shown as 21.15: the volume is worked out anew from the typed amount.
  QCOMPARE(Field(rupees, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("21.15"));

  CRefuelDlg yuan;
  yuan.OnInitDialog();
  Type(Field(yuan, CRefuelDlg::IDC_UNIT_PRICE), QStringLiteral("104"));
  Type(Field(yuan, CRefuelDlg::IDC_VOLUME), QStringLiteral("21"));
  // 104 x 21 is shown in full here too, although it is above 500; the cap shows in the other
  // direction, when a volume is worked out from a typed amount.
  QCOMPARE(Field(yuan, CRefuelDlg::IDC_AMOUNT)->text(), QStringLiteral("2184.00"));
  Type(Field(yuan, CRefuelDlg::IDC_AMOUNT), QStringLiteral("2200"));
  QCOMPARE(Field(yuan, CRefuelDlg::IDC_VOLUME)->text(), QStringLiteral("0.00"));  // 2200 is beyond the cap
}

KELVO_GUI_TEST(EntryUnitsTest)
#include "entry_units_test.moc"
