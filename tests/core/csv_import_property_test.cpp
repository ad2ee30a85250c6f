// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Logs made at random, written as other people's files would be (columns in
// any order, with or without a header row, in several languages, encodings,
// units and flag words), read back equal to what was made; a file of two
// vehicles splits into each vehicle's rows, read as the whole file reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "csv/import_pipeline.h"
#include "csv/import_preview_choices.h"
#include "csv/import_vehicles.h"
#include "platform/codepage.h"
#include "support/guards.h"
#include "support/local_moment.h"

namespace kelvo {
namespace {

using namespace test;

struct Made {
  int year, month, day;
  double odometer;  // in the file's unit
  double volume;    // in the file's unit
  double price;
  double amount;
  bool full;
};

struct Language {
  const char* names[6];  // UTF-8: date, odometer, volume, amount, unit price, full
  const char* yes;
  const char* no;
  char delimiter;
  bool comma;            // decimal comma
  const char* vehicle;   // UTF-8: the vehicle column's name
  const char* cars[2];   // UTF-8: two vehicles' names
};

const Language kLanguages[] = {
    {{"日期", "里程表读数", "加油量", "金额", "单价", "加满"}, "是", "否", ',', false, "车辆", {"我的车", "摩托"}},
    {{"Date", "Odometer", "Volume", "Total", "Price per litre", "Full"}, "Y", "N", ',', false, "Vehicle",
     {"Family Van", "Roadster"}},
    {{"Datum", "Kilometerstand", "Menge", "Betrag", "Literpreis", "Vollgetankt"}, "ja", "nein", ';', true,
     "Fahrzeug", {"Golf", "Käfer"}},
    {{"Date", "Kilométrage", "Quantité", "Montant", "Prix au litre", "Plein"}, "oui", "non", ';', true, "Véhicule",
     {"Clio", "Mobylette"}},
    {{"Fecha", "Kilometraje", "Cantidad", "Importe", "Precio por litro", "Lleno"}, "sí", "no", ';', true,
     "Vehículo", {"Seat", "Moto"}},
};

std::string Number(double v, int decimals, bool comma) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s = text;
  if (comma) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

TEST(CsvImportProperty, RandomLogsReadBackAsMade) {
  ScopedTimeZone tz{"Asia/Shanghai"};
  std::mt19937 random(20261218);
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  for (int run = 0; run < 200; ++run) {
    const Language& lang = kLanguages[random() % std::size(kLanguages)];
    const bool header = random() % 3 != 0;
    const bool imperial = header && random() % 2 == 0;  // miles and US gallons, named in the header
    const bool withPrice = random() % 2 == 0;
    const int encoding = static_cast<int>(random() % 3);  // UTF-8, GB18030, Windows-1252
    const bool vehicles = header && random() % 2 == 0;      // a column says which of two vehicles
    const bool chinese = lang.names[0] == kLanguages[0].names[0];
    const TextEncoding enc = encoding == 1 || (encoding == 2 && chinese) ? TextEncoding::kGb18030
                             : encoding == 2                             ? TextEncoding::kWindows1252
                                                                         : TextEncoding::kUtf8;
    SCOPED_TRACE(testing::Message() << "run " << run << " language " << lang.names[0] << " header " << header
                                    << " imperial " << imperial << " price " << withPrice << " encoding "
                                    << TextEncodingName(enc) << " vehicles " << vehicles);

    // The log.
    const int rows = 8 + static_cast<int>(random() % 20);
    std::vector<Made> made;
    double odometer = uniform(20000, 90000);
    const double basePrice = imperial ? uniform(2.5, 5) : uniform(1.4, 8);
    int day = 0;
    for (int i = 0; i < rows; ++i) {
      day += 5 + static_cast<int>(random() % 20);
      int y = 2021, m = 1, d = 1 + day;
      static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      while (d > kDays[m - 1]) {
        d -= kDays[m - 1];
        if (++m > 12) m = 1, ++y;
      }
      odometer += imperial ? uniform(150, 350) : uniform(250, 600);
      Made r{y, m, d, std::round(odometer), 0, 0, 0, i != 1 && (i == 0 || random() % 4 != 0)};
      r.volume = std::round(uniform(imperial ? 5 : 15, imperial ? 14 : 55) * 100) / 100;
      r.price = std::round(basePrice * uniform(0.98, 1.02) * 1000) / 1000;
      r.amount = std::round(r.volume * r.price * 100) / 100;
      made.push_back(r);
    }

    // The file: columns shuffled.
    std::vector<int> columns = {0, 1, 2, 3, 5};
    if (withPrice) columns.push_back(4);
    if (vehicles) columns.push_back(6);
    std::vector<int> car;  // each row's vehicle
    for (int i = 0; i < rows; ++i) car.push_back(static_cast<int>(random() % 2));
    std::shuffle(columns.begin(), columns.end(), random);
    std::string text;
    auto add = [&](const std::string& field, size_t i) {
      if (i) text += lang.delimiter;
      text += field;
    };
    if (header) {
      for (size_t i = 0; i < columns.size(); ++i) {
        std::string name = columns[i] == 6 ? lang.vehicle : lang.names[columns[i]];
        if (imperial && columns[i] == 1) name += " (mi)";
        if (imperial && columns[i] == 2) name += " [gal]";
        add(name, i);
      }
      text += "\r\n";
    }
    for (size_t row = 0; row < made.size(); ++row) {
      const Made& r = made[row];
      for (size_t i = 0; i < columns.size(); ++i) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.year, r.month, r.day);
        switch (columns[i]) {
          case 0: add(date, i); break;
          case 1: add(Number(r.odometer, 0, false), i); break;
          case 2: add(Number(r.volume, 2, lang.comma), i); break;
          case 3: add(Number(r.amount, 2, lang.comma), i); break;
          case 4: add(Number(r.price, 3, lang.comma), i); break;
          case 6: add(lang.cars[car[row]], i); break;
          default: add(r.full ? lang.yes : lang.no, i); break;
        }
      }
      text += "\r\n";
    }
    std::string bytes = text;
    if (enc == TextEncoding::kGb18030) bytes = Utf8ToCodePage(text);
    if (enc == TextEncoding::kWindows1252) {
      bytes.clear();
      for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3) bytes += static_cast<char>(static_cast<unsigned char>(text[++i]) + 0x40);
        else bytes += static_cast<char>(c);
      }
    }

    const ImportSource source = ReadImportSource(bytes, {});
    ASSERT_EQ(CodePageToUtf8(MissingColumnsText(source.guess)), "") << text;
    const ImportFile file = MakeImportRows(source, source.guess);
    ASSERT_EQ(file.lines.size(), made.size()) << text;
    for (size_t i = 0; i < made.size(); ++i) {
      const Made& r = made[i];
      SCOPED_TRACE(i);
      ASSERT_EQ(CodePageToUtf8(file.lines[i].reason), "") << text;
      const RefuelRecord& got = file.records[i];
      EXPECT_EQ(got.m_date, At(r.year, r.month, r.day));
      EXPECT_EQ(got.m_odometer, static_cast<std::uint32_t>(std::nearbyint(r.odometer * (imperial ? 1.609344 : 1))));
      EXPECT_NEAR(got.m_volume, r.volume * (imperial ? 3.785411784 : 1), 0.0051);
      EXPECT_NEAR(got.m_amount, r.amount, 0.0051);
      EXPECT_EQ(got.m_full, r.full ? 1 : 0);
    }

    // Each row falls to the vehicle it names, and reads there as in the whole file.
    const ImportVehicles split = FindImportVehicles(source, source.guess);
    if (!vehicles) {
      EXPECT_FALSE(split.Split());
      continue;
    }
    std::vector<std::string> names;
    for (const int c : car)
      if (std::find(names.begin(), names.end(), lang.cars[c]) == names.end()) names.push_back(lang.cars[c]);
    ASSERT_EQ(split.found.size(), names.size());
    for (size_t v = 0; v < names.size(); ++v) {
      const ImportVehicle& vehicle = split.found[v];
      EXPECT_EQ(CodePageToUtf8(vehicle.name), names[v]);
      std::vector<RefuelRecord> expected;
      std::vector<std::uint32_t> rowsOf;
      for (size_t i = 0; i < made.size(); ++i) {
        if (lang.cars[car[i]] != names[v]) continue;
        expected.push_back(file.records[i]);
        rowsOf.push_back(static_cast<std::uint32_t>(i));
      }
      EXPECT_EQ(vehicle.rows, rowsOf);
      EXPECT_EQ(MakeImportPreviewUnder({}, source, source.guess, nullptr, &vehicle.rows).toAdd, expected);
    }
  }
}

}  // namespace
}  // namespace kelvo
