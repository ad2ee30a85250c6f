// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the import works out where no layout's names say it: the encoding of
// an 8-bit file, names read with their units, meanings read from values.
#include <gtest/gtest.h>

#include "csv/import_layout.h"
#include "csv/import_pipeline.h"
#include "platform/codepage.h"
#include "support/guards.h"
#include "support/local_moment.h"
#include "support/make_record.h"
#include "support/test_paths.h"

namespace kelvo {
namespace {

using namespace test;

// Texts of the core are in the code page; converted, they can be compared with this file's UTF-8
// literals and read in a failure message.
std::string Utf8(const std::string& cp) { return CodePageToUtf8(cp); }

// Fixes the time zone for each test, because the expected dates are moments built from local times
// by At.
class CsvImportGuess : public ::testing::Test {
 protected:
  ScopedTimeZone m_tz{"Asia/Shanghai"};
};

// A file that is not UTF-8 is read as GB18030, UTF-8 and Windows-1252: known
// header names decide, then the fewer unlikely characters, then GB18030.
TEST_F(CsvImportGuess, EightBitEncodingsByEvidence) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    // An empty string means the station is not checked: in that case the header uses a name that
    // is not recognised, so no station is read.
    const char* station;  // UTF-8: the first row's station as read
  };
  // In the German case \x80 is the euro sign of Windows-1252, and \xE4, \xDF and \xFC are ä, ß and
  // ü. The literals are split after \xDF and \xFC because the "e" and "d" that follow are hex
  // digits and would be taken into the escape.
  const std::vector<Case> cases = {
      {"German header with umlauts and a euro sign",
       "Datum;Z\xE4hlerstand;Kilometerstand;Menge;Betrag (\x80);Tankstelle\n"
       "05.03.2023;1;1200;40,5;60,20;Stra\xDF" "e S\xFC" "d\n",
       TextEncoding::kWindows1252, "Straße Süd"},
      {"the header decides nothing: fewer unlikely letters",
       "date,odometer,volume,station\n2024-01-05,100,10,Caf\xE9 M\xFCller\n", TextEncoding::kWindows1252,
       "Café Müller"},
      {"a Chinese file", Utf8ToCodePage("日期,里程,油量,加油站\n2024-01-05,100,10,中石化\n"),
       TextEncoding::kGb18030, "中石化"},
      {"Chinese names no list holds", Utf8ToCodePage("日期,里程,油量,站点\n2024-01-05,100,10,中石化\n"),
       TextEncoding::kGb18030, ""},
      {"UTF-8", "date,odometer,volume,station\n2024-01-05,100,10,Café\n", TextEncoding::kUtf8, "Café"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportSource source = ReadImportSource(c.bytes, {});
    // Stops the test on an error, since the checks below need a source that was read.
    ASSERT_EQ(Utf8(source.error), "");
    EXPECT_EQ(source.encoding.value, c.encoding);
    // The choice must be marked as made from the file and not by the user; the cases further down
    // check the opposite.
    EXPECT_EQ(source.encoding.source, ChoiceSource::kFile);
    if (*c.station == '\0') continue;
    const ImportFile file = MakeImportRows(source, source.guess);
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(Utf8(file.lines[0].reason), "");
    EXPECT_EQ(Utf8(file.records[0].m_station), c.station);
  }

  // The user's choice reads the bytes so, whatever they show.
  const std::string latin = "date,odometer,volume,station\n2024-01-05,100,10,\xA4uro\n";
  // The byte 0xA4 is the euro sign in ISO-8859-15. In GB18030 it is the first half of a two-byte
  // character and swallows the "u" after it, so the same bytes cannot come out as "€uro" there.
  const ImportSource iso = ReadImportSource(latin, {}, nullptr, TextEncoding::kIso885915);
  EXPECT_EQ(iso.encoding.value, TextEncoding::kIso885915);
  EXPECT_EQ(iso.encoding.source, ChoiceSource::kUser);
  EXPECT_EQ(Utf8(MakeImportRows(iso, iso.guess).records[0].m_station), "€uro");
  const ImportSource gb = ReadImportSource(latin, {}, nullptr, TextEncoding::kGb18030);
  EXPECT_EQ(gb.encoding.value, TextEncoding::kGb18030);
  // The wrong choice is still followed: the text comes out different, but it is read.
  EXPECT_NE(Utf8(MakeImportRows(gb, gb.guess).records[0].m_station), "€uro");
}

// Header names as people write them: units in brackets or after a comma,
// slash or "in", a unit that says what an unknown name holds, the words of
// real files.
TEST_F(CsvImportGuess, HeaderSpellings) {
  using M = ColumnMeaning;
  // The defaults describe the common case, a name that is recognised by itself, so a row of the
  // table states just what differs from that.
  struct Case {
    const char* header;  // UTF-8
    M meaning;
    // Set when the name says "price" without telling whether it is per litre or the total; the
    // column's values have to settle that later.
    bool onlyPrice = false;
    // Set when the name itself is unknown and its unit gave the meaning: "Zapfsäule [L]" is a
    // volume because of the L, while "Getankt, gal" is known by its name and has this false.
    bool byUnit = false;
    // Left empty, the unit is not checked for that header; likewise for the volume below.
    std::optional<DistanceUnit> distance = std::nullopt;
    std::optional<VolumeUnit> volume = std::nullopt;
  };
  // The pairs lie close together on purpose. "Kosten/EUR" is an amount in euros but "Price/L" a
  // price per litre, though both use a slash, and "km/l" must not pass for a distance or a volume,
  // as it is a consumption.
  const std::vector<Case> cases = {
      {"Odometer [mi]", M::kOdometer, false, false, DistanceUnit::kMiles},
      {"Odo (km)", M::kOdometer, false, false, DistanceUnit::kKilometres},
      {"Volume, gal", M::kVolume, false, false, std::nullopt, VolumeUnit::kUsGallons},
      {"Menge in l", M::kVolume, false, false, std::nullopt, VolumeUnit::kLitres},
      {"Kosten in €", M::kAmount},
      {"Kosten/EUR", M::kAmount},
      {"Betrag (€)", M::kAmount},
      {"Preis in €", M::kUnitPrice, true},  // which price: the values say
      {"Preis (€/l)", M::kUnitPrice},
      {"Price / gal", M::kUnitPrice},
      {"Price/L", M::kUnitPrice},
      {"单价(元/升)", M::kUnitPrice},
      {"元/L", M::kUnitPrice, false, true},
      {"Zapfung [€/l]", M::kUnitPrice, false, true},
      {"元", M::kAmount, false, true},
      {"Bezahlt (EUR)", M::kAmount, false, true},
      {"Zapfsäule [L]", M::kVolume, false, true, std::nullopt, VolumeUnit::kLitres},
      {"Getankt, gal", M::kVolume, false, false, std::nullopt, VolumeUnit::kUsGallons},
      {"Stand (km)", M::kOdometer, false, true, DistanceUnit::kKilometres},
      {"Strecke [km]", M::kTrip, false, false, DistanceUnit::kKilometres},
      {"时间", M::kTime},
      {"加油时间", M::kTime},
      {"加油量", M::kVolume},
      {"加油升数", M::kVolume},
      {"总金额", M::kAmount},
      {"实付金额", M::kAmount},
      {"加油金额（元）", M::kAmount},
      {"当前里程", M::kOdometer},
      {"表显里程(km)", M::kOdometer},
      {"Gesamtbetrag", M::kAmount},
      {"Montant total", M::kAmount},
      {"Importe total", M::kAmount},
      {"Preço do litro", M::kUnitPrice},
      {"Full?", M::kFull},
      {"Notizen", M::kNotes},
      {"Remarks", M::kNotes},
      {"Vehicle", M::kVehicle},
      {"miles / gallon", M::kIgnored},  // a consumption
      {"km/l", M::kIgnored},
      {"PPL", M::kIgnored},  // pence per litre in a UK sheet: out of any range, left to the user
      {"Weather", M::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // Read with the spreadsheet layout, one header at a time and without values, so the result
    // comes from the spelling alone.
    const HeaderName name = ReadHeaderName(SpreadsheetLayout(), c.header);
    EXPECT_EQ(name.meaning, c.meaning);
    EXPECT_EQ(name.onlyPrice, c.onlyPrice);
    EXPECT_EQ(name.byUnit, c.byUnit);
    if (c.distance) {
      EXPECT_EQ(DistanceUnitNamed(name.unit), c.distance);
    }
    if (c.volume) {
      EXPECT_EQ(VolumeUnitNamed(name.unit), c.volume);
    }
  }

  // Read whole: a unit names the file's units, and a file whose names are
  // all read so has its header found.
  const ImportFile file =
      ReadImportBytes("Date,Odometer [mi],\"Volume, gal\",Cost in $\n2024-01-05,1000,10,35.20\n");
  // Both assertions guard the lines below, which index records[0].
  ASSERT_EQ(Utf8(file.error), "");
  ASSERT_EQ(file.lines.size(), 1u);
  // 1000 miles are 1609.344 km, stored as 1609, and 10 US gallons are 37.854 litres, stored as
  // 37.85. The cost has no unit to convert and stays 35.20.
  EXPECT_EQ(file.records[0].m_odometer, 1609u);
  EXPECT_EQ(file.records[0].m_volume, 37.85);
  EXPECT_EQ(file.records[0].m_amount, 35.2);
}

// The fields of a record that the sample files are checked for, after conversion to what the log
// stores; full is 1 or 0.
struct Stored {
  Time32 date;
  std::uint32_t odometer;
  double volume;
  double amount;
  int full;
};

// Compares the rows read with the wanted ones in order, and expects no row to carry a reason for
// being refused. A failed ASSERT leaves this helper but not the calling test, which goes on with
// its next file.
void ExpectStored(const ImportFile& file, const std::vector<Stored>& want) {
  ASSERT_EQ(Utf8(file.error), "");
  // The sizes must agree before the loop indexes both lists with the same i.
  ASSERT_EQ(file.lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Utf8(file.lines[i].reason), "");
    EXPECT_EQ(file.records[i].m_date, want[i].date);
    EXPECT_EQ(file.records[i].m_odometer, want[i].odometer);
    EXPECT_DOUBLE_EQ(file.records[i].m_volume, want[i].volume);
    EXPECT_DOUBLE_EQ(file.records[i].m_amount, want[i].amount);
    EXPECT_EQ(file.records[i].m_full, want[i].full);
  }
}

std::vector<ColumnMeaning> Meanings(const ImportSource& source) { return source.guess.meanings; }
// A column counts as guessed when it carries a reason for the guess; one read from its name has
// none. The result runs parallel to Meanings.
std::vector<bool> Guessed(const ImportSource& source) {
  std::vector<bool> out;
  for (const ImportColumn& c : source.columns) out.push_back(!c.guessReason.empty());
  return out;
}

// The files the names alone could not read, each rebuilt in its own shape.
TEST_F(CsvImportGuess, FilesTheNamesAloneMissed) {
  using M = ColumnMeaning;
  const std::string dir = test::TestDataDir() + "/csv/";
  {
    SCOPED_TRACE("a Chinese app: 时间 holds the date, the total under a name no list has");
    const ImportSource source = ReadImportSourceFile(dir + "chinese_app_export.csv", {});
    // HeaderSpellings reads 时间 as a time of day by its name alone. Here the values hold dates as
    // well, which turns the column into kDateTime and marks it as guessed.
    EXPECT_EQ(Meanings(source), (std::vector<M>{M::kVehicle, M::kDateTime, M::kOdometer, M::kVolume,
                                                M::kUnitPrice, M::kAmount, M::kGrade, M::kNotes}));
    // The second true is the total: its name is unknown, but its values are volume times unit
    // price.
    EXPECT_EQ(Guessed(source), (std::vector<bool>{false, true, false, false, false, true, false, false}));
    // No column tells whether the tank was filled, and the rows are then stored as full.
    ExpectStored(MakeImportRows(source, source.guess), {{At(2024, 1, 5, 8, 12), 23150, 42.15, 321.18, 1},
                                                        {At(2024, 1, 19, 18, 40), 23588, 38.70, 294.89, 1},
                                                        {At(2024, 2, 2, 7, 55), 24021, 40.02, 308.55, 1},
                                                        {At(2024, 2, 16, 12, 3), 24470, 41.33, 318.65, 1},
                                                        {At(2024, 3, 1, 9, 30), 24890, 39.80, 310.44, 1}});
  }
  {
    SCOPED_TRACE("a UK spreadsheet: Y/N under a name no list has; the total by the product");
    const ImportSource source = ReadImportSourceFile(dir + "uk_spreadsheet_yn.csv", {});
    // The fourth column is taken for the amount because it matches volume times the price in the
    // fifth; the Y/N column becomes the full flag, and the last one stays unused.
    EXPECT_EQ(Meanings(source), (std::vector<M>{M::kDate, M::kOdometer, M::kVolume, M::kAmount, M::kUnitPrice,
                                                M::kFull, M::kIgnored}));
    EXPECT_EQ(Guessed(source), (std::vector<bool>{false, false, false, true, false, true, false}));
    // The flag's N shows up as full 0, in the fill-ups of 20.00 and 15.00 litres.
    ExpectStored(MakeImportRows(source, source.guess), {{At(2023, 1, 12), 45210, 41.20, 62.62, 1},
                                                        {At(2023, 1, 26), 45602, 20.00, 30.80, 0},
                                                        {At(2023, 2, 2), 45851, 30.10, 46.06, 1},
                                                        {At(2023, 2, 17), 46303, 15.00, 22.80, 0},
                                                        {At(2023, 3, 1), 46488, 38.40, 58.75, 1}});
  }
  {
    SCOPED_TRACE("Windows-1252, the date over five columns");
    const ImportSource source = ReadImportSourceFile(dir + "german_windows1252_split_date.csv", {});
    EXPECT_EQ(source.encoding.value, TextEncoding::kWindows1252);
    // A header with an ß read correctly shows that the encoding was applied to the names and not
    // just detected.
    EXPECT_EQ(Utf8(source.columns[9].header), "Straße");
    // No required column may be reported missing, even though no single column holds the whole
    // date.
    EXPECT_EQ(Utf8(MissingColumnsText(source.guess)), "");
    // The time of day has to survive the joining of the date's parts, so the expected moments
    // include hours and minutes.
    ExpectStored(MakeImportRows(source, source.guess), {{At(2023, 1, 3, 17, 45), 61210, 41.20, 74.12, 1},
                                                        {At(2023, 1, 17, 8, 5), 61702, 38.55, 67.81, 1},
                                                        {At(2023, 1, 31, 19, 30), 62188, 40.10, 71.34, 1},
                                                        {At(2023, 2, 14, 7, 15), 62655, 37.90, 68.94, 1}});
  }
  {
    SCOPED_TRACE("no header row: date, volume, amount, odometer by their values alone");
    const ImportSource source = ReadImportSourceFile(dir + "no_header.csv", {});
    // 0 stands for no header row; the first line is then data, which the line number 1 below
    // confirms.
    EXPECT_EQ(source.headerLine, 0);
    EXPECT_EQ(Meanings(source), (std::vector<M>{M::kDate, M::kVolume, M::kAmount, M::kOdometer}));
    // Without names there is nothing but the values to go by, so the four meanings must be marked
    // as guesses.
    EXPECT_EQ(Guessed(source), (std::vector<bool>{true, true, true, true}));
    const ImportFile file = MakeImportRows(source, source.guess);
    EXPECT_EQ(file.lines[0].line, 1);
    ExpectStored(file, {{At(2024, 1, 5), 23150, 42.15, 321.18, 1},
                        {At(2024, 1, 19), 23588, 38.70, 294.89, 1},
                        {At(2024, 2, 2), 24021, 40.02, 308.55, 1},
                        {At(2024, 2, 16), 24470, 41.33, 318.65, 1},
                        {At(2024, 3, 1), 24890, 39.80, 310.44, 1}});
  }
  {
    SCOPED_TRACE("\"Mileage\" that holds trip distances: never the odometer");
    const ImportSource source = ReadImportSourceFile(dir + "trip_only.csv", {});
    // Guessed against the name: "Mileage" could be an odometer, but the values are distances
    // between fill-ups.
    EXPECT_EQ(source.guess.meanings[1], M::kTrip);
    EXPECT_FALSE(source.columns[1].guessReason.empty());
    // Read whole this time: the five rows are still listed, but each carries the reason why it
    // cannot be stored without an odometer reading.
    const ImportFile file = ReadImportFile(dir + "trip_only.csv");
    ASSERT_EQ(file.lines.size(), 5u);
    for (const ImportLine& line : file.lines)
      EXPECT_EQ(Utf8(line.reason), "文件只有每次的行驶里程，没有里程表读数");
  }
}

// Each rule of the values, and each trap.
TEST_F(CsvImportGuess, MeaningsFromValues) {
  using M = ColumnMeaning;
  // The CSV text and the meaning expected for each of its columns, in order.
  struct Case {
    const char* name;
    std::string csv;
    std::vector<M> meanings;
  };
  const std::string dates[] = {"2024-01-05", "2024-01-19", "2024-02-02", "2024-02-16", "2024-03-01"};
  // Turns columns into the lines of a CSV file, taking one value from each column per line. The
  // columns must be as long as the first one, whose size sets the number of lines.
  auto rows = [&](const std::vector<std::vector<std::string>>& columns) {
    std::string out;
    for (size_t r = 0; r < columns[0].size(); ++r) {
      for (size_t c = 0; c < columns.size(); ++c) out += (c ? "," : "") + columns[c][r];
      out += "\n";
    }
    return out;
  };
  const std::vector<std::string> date(std::begin(dates), std::end(dates));
  const std::vector<std::string> odo = {"23150", "23588", "24021", "24470", "24890"};
  // The differences between the odometer values above, such as 23588 - 23150 = 438, so that the
  // trip column can be recognised by checking it against the odometer.
  const std::vector<std::string> trip = {"0", "438", "433", "449", "420"};
  const std::vector<std::string> litres = {"42.15", "38.70", "40.02", "41.33", "39.80"};
  const std::vector<std::string> price = {"7.62", "7.62", "7.71", "7.71", "7.80"};
  // Litres times price, rounded to cents: 42.15 x 7.62 = 321.18. This product is what tells the
  // three columns apart, whatever their order.
  const std::vector<std::string> total = {"321.18", "294.89", "308.55", "318.65", "310.44"};
  // Whole numbers of a size that an odometer could show, but without any rise from row to row.
  const std::vector<std::string> years = {"2019", "2019", "2019", "2019", "2019"};
  const std::vector<std::string> jaNein = {"ja", "nein", "ja", "ja", "nein"};
  const std::vector<std::string> yesNo = {"yes", "yes", "no", "yes", "yes"};
  // Rises by the same steps as odo but starts at 1000, so cases using the two differ in the size
  // of the readings alone.
  const std::vector<std::string> smallOdo = {"1000", "1438", "1871", "2320", "2740"};
  // The odometer values in reverse, to go with dates that run backwards; sorted by date they rise
  // again.
  const std::vector<std::string> falling = {"24890", "24470", "24021", "23588", "23150"};
  const std::vector<std::string> times = {"2024-01-05 08:12", "2024-01-19 18:40", "2024-02-02 07:55",
                                          "2024-02-16 12:03", "2024-03-01 09:30"};
  // Headers such as a, b, c and x say nothing, so those columns rest on their values, while the
  // named columns beside them give the evidence. In the case with two fill-ups on 2024-02-16,
  // 24470 stands before 24021: putting the rows in date order does not settle which came first,
  // and the odometer must be accepted all the same. The last case puts plausible totals under
  // "notes", where the name has to win.
  const std::vector<Case> cases = {
      {"a trip column beside the odometer", "date,odometer,a,litres,cost\n" + rows({date, odo, trip, litres, total}),
       {M::kDate, M::kOdometer, M::kTrip, M::kVolume, M::kAmount}},
      {"a column of years is nothing", "date,a,b,litres,cost\n" + rows({date, years, odo, litres, total}),
       {M::kDate, M::kIgnored, M::kOdometer, M::kVolume, M::kAmount}},
      {"volume, price and total in any order", "date,odometer,a,b,c\n" + rows({date, odo, total, litres, price}),
       {M::kDate, M::kOdometer, M::kAmount, M::kVolume, M::kUnitPrice}},
      {"a full flag in German words", "date,odometer,litres,x\n" + rows({date, odo, litres, jaNein}),
       {M::kDate, M::kOdometer, M::kVolume, M::kFull}},
      {"a missed flag by its name", "date,odometer,litres,Vergessen?\n" + rows({date, odo, litres, yesNo}),
       {M::kDate, M::kOdometer, M::kVolume, M::kMissed}},
      {"a time column that holds dates", "time,odometer,litres\n" + rows({times, odo, litres}),
       {M::kDateTime, M::kOdometer, M::kVolume}},
      {"a named odometer that rises is kept, small as it is",
       "date,odometer,litres\n" + rows({date, smallOdo, litres}), {M::kDate, M::kOdometer, M::kVolume}},
      {"rising but small: not guessed as the odometer", "date,a,litres\n" + rows({date, smallOdo, litres}),
       {M::kDate, M::kIgnored, M::kVolume}},
      {"newest first: the dates give the order", "date,a,litres\n" +
                                                      rows({{dates[4], dates[3], dates[2], dates[1], dates[0]},
                                                            falling,
                                                            litres}),
       {M::kDate, M::kOdometer, M::kVolume}},
      {"two fill-ups of one day in either order, newest first",
       "date,odometer,litres\n2024-03-01,24890,40\n2024-02-16,24470,41\n2024-02-16,24021,9\n2024-02-02,23588,39\n"
       "2024-01-19,23150,42\n",
       {M::kDate, M::kOdometer, M::kVolume}},
      {"a name is never overridden", "date,odometer,notes,litres\n" + rows({date, odo, total, litres}),
       {M::kDate, M::kOdometer, M::kNotes, M::kVolume}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportSource source = ReadImportSource(c.csv, {});
    // The whole list is compared, so a column that gains a meaning it should not have fails the
    // case just like one that misses its own.
    EXPECT_EQ(Meanings(source), c.meanings);
  }
}

}  // namespace
}  // namespace kelvo
