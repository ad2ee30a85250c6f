// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight summary texts, shared by the summary panel and the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/summary_texts.h"
#include "platform/codepage.h"

namespace kelvo {
namespace {

std::vector<std::string> SummaryTextList(std::uint32_t distance, std::uint32_t days, double volume,
                                         double amount) {
  const SummaryTexts t = MakeSummaryTexts(distance, days, volume, amount);
  std::vector<std::string> out;
  for (const std::string* s : {&t.totalDistance, &t.days, &t.dailyDistance, &t.totalVolume, &t.avgConsumption,
                               &t.totalAmount, &t.avgPrice, &t.costPerKm})
    out.push_back(CodePageToUtf8(*s));
  return out;
}

TEST(MainwndSummaryTexts, TotalsAveragesAndGuards) {
  struct Case {
    const char* what;
    std::uint32_t distance, days;
    double volume, amount;
    std::vector<std::string> texts;
  } cases[] = {
      {"empty log or one record",
       0,
       0,
       0.0,
       0.0,
       {"0公里", "0天", "0.00公里/天", "0.00升", "0.00升/百公里", "0.00元", "0.00元/升", "0.00元/公里"}},
      {"two records on one day",
       350,
       0,
       30.0,
       210.0,
       {"350公里", "0天", "0.00公里/天", "30.00升", "8.57升/百公里", "210.00元", "7.00元/升", "0.60元/公里"}},
      {"worked example",
       1234,
       61,
       98.5,
       315.2,
       {"1234公里", "61天", "20.23公里/天", "98.50升", "7.98升/百公里", "315.20元", "3.20元/升",
        "0.26元/公里"}},
      {"no fuel over a positive distance",
       500,
       5,
       0.0,
       0.0,
       {"500公里", "5天", "100.00公里/天", "0.00升", "0.00升/百公里", "0.00元", "0.00元/升", "0.00元/公里"}},
      {"volume below the price guard",
       10,
       1,
       0.0000009,
       5.0,
       {"10公里", "1天", "10.00公里/天", "0.00升", "0.00升/百公里", "5.00元", "0.00元/升", "0.50元/公里"}},
      {"volume at the price guard",
       10,
       1,
       0.000001,
       0.00001,
       {"10公里", "1天", "10.00公里/天", "0.00升", "0.00升/百公里", "0.00元", "10.00元/升", "0.00元/公里"}},
      // The last reading 100 km below the first: the total wraps to 4294967196.
      {"wrapped total distance",
       4294967196u,
       10,
       50.0,
       350.0,
       {"-100公里", "10天", "0.00公里/天", "50.00升", "0.00升/百公里", "350.00元", "7.00元/升",
        "0.00元/公里"}},
      {"largest positive total",
       2147483647u,
       1,
       1.0,
       1.0,
       {"2147483647公里", "1天", "2147483647.00公里/天", "1.00升", "0.00升/百公里", "1.00元", "1.00元/升",
        "0.00元/公里"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SummaryTextList(c.distance, c.days, c.volume, c.amount), c.texts) << c.what;
}

}  // namespace
}  // namespace kelvo
