// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records added at once by a change with no index (an import, Insertion) go
// where Add would put them one after another, whichever of ApplyChange's two
// ways of inserting (a few moved in place, many merged in one pass) takes
// them; records with an index (an undo, a redo) go back to it where it fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/record_change.h"
#include "support/make_record.h"

namespace kelvo {
namespace {

struct PlacingCase {
  const char* what;
  int inLog;     // records the log holds, on days 0..5
  int added;     // records added by the change
  int firstDay;  // the added records' days: firstDay .. firstDay + days - 1
  int days;
  enum Order { kShuffled, kAscending, kDescending } order;
};

TEST(RecordChange, RecordsWithoutAnIndexGoWhereAddPutsThemOneByOne) {
  const PlacingCase cases[] = {
      {"one into an empty log", 0, 1, 0, 6, PlacingCase::kShuffled},
      {"a few among the log's days", 15, 5, 0, 6, PlacingCase::kShuffled},
      {"eight, the most moved in place", 15, 8, 0, 6, PlacingCase::kShuffled},
      {"nine, the fewest merged in one pass", 15, 9, 0, 6, PlacingCase::kShuffled},
      {"many into an empty log", 0, 40, 0, 6, PlacingCase::kShuffled},
      {"many among the log's days", 30, 60, 0, 6, PlacingCase::kShuffled},
      {"a few on one day the log holds", 15, 6, 2, 1, PlacingCase::kShuffled},
      {"many on one day the log holds", 15, 25, 2, 1, PlacingCase::kShuffled},
      {"many in date order, after the log", 15, 30, 5, 4, PlacingCase::kAscending},
      {"many in date order, among the log's days", 15, 30, 0, 6, PlacingCase::kAscending},
      {"many in reverse date order", 15, 30, 0, 6, PlacingCase::kDescending},
      {"a few in reverse date order", 15, 7, 0, 6, PlacingCase::kDescending},
  };
  auto onDay = [](int day, std::uint32_t odometer) {
    return test::MakeRecord({.date = static_cast<Time32>(day) * 86400, .odometer = odometer, .volume = 1});
  };
  for (const PlacingCase& c : cases) {
    std::mt19937 gen(7);
    for (int round = 0; round < 20; ++round) {
      FuelLogData byAdd;
      for (int i = 0; i < c.inLog; ++i)
        byAdd.InsertRecord(onDay(static_cast<int>(gen() % 6), static_cast<std::uint32_t>(i)));
      CRecordArray records = byAdd.m_records;

      std::vector<RefuelRecord> added;
      for (int i = 0; i < c.added; ++i)
        added.push_back(
            onDay(c.firstDay + static_cast<int>(gen() % static_cast<unsigned>(c.days)), 1000u + i));
      auto byDate = [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; };
      if (c.order == PlacingCase::kAscending) std::stable_sort(added.begin(), added.end(), byDate);
      if (c.order == PlacingCase::kDescending)
        std::stable_sort(added.begin(), added.end(),
                         [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date > b.m_date; });

      for (const RefuelRecord& r : added) byAdd.InsertRecord(r);
      RecordChange change = Insertion(added);
      ASSERT_EQ(ApplyChange(records, change), 0u) << c.what;
      ASSERT_EQ(records, byAdd.m_records) << c.what << ", round " << round;
      // The change learns where each went, for its undo.
      ASSERT_EQ(change.added.size(), added.size()) << c.what;
      for (size_t i = 0; i < change.added.size(); ++i) {
        const int index = change.added[i].index;
        ASSERT_TRUE(index >= 0 && static_cast<size_t>(index) < records.size()) << c.what;
        EXPECT_EQ(records[static_cast<size_t>(index)], change.added[i].record) << c.what;
        if (i > 0) {
          EXPECT_LT(change.added[i - 1].index, index) << c.what;
        }
      }
    }
  }
}

// An undo and a redo of many records: made again on the same log, each goes
// back to its index; on a log that changed meanwhile, those whose index no
// longer fits go after the records of their dates, and the change learns
// where each went.
TEST(RecordChange, ManyRecordsWithIndicesGoBackWhereTheyFit) {
  auto onDay = [](int day, std::uint32_t odometer) {
    return test::MakeRecord({.date = static_cast<Time32>(day) * 86400, .odometer = odometer, .volume = 1});
  };
  std::mt19937 gen(5);
  for (int round = 0; round < 20; ++round) {
    FuelLogData log;
    for (int i = 0; i < 30; ++i)
      log.InsertRecord(onDay(static_cast<int>(gen() % 6), static_cast<std::uint32_t>(i)));
    std::vector<RefuelRecord> added;
    for (int i = 0; i < 20; ++i) added.push_back(onDay(static_cast<int>(gen() % 6), 1000u + i));
    CRecordArray records = log.m_records;
    RecordChange change = Insertion(added);
    ApplyChange(records, change);
    const CRecordArray made = records;

    RecordChange undo = Reversed(change);
    ASSERT_EQ(ApplyChange(records, undo), 0u);
    ASSERT_EQ(records, log.m_records);
    RecordChange redo = Reversed(undo);
    ApplyChange(records, redo);
    ASSERT_EQ(records, made) << "round " << round;

    // Undone again, and records of the same days added before the redo.
    undo = Reversed(redo);
    ApplyChange(records, undo);
    FuelLogData changed;
    changed.m_records = records;
    for (int i = 0; i < 5; ++i) changed.InsertRecord(onDay(static_cast<int>(gen() % 6), 2000u + i));
    records = changed.m_records;
    redo = Reversed(undo);
    ApplyChange(records, redo);
    ASSERT_EQ(records.size(), 55u);
    EXPECT_TRUE(
        std::is_sorted(records.begin(), records.end(),
                       [](const RefuelRecord& a, const RefuelRecord& b) { return a.m_date < b.m_date; }));
    for (size_t i = 0; i < redo.added.size(); ++i) {
      const int index = redo.added[i].index;
      ASSERT_TRUE(index >= 0 && static_cast<size_t>(index) < records.size());
      EXPECT_EQ(records[static_cast<size_t>(index)], redo.added[i].record) << "round " << round;
      if (i > 0) {
        EXPECT_LT(redo.added[i - 1].index, index);
      }
    }
  }
}

}  // namespace
}  // namespace kelvo
