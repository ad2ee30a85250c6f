// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts the import knows, each from a fixture shaped on the files that
// program writes: the layout recognised, the units and orders decided, the
// records taken and the rows refused with their reasons.
#include <gtest/gtest.h>

#include "csv/import_layout.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

// Checks what the CSV import makes of a file, from the layout and choices it guesses down to the
// finished records. A table pairs fixture files with their expected choices, accepted rows and
// refused rows, and one loop reads each file, builds rows from the guess and walks the lines
// against both lists. The remaining tests mostly feed short texts, then change single choices and
// build the rows again from the same source. The preview test goes one step further and counts
// what would be added.
struct Taken {
  int line;
  Time32 date;
  // Kilometres after conversion, even where the fixture's own unit is miles.
  std::uint32_t odometer;
  double volume;
  double amount;
  // 1 for a full tank, 0 for a partial one.
  int full;
  const char* station;
  // UTF-8 here and converted to the code page before the comparison. The phrase 此前漏记一次加油 in it
  // also tells the loop to expect the line's missed flag.
  const char* notes;
};
struct Refused {
  int line;
  const char* reason;  // UTF-8
};
struct LayoutCase {
  const char* file;
  const char* layout;  // UTF-8
  // The unit the import must find in the file, not the unit of the expected rows, which are in
  // kilometres and litres throughout.
  DistanceUnit distance;
  VolumeUnit volume;
  DateOrder order;
  // Checked apart from the order itself, because the same order can be reached in two ways: the
  // metric Fuelly file gets day-first from the locale, the UK spreadsheet gets it from the file.
  ChoiceSource orderSource;
  // In file order, as is refused. Together the two lists must account for every line the import
  // reports, so a new fixture row belongs in exactly one of them.
  std::vector<Taken> taken;
  std::vector<Refused> refused;
};

class CsvImportLayouts : public ::testing::Test {
 protected:
  // A member, so the zone is set before a test body runs and held until it ends. Expected and
  // imported local times are thereby worked out under the same zone.
  ScopedTimeZone m_tz{"Asia/Shanghai"};
};

TEST_F(CsvImportLayouts, EachLayoutFromItsFixture) {
  // Built inside the test body, after the fixture has set its time zone, since At makes local
  // moments. A table at namespace scope would be filled before that.
  const std::vector<LayoutCase> cases = {
      {"spritmonitor_german.csv",
       "Spritmonitor",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,
       ChoiceSource::kLocale,
       {{2, At(2023, 5, 28), 19183, 45.93, 85.95, 1, "Orlen", ""},  // type 3: the first fill-up, full
        {3, At(2023, 6, 29), 19636, 28.73, 52.83, 0, "Aral", "halb voll"},
        {4, At(2023, 9, 9), 20237, 38.49, 85.41, 1, "Orlen", ""}},
       {{5, "不是有效的加油记录（类型0）"}}},
      {"fuelly_us.csv",
       "Fuelly",
       DistanceUnit::kMiles,
       VolumeUnit::kUsGallons,
       DateOrder::kMonthDay,
       ChoiceSource::kFile,
       // Miles to km, US gallons to litres; the amount from the price per gallon.
       {{2, At(2022, 1, 15), 187060, 32.33, 29.54, 1, "Shell", "first"},
        {3, At(2022, 1, 29, 17, 30), 187370, 32.55, 30.09, 0, "Costco", ""},  // partial
        {4, At(2022, 2, 14, 8, 5), 188132, 34.83, 32.37, 1, "Shell", "back from trip, tank was low\r\n此前漏记一次加油"}},
       {}},
      {"fuelly_metric.csv",
       "Fuelly",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,  // no date decides: the locale's
       ChoiceSource::kLocale,
       {{2, At(2021, 6, 6), 186886, 57.43, 72.88, 1, "", ""},
        {3, At(2021, 12, 6), 187205, 50.44, 66.53, 1, "", ""},
        {4, At(2021, 3, 7), 187530, 52.30, 67.94, 1, "", ""}},
       {}},
      {"drivvo_refuelling.csv",
       "Drivvo",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,
       ChoiceSource::kLocale,
       // The second fuel's columns are not read; nor are the other sections.
       {{3, At(2023, 6, 18, 17, 42, 8), 40137, 49.07, 356.24, 1, "Sinopec", ""},
        {4, At(2023, 6, 27, 14, 16, 37), 40533, 28.5, 203.21, 0, "Sinopec", "top-up, \"quick\""}},
       {}},
      {"drivvo_portuguese.csv",
       "Drivvo",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,
       ChoiceSource::kLocale,
       {{3, At(2023, 9, 15, 9, 5), 1234, 45.53, 271.75, 1, "Posto Exemplo", ""},
        {4, At(2023, 9, 22, 18, 40), 1690, 20.42, 120.46, 0, "Posto Exemplo", "meio tanque"}},
       {}},
      {"lubelogger_fuel.csv",
       "LubeLogger",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kMonthDay,
       ChoiceSource::kFile,
       {{2, At(2020, 5, 30), 45210, 41.2, 289.87, 1, "Shell", ""},
        {3, At(2020, 6, 14), 45730, 38.8, 275.45, 1, "Costco", "Highway trip"},
        {4, At(2020, 6, 20), 45900, 14.2, 101.10, 0, "", ""},
        {5, At(2020, 7, 9), 46525, 40.9, 292.60, 1, "Shell", "Rain, heavy traffic\r\n此前漏记一次加油"}},
       {}},
      {"fuelio_two_tanks_kg.csv",
       "Fuelio",
       DistanceUnit::kKilometres,
       VolumeUnit::kKilograms,
       DateOrder::kDayMonth,
       ChoiceSource::kLocale,
       // Tank 2 holds petrol in litres; tank 1's natural gas in kg cannot become litres.
       {{7, At(2023, 4, 9, 17, 40), 88390, 31.05, 58.06, 1, "Milano", ""},
        {8, At(2023, 4, 16, 8, 0), 88700, 10.0, 19.0, 0, "", "此前漏记一次加油"}},
       {{6, "油量单位为千克（kg），无法换算为升"}}},
      {"spreadsheet_uk.csv",
       "电子表格",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,
       ChoiceSource::kFile,
       // Title rows above the header; "47,671" in thousands; pounds dropped.
       {{4, At(2022, 12, 20), 47671, 42.5, 61.39, 1, "", ""},
        {5, At(2023, 1, 3), 48102, 40.1, 58.20, 1, "", ""},
        {6, At(2023, 1, 11), 48433, 18.0, 26.10, 0, "", ""}},
       {}},
      {"spreadsheet_german_eur.csv",
       "电子表格",
       DistanceUnit::kKilometres,
       VolumeUnit::kLitres,
       DateOrder::kDayMonth,
       ChoiceSource::kLocale,
       // Decimal commas in the volume, points after "EUR" in the total.
       {{2, At(2023, 3, 24, 18, 5), 61200, 40.12, 70.21, 1, "Aral", ""},
        {3, At(2023, 4, 7, 7, 30), 61810, 38.90, 66.52, 1, "Shell", ""}},
       {{4, "金额超出范围（0至500）"}}},
  };
  // A failed ASSERT leaves the whole test, not just this round, so later fixtures then go
  // unchecked. A failed EXPECT lets the loop go on.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.file);
    // The locale is the same for all the cases, day first with a decimal point, so a file that
    // says otherwise must win over it: Fuelly's US export still comes out month first, and the
    // German spreadsheet's decimal commas are still read.
    const ImportSource source =
        ReadImportSourceFile(test::TestDataDir() + "/csv/" + c.file, ImportLocale{DateOrder::kDayMonth, DecimalMark::kPoint});
    ASSERT_EQ(CodePageToUtf8(source.error), "");
    // The std::string makes this compare the text. Two const char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(source.layout->name), c.layout);
    EXPECT_EQ(MissingColumnsText(source.guess), "");
    EXPECT_EQ(source.guess.distanceUnit.value, c.distance);
    EXPECT_EQ(source.guess.volumeUnit.value, c.volume);
    EXPECT_EQ(source.guess.dateOrder.value, c.order);
    EXPECT_EQ(source.guess.dateOrder.source, c.orderSource);
    const ImportFile file = MakeImportRows(source, source.guess);
    // Refused rows have an entry in lines too, so the total is the sum of both lists. Without this
    // check, rows missing at the end of the file would pass unnoticed, as the loop only visits
    // lines that exist.
    ASSERT_EQ(file.lines.size(), c.taken.size() + c.refused.size());
    size_t taken = 0, refused = 0;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      const ImportLine& line = file.lines[i];
      // An empty reason marks an accepted row.
      if (line.reason.empty()) {
        // The size check above covers only the sum, so a row accepted by mistake could still run
        // past the end of taken. This stops before the index is used.
        ASSERT_LT(taken, c.taken.size()) << "line " << line.line;
        const Taken& t = c.taken[taken++];
        // Lines and records run in parallel: index i names the same row in both, refused rows
        // included.
        EXPECT_EQ(line.line, t.line);
        EXPECT_EQ(file.records[i], MakeRecord({.date = t.date,
                                               .odometer = t.odometer,
                                               .volume = t.volume,
                                               .fuelType = 1,
                                               .amount = t.amount,
                                               .full = t.full,
                                               .station = Utf8ToCodePage(t.station),
                                               .notes = Utf8ToCodePage(t.notes)}))
            << "line " << line.line << ": " << FormatLocalDateTime(file.records[i].m_date) << " "
            << file.records[i].m_odometer << " " << file.records[i].m_volume << " "
            << file.records[i].m_amount << " " << file.records[i].m_full << " "
            << CodePageToUtf8(file.records[i].m_notes);
        EXPECT_EQ(line.missed, std::string(t.notes).find("此前漏记一次加油") != std::string::npos);
      } else {
        ASSERT_LT(refused, c.refused.size()) << "line " << line.line << ": " << CodePageToUtf8(line.reason);
        const Refused& r = c.refused[refused++];
        EXPECT_EQ(line.line, r.line);
        EXPECT_EQ(CodePageToUtf8(line.reason), r.reason);
      }
    }
  }
}

// A column named only "price" beside a volume and no amount: the values say
// whether it holds totals or unit prices; the user may say otherwise.
TEST_F(CsvImportLayouts, AnAmbiguousPriceIsDecidedByItsValues) {
  const ImportSource totals = ReadImportSourceFile(test::TestDataDir() + "/csv/spreadsheet_price_total.csv", {});
  // A column index, checked before the casts below: a negative value turned into size_t would
  // index far past the end of meanings.
  ASSERT_GE(totals.priceColumn, 0);
  EXPECT_EQ(totals.guess.priceReading.value, PriceReading::kTotal);
  EXPECT_EQ(totals.guess.priceReading.source, ChoiceSource::kFile);
  EXPECT_EQ(totals.guess.meanings[static_cast<size_t>(totals.priceColumn)], ColumnMeaning::kAmount);
  ImportFile file = MakeImportRows(totals, totals.guess);
  ASSERT_EQ(file.lines.size(), 5u);
  for (const ImportLine& line : file.lines) EXPECT_EQ(line.reason, "");
  EXPECT_EQ(file.records[0].m_amount, 321.64);

  // A copy, so the guess in totals stays as it was read.
  ImportChoices choices = totals.guess;
  // Changes the column's meaning along with the reading. Row building then takes 321.64 as a price
  // per litre, which is over the limit of 100, and refuses the first row that was accepted as a
  // total.
  SetPriceReading(totals, choices, PriceReading::kUnitPrice);
  EXPECT_EQ(choices.meanings[static_cast<size_t>(totals.priceColumn)], ColumnMeaning::kUnitPrice);
  file = MakeImportRows(totals, choices);
  EXPECT_EQ(CodePageToUtf8(file.lines[0].reason), "单价超出范围（0至100）");

  struct Case {
    const char* name;
    std::string csv;
    PriceReading reading;
    ChoiceSource source;
  };
  // In the first case the litres go from 42.1 to 20.5 while the price stays between 7.58 and 7.70,
  // as a total would not. In the second the amount column settles it, although both columns hold
  // the same numbers. The third gives the same reading, but marked as a default, not as found in
  // the file.
  const std::vector<Case> cases = {
      {"unit prices that hardly change", "date,odometer,litres,price\n2023-01-04,100,42.1,7.64\n2023-01-18,600,20.5,7.70\n"
                                         "2023-02-02,1100,35.2,7.58\n",
       PriceReading::kUnitPrice, ChoiceSource::kFile},
      {"an amount column beside it", "日期,里程,油量,价格,金额\n2023-01-04,100,42.1,321.64,321.64\n2023-01-18,600,20.5,156.6,156.6\n",
       PriceReading::kUnitPrice, ChoiceSource::kFile},
      {"one row decides nothing", "Datum;Kilometerstand;Liter;Preis\n04.01.2023;100;42,1;321,64\n",
       PriceReading::kUnitPrice, ChoiceSource::kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportSource source = ReadImportSource(c.csv, {});
    ASSERT_GE(source.priceColumn, 0);
    EXPECT_EQ(source.guess.priceReading.value, c.reading);
    EXPECT_EQ(source.guess.priceReading.source, c.source);
  }
}

// Column names in the languages the import knows; the file's own decimal
// mark and date order.
TEST_F(CsvImportLayouts, SpreadsheetsInSevenLanguages) {
  // One fill-up written seven ways, so a single expected record serves them all. Thousands appear
  // as "1 200" and "1.200", amounts carry € or R$, and one year has two digits. In 05/03/2023 both
  // numbers could be a month, so the day-first locale passed below matters.
  const std::vector<std::string> files = {
      "日期,里程表读数,加油量,金额,加满\n2023-03-05,1200,40.5,300.2,是\n",
      "Date,Odometer,Volume,Amount,Full\n2023-03-05,1200,40.5,300.2,yes\n",
      "Datum;Kilometerstand;Liter;Betrag;Vollgetankt\n05.03.2023;1200;40,5;300,2;ja\n",
      "Date;Kilométrage;Litres;Montant;Plein\n05/03/2023;1 200;40,5;300,2 €;oui\n",
      "Data;Chilometraggio;Litri;Importo;Pieno\n05/03/2023;1.200;40,5;300,20;sì\n",
      "Data;Quilometragem;Litros;Valor;Cheio\n05/03/2023;1200;40,5;R$ 300,20;sim\n",
      "Fecha;Kilometraje;Litros;Importe;Lleno\n5/3/23;1200;40,5;300,20;sí\n",
  };
  for (const std::string& csv : files) {
    SCOPED_TRACE(csv);
    const ImportFile file = ReadImportBytes(csv, ImportLocale{DateOrder::kDayMonth, DecimalMark::kPoint});
    ASSERT_EQ(CodePageToUtf8(file.error), "");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(CodePageToUtf8(file.lines[0].reason), "");
    EXPECT_EQ(file.records[0], MakeRecord({.date = At(2023, 3, 5),
                                           .odometer = 1200,
                                           .volume = 40.5,
                                           .fuelType = 1,
                                           .amount = 300.2,
                                           .full = 1}));
  }
}

// Spreadsheet programs save "Unicode text" as UTF-16 with a byte-order mark
// and tabs.
TEST_F(CsvImportLayouts, Utf16WithByteOrderMark) {
  // The text has no column for a full tank, and the record expected below is full all the same.
  const std::u16string text = u"日期\t里程\t油量\t金额\t加油站\r\n2024-01-05\t23150\t42.15\t321.18\t中石化\r\n";
  for (const bool bigEndian : {false, true}) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Each 16-bit unit is split by hand, so the bytes don't depend on the machine's own order. 日
    // is U+65E5: 65 E5 in big-endian, E5 65 in little-endian, matching the mark written first.
    for (const char16_t c : text) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      bytes += bigEndian ? hi : lo;
      bytes += bigEndian ? lo : hi;
    }
    const ImportFile file = ReadImportBytes(bytes);
    ASSERT_EQ(CodePageToUtf8(file.error), "");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.records[0], MakeRecord({.date = At(2024, 1, 5),
                                           .odometer = 23150,
                                           .volume = 42.15,
                                           .fuelType = 1,
                                           .amount = 321.18,
                                           .full = 1,
                                           .station = Utf8ToCodePage("中石化")}));
  }
}

// Changes made in the preview: a meaning taken from the column that had it,
// and a date order set by the user.
TEST_F(CsvImportLayouts, ChoicesChangedAfterTheGuess) {
  // All day and month numbers are 12 or less, so the dates fit either order and the locale has to
  // decide. The trip column is there to be taken for the odometer later.
  const std::string csv = "date,odometer,litres,cost,trip\n03/04/2023,1000,40,300,500\n05/04/2023,1500,30,220,500\n";
  const ImportSource source = ReadImportSource(csv, ImportLocale{DateOrder::kDayMonth, DecimalMark::kPoint});
  // What the preview shows of a column: its header and two values.
  ASSERT_EQ(source.columns.size(), 5u);
  EXPECT_EQ(source.columns[1].header, "odometer");
  EXPECT_EQ(source.columns[1].samples[0], "1000");
  EXPECT_EQ(source.columns[1].samples[1], "1500");
  // Spaces around a header are trimmed.
  EXPECT_EQ(ReadImportSource(" date , odometer ,litres\n2023-01-01,1,1\n", {}).columns[1].header, "odometer");
  ImportChoices choices = source.guess;
  EXPECT_EQ(choices.dateOrder.source, ChoiceSource::kLocale);
  EXPECT_EQ(MakeImportRows(source, choices).records[0].m_date, At(2023, 4, 3));
  // The source is not read again: the same rows are built under the new choice, and 03/04/2023
  // moves from 3 April to 4 March.
  choices.dateOrder = {DateOrder::kMonthDay, ChoiceSource::kUser};
  EXPECT_EQ(MakeImportRows(source, choices).records[0].m_date, At(2023, 3, 4));

  // A meaning belongs to one column at a time, so giving the odometer to column 4 leaves column 1
  // ignored.
  SetColumnMeaning(source, choices, 4, ColumnMeaning::kOdometer);  // trip taken for the odometer
  EXPECT_EQ(choices.meanings[1], ColumnMeaning::kIgnored);
  EXPECT_EQ(MakeImportRows(source, choices).records[1].m_odometer, 500u);
  // With both candidates ignored no column supplies the odometer, and the message names just that
  // one.
  SetColumnMeaning(source, choices, 1, ColumnMeaning::kIgnored);
  SetColumnMeaning(source, choices, 4, ColumnMeaning::kIgnored);
  EXPECT_EQ(CodePageToUtf8(MissingColumnsText(choices)), "找不到里程表读数（odometer）一栏。");

  // Starts again from the guess, which drops the month-first order and the ignored columns set
  // above.
  choices = source.guess;
  choices.distanceUnit = {DistanceUnit::kMiles, ChoiceSource::kUser};
  choices.volumeUnit = {VolumeUnit::kImperialGallons, ChoiceSource::kUser};
  const ImportFile file = MakeImportRows(source, choices);
  // 1000 miles are 1609.344 km, stored as 1609. The record is filled in even though its line is
  // refused for the volume.
  EXPECT_EQ(file.records[0].m_odometer, 1609u);
  EXPECT_EQ(CodePageToUtf8(file.lines[0].reason), "加油量超出范围（0至100）");  // 40 gallons: 181.84 l
}

// A time of day in a column of its own; a fill-up section after others.
TEST_F(CsvImportLayouts, TimeColumnAndSections) {
  const ImportFile file = ReadImportBytes(
      "Fuel log\n##Service\nDate,Odometer,Cost\n2023-01-01,900,80\n"
      "##Refuelling\nDate,Time,Odometer,Volume,Total cost\n2023-01-02,7:45 pm,1000,40,300\n"
      "2023-01-09,,1400,30,220\n2023-01-10,noon,1500,30,220\n");
  ASSERT_EQ(CodePageToUtf8(file.error), "");
  ASSERT_EQ(file.lines.size(), 3u);
  EXPECT_EQ(file.lines[0].line, 7);
  EXPECT_EQ(file.records[0].m_date, At(2023, 1, 2, 19, 45));
  EXPECT_EQ(file.records[1].m_date, At(2023, 1, 9));
  EXPECT_EQ(CodePageToUtf8(file.lines[2].reason), "时间无法识别：noon");
}

TEST_F(CsvImportLayouts, PreviewCountsFillUpsAfterAMissedOne) {
  const ImportFile file = ReadImportFile(test::TestDataDir() + "/csv/lubelogger_fuel.csv");
  const ImportPreview preview = MakeImportPreview({}, file);
  EXPECT_EQ(preview.toAdd.size(), 4u);
  EXPECT_EQ(preview.missedFillUps, 1);
  EXPECT_EQ(preview.toAddLines, (std::vector<int>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace kelvo
