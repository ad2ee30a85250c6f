// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three-way merge of the log's records, the record changes that commands
// and undo steps apply by log line, and the check of the log file before a
// save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "log/fuel_log_data.h"
#include "log/log_lines.h"
#include "log/log_merge.h"
#include "log/log_sync.h"
#include "log/record_change.h"
#include "platform/start_dir.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/temp_dir.h"

using namespace kelvo;
using test::MakeRecord;

namespace {

// Records named by a letter; capitals share one date, so that their order
// shows where equal dates go.
RefuelRecord R(char name) {
  const bool sameDay = name >= 'A' && name <= 'Z';
  const Time32 date = sameDay ? 1700000000 : 1600000000 + (name - 'a') * 86400;
  return MakeRecord({.date = date,
                     .odometer = static_cast<std::uint32_t>(name) * 10,
                     .volume = 30,
                     .amount = 200,
                     .station = std::string(1, name)});
}

// A record changed: the same date, other notes.
RefuelRecord Changed(char name, const char* notes) {
  RefuelRecord r = R(name);
  r.m_notes = notes;
  return r;
}

CRecordArray Records(std::vector<RefuelRecord> records) {
  FuelLogData d;
  for (const RefuelRecord& r : records) d.InsertRecord(r);
  return d.m_records;
}

std::string Names(const CRecordArray& records) {
  std::string names;
  for (const RefuelRecord& r : records) names += r.m_station + (r.m_notes.empty() ? "" : "'" + r.m_notes);
  return names;
}

struct MergeCase {
  const char* what;
  std::vector<RefuelRecord> base, ours, theirs;
  const char* merged;  // the merged records' names in order
};

}  // namespace

TEST(LogMerge, KeepsWhatEitherSideAddedAndDropsWhatEitherDeleted) {
  const RefuelRecord a = R('a'), b = R('b'), c = R('c'), d = R('d');
  const std::vector<MergeCase> cases = {
      {"nothing changed", {a, b}, {a, b}, {a, b}, "ab"},
      {"they added one", {a, b}, {a, b}, {a, b, c}, "abc"},
      {"they added one before ours", {b, c}, {b, c, d}, {a, b, c}, "abcd"},
      {"they deleted one", {a, b, c}, {a, b, c}, {a, c}, "ac"},
      {"they changed one", {a, b, c}, {a, b, c}, {a, Changed('b', "x"), c}, "ab'xc"},
      {"we deleted one they kept", {a, b}, {a}, {a, b}, "a"},
      {"we deleted one they changed: theirs stays", {a, b}, {a}, {a, Changed('b', "x")}, "ab'x"},
      {"both changed one: both versions", {a, b}, {a, Changed('b', "o")}, {a, Changed('b', "t")}, "ab'ob't"},
      {"both added the same", {a}, {a, c}, {a, c}, "ac"},
      {"both deleted the same", {a, b}, {a}, {a}, "a"},
      {"we added, they deleted, another", {a, b}, {a, b, c}, {b}, "bc"},
      {"a copy more on our side, one less on theirs: the larger count", {a, a}, {a, a, a}, {a}, "aaa"},
      {"no base (a log that appeared): nothing deleted", {}, {a, b}, {b, c}, "abc"},
      {"their records of our date go after ours",
       {R('A')},
       {R('A'), R('B')},
       {R('A'), R('C'), R('D')},
       "ABCD"},
  };
  for (const MergeCase& m : cases) {
    CRecordArray ours = Records(m.ours);
    const CRecordArray theirs = Records(m.theirs);
    const LineCounts base = CountLines(Records(m.base));
    // The sync gives the base as what ours holds beyond it.
    LineCounts oursLessBase = CountLines(ours);
    for (const auto& [line, n] : base)
      if ((oursLessBase[line] -= n) == 0) oursLessBase.erase(line);
    RecordChange overBase;
    LineCounts mergedLessTheirs;
    const bool changed = MergeChangeOverBase(ours, oursLessBase, theirs, overBase, mergedLessTheirs);
    EXPECT_EQ(changed, CountLines(theirs) != base) << m.what;

    RecordChange change = MergeChange(ours, base, theirs);
    if (changed) {
      EXPECT_EQ(overBase.removed.size(), change.removed.size()) << m.what;
      EXPECT_EQ(overBase.added.size(), change.added.size()) << m.what;
    }
    EXPECT_EQ(ApplyChange(ours, change), 0u) << m.what;
    EXPECT_EQ(Names(ours), m.merged) << m.what;
    // What the merge holds beyond theirs, as the next save's base needs it.
    LineCounts expectedBeyond = CountLines(ours);
    for (const auto& [line, n] : CountLines(theirs))
      if ((expectedBeyond[line] -= n) == 0) expectedBeyond.erase(line);
    if (changed) {
      EXPECT_EQ(mergedLessTheirs, expectedBeyond) << m.what;
    }
    // The merge is what inserting its new records one by one would give.
    for (size_t i = 0; i < change.added.size(); ++i)
      EXPECT_EQ(LogLineOf(ours[static_cast<size_t>(change.added[i].index)]),
                LogLineOf(change.added[i].record))
          << m.what;
  }
}

// An undo step applies its change reversed, a redo applies it again: the
// records come back exactly, equal dates in their order, even when the
// change is named only by its records and rows moved meanwhile.
TEST(RecordChange, ReversedAndAppliedAgainGivesTheRecordsBackExactly) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    CRecordArray records;
    const int n = static_cast<int>(rng() % 14);
    for (int i = 0; i < n; ++i)
      records.push_back(
          MakeRecord({.date = static_cast<Time32>(rng() % 5), .odometer = static_cast<std::uint32_t>(i)}));
    std::stable_sort(records.begin(), records.end(),
                     [](const RefuelRecord& x, const RefuelRecord& y) { return x.m_date < y.m_date; });
    const CRecordArray before = records;

    RecordChange change;
    for (int i = 0; i < n; ++i)
      if (rng() % 3 == 0) change.removed.push_back({i, records[static_cast<size_t>(i)]});
    const int added = static_cast<int>(rng() % (round % 2 ? 4 : 20));  // the few and the many paths
    for (int i = 0; i < added; ++i)
      change.added.push_back(
          {-1, MakeRecord({.date = static_cast<Time32>(rng() % 6), .odometer = 1000u + i})});

    ASSERT_EQ(ApplyChange(records, change), 0u);
    ASSERT_TRUE(
        std::is_sorted(records.begin(), records.end(),
                       [](const RefuelRecord& x, const RefuelRecord& y) { return x.m_date < y.m_date; }));
    const CRecordArray after = records;
    RecordChange undo = Reversed(change);
    ASSERT_EQ(ApplyChange(records, undo), 0u);
    ASSERT_EQ(records, before) << "round " << round;
    RecordChange redo = Reversed(undo);
    ASSERT_EQ(ApplyChange(records, redo), 0u);
    ASSERT_EQ(records, after) << "round " << round;
  }
}

TEST(RecordChange, RecordsGoneMeanwhileAreCountedAndTheRestApplied) {
  CRecordArray records = Records({R('a'), R('b'), R('c')});
  RecordChange change;
  change.removed = {{0, R('a')}, {1, R('x')}, {2, R('c')}};  // x is not there; c has moved to 2
  change.added = {{5, R('d')}};                              // an index past the end: the date decides
  EXPECT_EQ(ApplyChange(records, change), 1u);
  EXPECT_EQ(Names(records), "bd");
  ASSERT_EQ(change.removed.size(), 2u);
  EXPECT_EQ(change.added[0].index, 1);
  EXPECT_EQ(FindRecord(records, R('d'), 0), 1);
  EXPECT_EQ(FindRecord(records, R('a'), 0), -1);
}

class LogSyncTest : public ::testing::Test {
 protected:
  std::string Path() const { return (m_dir / "zav.dat").string(); }
  void Write(const CRecordArray& records) {
    std::string bytes;
    for (const RefuelRecord& r : records) bytes += LogLineOf(r);
    // A new file renamed over the log, as a sync client writes it.
    ASSERT_TRUE(test::WriteFile(m_dir / "zav.dat.part", bytes));
    std::filesystem::rename(m_dir / "zav.dat.part", Path());
  }
  // LoadLog as the window does it, the sync told.
  void Load() {
    const FileIdentity before = IdentityOf(Path());
    m_ours = FuelLogData();
    m_ours.LoadLog();
    m_sync.Loaded(before, Path());
  }
  LogSync::Outside Check() {
    m_merge = RecordChange();
    return m_sync.Check(Path(), m_ours.m_records, m_merge);
  }

  test::TempDir m_dir{"kelvo-sync"};
  test::ScopedStartDir m_startDir{m_dir.str()};
  FuelLogData m_ours;
  RecordChange m_merge;
  LogSync m_sync;
};

TEST_F(LogSyncTest, AnUnchangedOrRewrittenAlikeLogIsNoChange) {
  Write(Records({R('a'), R('b')}));
  Load();
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
  Write(Records({R('a'), R('b')}));  // the same records in a new file
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
  // Our own change is no change of the file's.
  RecordChange add{{}, {{-1, R('c')}}};
  ApplyChange(m_ours.m_records, add);
  m_sync.Noted(add);
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
  ASSERT_TRUE(m_ours.SaveLog());
  m_sync.Saved(m_ours.SavedIdentity());
  EXPECT_FALSE(m_sync.HasPending());
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
}

// Another program rewrites the saved log in place, the same size, and sets
// its modification time back (as a same-second rewrite looks on a file
// system with coarse times): only the bytes tell, and they are compared.
TEST_F(LogSyncTest, AChangeThatKeepsSizeAndTimeIsSeenByTheBytes) {
  Write(Records({R('a'), R('b')}));
  Load();
  ASSERT_TRUE(m_ours.SaveLog());
  m_sync.Saved(m_ours.SavedIdentity());
  ASSERT_TRUE(m_ours.SavedIdentity().hashed);
  RefuelRecord other = R('b');
  other.m_station = "q";
  ASSERT_TRUE(test::WriteFile(m_dir / "next", LogLineOf(R('a')) + LogLineOf(other)));
  const std::string script = "cd '" + m_dir.str() + "' && cp -p zav.dat ref && cat next 1<> zav.dat && touch -r ref zav.dat";
  ASSERT_EQ(std::system(script.c_str()), 0);
  ASSERT_TRUE(IdentityOf(Path()).SameSizeAndTime(m_ours.SavedIdentity()));
  ASSERT_EQ(Check(), LogSync::Outside::kChanged);
  ApplyChange(m_ours.m_records, m_merge);
  EXPECT_EQ(Names(m_ours.m_records), "aq");
  // The same bytes again, with only the change time moved: no change.
  ASSERT_TRUE(m_ours.SaveLog());
  m_sync.Saved(m_ours.SavedIdentity());
  ASSERT_EQ(std::system(("touch -r '" + Path() + "' '" + Path() + "'").c_str()), 0);
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
}

TEST_F(LogSyncTest, AChangeOutsideIsMergedWithOursAgainstTheLastSave) {
  Write(Records({R('a'), R('b'), R('c')}));
  Load();
  // Ours: c deleted, d added, not yet saved.
  RecordChange ourChange{{{2, R('c')}}, {{-1, R('d')}}};
  ApplyChange(m_ours.m_records, ourChange);
  m_sync.Noted(ourChange);
  // Theirs: a deleted, b changed, e added.
  Write(Records({Changed('b', "x"), R('c'), R('e')}));
  ASSERT_EQ(Check(), LogSync::Outside::kChanged);
  ApplyChange(m_ours.m_records, m_merge);
  EXPECT_EQ(Names(m_ours.m_records), "b'xde");
  EXPECT_EQ(m_merge.added.size(), 2u);
  EXPECT_EQ(m_merge.removed.size(), 2u);
  // The merge is not on disk yet: the save still has to write it, and the
  // file as read is no change any more.
  EXPECT_TRUE(m_sync.HasPending());
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
}

TEST_F(LogSyncTest, AMissingEmptyUnreadableOrOddLogIsNeverASourceOfDeletions) {
  Write(Records({R('a'), R('b')}));
  Load();
  std::filesystem::remove(Path());
  EXPECT_EQ(Check(), LogSync::Outside::kKeepOurs);
  ASSERT_TRUE(test::WriteFile(Path(), ""));
  EXPECT_EQ(Check(), LogSync::Outside::kKeepOurs);
  ASSERT_TRUE(test::WriteFile(Path(), "no record here\r\n"));
  EXPECT_EQ(Check(), LogSync::Outside::kKeepOurs);
  std::filesystem::remove(Path());
  std::filesystem::create_directory(Path());
  EXPECT_EQ(Check(), LogSync::Outside::kKeepOurs);
  std::filesystem::remove(Path());
  if (geteuid() != 0) {
    Write(Records({R('a')}));
    std::filesystem::permissions(Path(), std::filesystem::perms::none);
    EXPECT_EQ(Check(), LogSync::Outside::kKeepOurs);
  }
}

TEST_F(LogSyncTest, ALogThatAppearsAfterAStartWithoutOneAddsAndDeletesNothing) {
  Load();  // no log
  EXPECT_EQ(Check(), LogSync::Outside::kUnchanged);
  RecordChange add{{}, {{-1, R('a')}, {-1, R('c')}}};
  ApplyChange(m_ours.m_records, add);
  m_sync.Noted(add);
  Write(Records({R('b'), R('c')}));
  ASSERT_EQ(Check(), LogSync::Outside::kChanged);
  ApplyChange(m_ours.m_records, m_merge);
  EXPECT_EQ(Names(m_ours.m_records), "abc");
  EXPECT_TRUE(m_merge.removed.empty());
}
