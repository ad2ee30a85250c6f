// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The open log without a window: every change merges what changed outside
// before it and again before its save, and becomes an undo step; undo and
// redo give the log's bytes back, take what they still find of their
// records, and a merge during an undo is no step of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "log/conflict_copies.h"
#include "log/log_lines.h"
#include "log/open_log.h"
#include "log/unseen_records.h"
#include "platform/clock.h"
#include "platform/file_identity.h"
#include "support/files.h"
#include "support/guards.h"
#include "support/make_record.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

using namespace kelvo;

namespace {

// The window's part: what it was told, and a moment in which another
// program may act while a change is shown.
class RecordingLogView : public OpenLogView {
 public:
  void LogChanged(const LogChange& what) override {
    events.push_back(what.event);
    if (during) during(what.event);
  }

  std::vector<LogEvent> events;
  std::function<void(LogEvent)> during;
};

class OpenLogTest : public ::testing::Test {
 protected:
  // Records named by a letter; capitals share one date, so that their order
  // shows where equal dates go.
  static RefuelRecord Rec(char name, const char* notes = "") {
    const bool sameDay = name >= 'A' && name <= 'Z';
    const Time32 date = sameDay ? 1700000000 : 1600000000 + (name - 'a') * 86400;
    return test::MakeRecord({.date = date,
                             .odometer = static_cast<std::uint32_t>(name) * 10,
                             .volume = 30,
                             .amount = 200,
                             .station = std::string(1, name),
                             .notes = notes});
  }
  static std::string LinesOf(const std::string& names) {
    std::string bytes;
    for (char name : names) bytes += LogLineOf(Rec(name));
    return bytes;
  }

  std::string Path() const { return (m_dir / "zav.dat").string(); }
  std::string OnDisk() const { return test::ReadFile(Path()); }
  // Another program replaces the log (a new file renamed over it, as a sync
  // client writes it) with the records named, in that order.
  void WriteOutside(const std::string& names) {
    ASSERT_TRUE(test::WriteFile(m_dir / "zav.dat.part", LinesOf(names)));
    std::filesystem::rename(m_dir / "zav.dat.part", Path());
  }
  void Open(const std::string& names) {
    WriteOutside(names);
    m_log.Load();
  }
  // The records as their names, a changed one with its notes after a quote.
  static std::string NamesOf(const FuelLogData& data) {
    std::string names;
    for (const RefuelRecord& r : data.m_records)
      names += r.m_station + (r.m_notes.empty() ? "" : "'" + r.m_notes);
    return names;
  }
  std::string Names() const { return NamesOf(m_data); }
  int BoxesSaying(const char* text) const {
    int n = 0;
    for (const std::string& box : m_boxes.texts) n += box.find(text) != std::string::npos;
    return n;
  }

  test::TempDir m_dir{"kelvo-open-log"};
  test::ScopedStartDir m_startDir{m_dir.str()};
  test::MessageBoxRecorder m_boxes;
  FuelLogData m_data;
  RecordingLogView m_view;
  OpenLog m_log{m_data, m_view};
};

constexpr char kMergedBox[] = "在Kelvo之外被修改过";
constexpr char kUndoneTheRest[] = "只撤销了其余的部分";

TEST_F(OpenLogTest, AChangeMergesWhatChangedOutsideBeforeItAndAgainBeforeItsSave) {
  Open("ab");
  WriteOutside("abc");  // while the record dialog was open
  // While the new record is shown, another program deletes a and adds e.
  m_view.during = [&](LogEvent event) {
    if (event == LogEvent::kAdd) WriteOutside("bce");
  };
  m_log.Add(Rec('d'));
  EXPECT_EQ(m_view.events, (std::vector<LogEvent>{LogEvent::kMerge, LogEvent::kAdd, LogEvent::kMerge}));
  EXPECT_EQ(Names(), "bcde");
  EXPECT_EQ(OnDisk(), LinesOf("bcde"));
  EXPECT_FALSE(m_log.HasPending());
  EXPECT_EQ(BoxesSaying(kMergedBox), 2) << ::testing::PrintToString(m_boxes.texts);
  // Each merge is a step of its own, around the Add.
  EXPECT_EQ(m_log.UndoStep(), StepKind::kMerge);
  m_log.Undo();
  EXPECT_EQ(Names(), "abcd");
  EXPECT_EQ(m_log.UndoStep(), StepKind::kAdd);
}

// Found by the soak test: a sync client renamed the other computer's version
// over the log between the save's last look at it and its rename, and the
// save wrote over it unseen; the other computer then took our file as the
// newer version and deleted the record it had just saved.
TEST_F(OpenLogTest, ALogReplacedWhileTheSaveWritesIsMergedAndWrittenAgain) {
  Open("ab");
  // The save asks the clock for the day's copy after its merge, before its
  // rename: there the other version arrives (once, or at every save).
  for (const bool everyTime : {false, true}) {
    SCOPED_TRACE(everyTime);
    int replaced = 0;
    const ClockFunction previous = SetClock([&]() -> std::int64_t {
      if (replaced == 0 || everyTime) WriteOutside(replaced++ % 2 == 0 ? "abc" : "abcf");
      return 1800000000;
    });
    m_boxes.Clear();
    m_log.Add(Rec(everyTime ? 'e' : 'd'));
    SetClock(previous);
    if (!everyTime) {
      EXPECT_EQ(Names(), "abcd");
      EXPECT_EQ(OnDisk(), LinesOf("abcd"));  // c is kept
      EXPECT_FALSE(m_log.HasPending());
    } else {
      // A file replaced at every try is left as it is; the box says why and
      // the records wait in the window for the next save.
      EXPECT_EQ(OnDisk(), LinesOf(replaced % 2 == 0 ? "abcf" : "abc"));
      EXPECT_TRUE(m_log.HasPending());
      EXPECT_EQ(BoxesSaying("保存时它一再被其他程序替换"), 1) << ::testing::PrintToString(m_boxes.texts);
    }
  }
}

// Found by the soak test too: a sync client looked at the log, we saved, and
// it renamed the other computer's version over ours. That version never
// held our new record, so it cannot have deleted it: ours is kept as a
// conflict copy to offer, while a record the other computer saw and then
// deleted goes as before.
TEST_F(OpenLogTest, AVersionWrittenOverOurSaveLeavesOursAsAConflictCopy) {
  Open("ab");
  m_log.Add(Rec('d'));
  WriteOutside("abc");  // written over "abd" by the sync client
  EXPECT_TRUE(m_log.MergeOutside(false));
  EXPECT_EQ(Names(), "abc");
  std::vector<std::string> copies = FindConflictCopies(Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test::ReadFile(copies[0]), LinesOf("abd"));
  std::filesystem::remove(copies[0]);

  // Our own file with its mode changed (a new change time) is no other
  // version: it shows nothing as seen.
  m_log.Add(Rec('f'));
  std::filesystem::permissions(Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  std::filesystem::permissions(Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_FALSE(m_log.MergeOutside(false));
  WriteOutside("abc");
  EXPECT_TRUE(m_log.MergeOutside(false));
  copies = FindConflictCopies(Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test::ReadFile(copies[0]), LinesOf("abcf"));
  std::filesystem::remove(copies[0]);

  // Seen by the other computer (its version held it), then deleted there.
  m_log.Add(Rec('e'));
  WriteOutside("abceg");
  m_log.MergeOutside(false);
  WriteOutside("abcg");
  EXPECT_TRUE(m_log.MergeOutside(false));
  EXPECT_EQ(Names(), "abcg");
  EXPECT_TRUE(FindConflictCopies(Path()).empty());
}

// Where that copy cannot be written (the folder unwritable for a moment),
// our records stay in the window and the next save writes them.
TEST_F(OpenLogTest, OursStayWhenTheirConflictCopyCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  Open("ab");
  m_log.Add(Rec('h'));
  WriteOutside("abc");
  std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  m_log.MergeOutside(false);
  std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(Names(), "abch");
  EXPECT_TRUE(m_log.HasPending());
  EXPECT_TRUE(FindConflictCopies(Path()).empty());
  EXPECT_TRUE(m_log.Save(false));
  EXPECT_EQ(OnDisk(), LinesOf("abch"));
}

// The same, with the window gone (killed just after its save) before the
// other version came: the next run finds ours missing and keeps them as a
// conflict copy. Ours the log still holds, or that we deleted ourselves
// before going, are no conflict.
TEST_F(OpenLogTest, AVersionWrittenOverOurSaveWhileTheWindowWasGoneLeavesOursAsAConflictCopy) {
  // A run that reads the log, adds the record named (if any) and goes.
  const auto nextRun = [](char add = 0) {
    FuelLogData data;
    RecordingLogView view;
    OpenLog log(data, view);
    log.Load();
    if (add != 0) log.Add(Rec(add));
    return NamesOf(data);
  };
  const std::string note = UnseenRecordsPath(Path());
  // The other computer's version, put in place now with the modification
  // time it had there (as a sync client does): seconds from our last save.
  const auto writeOutsideDated = [&](const std::string& names, long secondsFromOurSave) {
    WriteOutside(names);
    const timespec ourSave = IdentityOf(note).modified;
    const timespec dated[2] = {{ourSave.tv_sec + secondsFromOurSave, ourSave.tv_nsec},
                               {ourSave.tv_sec + secondsFromOurSave, ourSave.tv_nsec}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path().c_str(), dated, 0), 0);
  };
  Open("ab");
  m_log.Add(Rec('d'));
  m_log.Add(Rec('e'));
  m_log.Delete(3);  // e, ours, deleted by us
  writeOutsideDated("abc", -1);  // over "abd", no window watching
  EXPECT_EQ(nextRun(), "abc");
  std::vector<std::string> copies = FindConflictCopies(Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test::ReadFile(copies[0]), LinesOf("abcd"));
  std::filesystem::remove(copies[0]);
  // Told once: the run after finds nothing more to keep.
  EXPECT_EQ(nextRun(), "abc");
  EXPECT_TRUE(FindConflictCopies(Path()).empty());

  // Saved and found in place by the next run: nothing to keep, and the
  // run after that finds the log replaced without it, as the other computer
  // may well have deleted it by then.
  WriteOutside("ab");
  EXPECT_EQ(nextRun('f'), "abf");
  EXPECT_EQ(nextRun(), "abf");
  WriteOutside("ab");
  EXPECT_EQ(nextRun(), "ab");
  EXPECT_TRUE(FindConflictCopies(Path()).empty());

  // A version written after our save, even a moment after, may come from a
  // computer that had our record and deleted it: no copy.
  EXPECT_EQ(nextRun('g'), "abg");
  writeOutsideDated("ab", 0);
  EXPECT_EQ(nextRun(), "ab");
  EXPECT_TRUE(FindConflictCopies(Path()).empty());

  // A log put in place before the note: the window was killed before its
  // save wrote anything, and no copy claims records the log never held.
  EXPECT_EQ(nextRun('h'), "abh");
  writeOutsideDated("ab", -1);
  const timespec later[2] = {{time(nullptr) + 30, 0}, {time(nullptr) + 30, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, note.c_str(), later, 0), 0);
  EXPECT_EQ(nextRun(), "ab");
  EXPECT_TRUE(FindConflictCopies(Path()).empty());

  // A record noted twice (saved unseen, brought back by a copy and saved
  // again) is one record: the copy holds it once.
  EXPECT_EQ(nextRun('i'), "abi");
  LineCounts twice;
  twice[LogLineOf(Rec('i'))] = 2;
  ASSERT_TRUE(WriteUnseenRecords(note, twice));
  writeOutsideDated("ab", -1);
  EXPECT_EQ(nextRun(), "ab");
  copies = FindConflictCopies(Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test::ReadFile(copies[0]), LinesOf("abi"));
}

TEST_F(OpenLogTest, UndoAndRedoOfEveryStepGiveTheLogBackExactly) {
  struct Case {
    const char* name;
    StepKind step;
    std::function<void(OpenLog&)> run;
    const char* after;  // the records after the step
  };
  // Three records of one date after two others: their order is part of the bytes.
  const Case cases[] = {
      {"Add", StepKind::kAdd, [](OpenLog& log) { log.Add(Rec('D')); }, "abABCD"},
      {"Modify", StepKind::kModify, [](OpenLog& log) { log.Modify(2, Rec('A'), Rec('A', "x")); }, "abBCA'x"},
      {"Delete", StepKind::kDelete, [](OpenLog& log) { log.Delete(3); }, "abAC"},
      {"Import", StepKind::kImport,
       [](OpenLog& log) {
         log.Import({Rec('D'), Rec('c'), Rec('E')});
       },
       "abcABCDE"},
      {"Merge of a conflict copy", StepKind::kMerge,
       [](OpenLog& log) {
         CRecordArray copy;
         for (char name : std::string("acABCD")) copy.push_back(Rec(name));
         EXPECT_TRUE(log.MergeCopy(copy));
       },
       "abcABCD"},
      {"Merge of a change outside", StepKind::kMerge,
       [this](OpenLog& log) {
         WriteOutside("azABC");
         log.FollowOutside();
       },
       "azABC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteOutside("abABC");
    FuelLogData data;
    RecordingLogView view;
    OpenLog log(data, view);
    log.Load();
    const std::string before = OnDisk();

    c.run(log);
    EXPECT_EQ(NamesOf(data), c.after);
    const std::string after = OnDisk();
    EXPECT_NE(after, before);
    EXPECT_EQ(log.UndoStep(), c.step);

    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(OnDisk(), before);
    EXPECT_EQ(NamesOf(data), "abABC");
    EXPECT_EQ(log.UndoStep(), std::nullopt);
    EXPECT_EQ(log.RedoStep(), c.step);
    EXPECT_FALSE(log.Undo());

    ASSERT_TRUE(log.Redo());
    EXPECT_EQ(OnDisk(), after);
    EXPECT_EQ(NamesOf(data), c.after);
    EXPECT_EQ(log.RedoStep(), std::nullopt);
    EXPECT_EQ(view.events.back(), LogEvent::kRedo);
  }
  EXPECT_EQ(BoxesSaying(kUndoneTheRest), 0);
}

// Undo names its records: one deleted elsewhere meanwhile is not there to
// take back, and the rest of the step is undone.
TEST_F(OpenLogTest, AStepWhoseRecordsAreGoneTakesTheRestAndSaysSo) {
  Open("aAB");
  m_log.Import({Rec('c'), Rec('d')});
  m_log.Add(Rec('e'));
  // Another program deletes c; the undo of the Add comes before it is seen,
  // and its save merges the deletion.
  WriteOutside("adeAB");
  ASSERT_TRUE(m_log.Undo());
  EXPECT_EQ(OnDisk(), LinesOf("adAB"));
  EXPECT_EQ(m_log.UndoStep(), StepKind::kImport);
  m_boxes.Clear();
  ASSERT_TRUE(m_log.Undo());  // c is gone: d alone is taken back
  EXPECT_EQ(BoxesSaying(kUndoneTheRest), 1) << ::testing::PrintToString(m_boxes.texts);
  EXPECT_EQ(Names(), "aAB");
  EXPECT_EQ(OnDisk(), LinesOf("aAB"));
  // The step keeps what it found.
  ASSERT_TRUE(m_log.Redo());
  EXPECT_EQ(Names(), "adAB");
  EXPECT_EQ(OnDisk(), LinesOf("adAB"));
}

TEST_F(OpenLogTest, AMergeDuringAnUndoIsNoStepOfItsOwn) {
  Open("aAB");
  m_log.Add(Rec('c'));
  WriteOutside("aczAB");  // seen first by the undo's save
  m_view.events.clear();
  ASSERT_TRUE(m_log.Undo());
  EXPECT_EQ(m_view.events, (std::vector<LogEvent>{LogEvent::kUndo, LogEvent::kMerge}));
  EXPECT_EQ(Names(), "azAB");
  EXPECT_EQ(OnDisk(), LinesOf("azAB"));
  // The Add is still there to redo, and nothing else to undo.
  EXPECT_EQ(m_log.UndoStep(), std::nullopt);
  EXPECT_EQ(m_log.RedoStep(), StepKind::kAdd);
  ASSERT_TRUE(m_log.Redo());
  EXPECT_EQ(OnDisk(), LinesOf("aczAB"));
}

}  // namespace
