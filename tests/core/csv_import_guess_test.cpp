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

std::string Utf8(const std::string& cp) { return CodePageToUtf8(cp); }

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
    const char* station;  // UTF-8: the first row's station as read
  };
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
    ASSERT_EQ(Utf8(source.error), "");
    EXPECT_EQ(source.encoding.value, c.encoding);
    EXPECT_EQ(source.encoding.source, ChoiceSource::kFile);
    if (*c.station == '\0') continue;
    const ImportFile file = MakeImportRows(source, source.guess);
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(Utf8(file.lines[0].reason), "");
    EXPECT_EQ(Utf8(file.records[0].m_station), c.station);
  }

  // The user's choice reads the bytes so, whatever they show.
  const std::string latin = "date,odometer,volume,station\n2024-01-05,100,10,\xA4uro\n";
  const ImportSource iso = ReadImportSource(latin, {}, nullptr, TextEncoding::kIso885915);
  EXPECT_EQ(iso.encoding.value, TextEncoding::kIso885915);
  EXPECT_EQ(iso.encoding.source, ChoiceSource::kUser);
  EXPECT_EQ(Utf8(MakeImportRows(iso, iso.guess).records[0].m_station), "€uro");
  const ImportSource gb = ReadImportSource(latin, {}, nullptr, TextEncoding::kGb18030);
  EXPECT_EQ(gb.encoding.value, TextEncoding::kGb18030);
  EXPECT_NE(Utf8(MakeImportRows(gb, gb.guess).records[0].m_station), "€uro");
}

// Header names as people write them: units in brackets or after a comma,
// slash or "in", a unit that says what an unknown name holds, the words of
// real files.
TEST_F(CsvImportGuess, HeaderSpellings) {
  using M = ColumnMeaning;
  struct Case {
    const char* header;  // UTF-8
    M meaning;
    bool onlyPrice = false;
    bool byUnit = false;
    std::optional<DistanceUnit> distance = std::nullopt;
    std::optional<VolumeUnit> volume = std::nullopt;
  };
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
      {"Vehicle", M::kIgnored},
      {"Weather", M::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const HeaderName name = ReadHeaderName(SpreadsheetLayout(), c.header);
    EXPECT_EQ(name.meaning, c.meaning);
    EXPECT_EQ(name.onlyPrice, c.onlyPrice);
    EXPECT_EQ(name.byUnit, c.byUnit);
    if (c.distance) EXPECT_EQ(DistanceUnitNamed(name.unit), c.distance);
    if (c.volume) EXPECT_EQ(VolumeUnitNamed(name.unit), c.volume);
  }

  // Read whole: a unit names the file's units, and a file whose names are
  // all read so has its header found.
  const ImportFile file =
      ReadImportBytes("Date,Odometer [mi],\"Volume, gal\",Cost in $\n2024-01-05,1000,10,35.20\n");
  ASSERT_EQ(Utf8(file.error), "");
  ASSERT_EQ(file.lines.size(), 1u);
  EXPECT_EQ(file.records[0].m_odometer, 1609u);
  EXPECT_EQ(file.records[0].m_volume, 37.85);
  EXPECT_EQ(file.records[0].m_amount, 35.2);
}

}  // namespace
}  // namespace kelvo
