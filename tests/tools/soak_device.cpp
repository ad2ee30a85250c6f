// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer of the soak test (scripts/soak): the real program's start and
// main window on the folder given, in a process of its own, driven by
// commands on standard input as a user would drive the window: Add, Modify,
// Delete, undo, redo, an import, a moved clock, closing the window. Each
// command runs through the function its button or menu entry calls, its
// dialogs answered as the command says; then one line reports it on standard
// output with the log lines it added and removed:
//   ack ID / fail ID (its save failed) / skip ID (nothing to do), then
//   "+\t<line>" and "-\t<line>" lines, then "end".
// Between commands the window merges what the sync client brings and offers
// conflict copies, which are accepted or declined at random (--seed):
//   offer accept|decline <copy>, its records the log lacks as "+" lines, end.
// "dump ID" prints the window's records as "=\t<line>" lines.
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/conflict_copy_dlg.h"
#include "app/fuel_log_app.h"
#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "csv/csv_export.h"
#include "csv/qt/import_preview_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "log/log_lines.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_chooser.h"
#include "support/controls.h"
#include "support/refuel_dlg_support.h"

using namespace kelvo;

namespace {

// The record dialog's fields for one Add or Modify.
struct Fields {
  QDate date;
  QString odometer, volume, unitPrice, notes;
  bool full = true;
};

struct Device {
  CFuelLogDlg* window = nullptr;
  std::mt19937_64 random;
  Fields fields;            // for the next record dialog
  QString importPath;       // for the next file chooser
  std::int64_t clockShift = 0;
  bool inCommand = false;   // a command of ours is running
  std::map<std::string, long> shown;  // the window's records as last reported
};

Device g_device;

void Out(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The log line without its line end.
std::string Line(const RefuelRecord& record) {
  std::string line = LogLineOf(record);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

using Lines = std::map<std::string, long>;

Lines LinesOf(const CRecordArray& records) {
  Lines lines;
  for (const RefuelRecord& record : records) ++lines[Line(record)];
  return lines;
}

// "+" and "-" lines for what after holds beyond before and before beyond after.
void PrintDifference(const Lines& before, const Lines& after) {
  for (const auto& [line, n] : after) {
    const auto it = before.find(line);
    for (long k = it == before.end() ? 0 : it->second; k < n; ++k) Out("+\t" + line);
  }
  for (const auto& [line, n] : before) {
    const auto it = after.find(line);
    for (long k = it == after.end() ? 0 : it->second; k < n; ++k) Out("-\t" + line);
  }
}

void FillRecordDialog(CRefuelDlg& dlg) {
  const Fields& f = g_device.fields;
  test::Control<QDateEdit>(&dlg, CRefuelDlg::IDC_DATE)->setDate(f.date);
  for (auto [id, text] : {std::pair{int(CRefuelDlg::IDC_ODOMETER), f.odometer},
                          std::pair{int(CRefuelDlg::IDC_UNIT_PRICE), f.unitPrice},
                          std::pair{int(CRefuelDlg::IDC_VOLUME), f.volume}}) {
    test::Type(test::Control<QLineEdit>(&dlg, id), text);  // the amount follows from price and volume
  }
  test::Control<QComboBox>(&dlg, CRefuelDlg::IDC_FULL)->setCurrentIndex(f.full ? 0 : 1);  // 是, 否
  test::Control<QPlainTextEdit>(&dlg, CRefuelDlg::IDC_NOTES)->setPlainText(f.notes);
  test::ClickOk(dlg);
}

// Dialogs over the window: the record dialog and the import preview are
// answered as the running command says; a conflict copy at random.
int RunDialog(QDialog& dialog) {
  if (auto* window = qobject_cast<CFuelLogDlg*>(&dialog)) {
    g_device.window = window;
    // A change of the records that no command of ours made: a merge.
    g_device.shown = LinesOf(window->m_records);
    QObject::connect(window, &CFuelLogDlg::recordsChanged, [window] {
      if (g_device.inCommand) return;
      const Lines now = LinesOf(window->m_records);
      Out("merged");
      PrintDifference(g_device.shown, now);
      Out("end");
      g_device.shown = now;
    });
    QTimer::singleShot(0, [] { Out("ready"); });
    const int result = dialog.exec();
    g_device.window = nullptr;
    return result;
  }
  dialog.setResult(QDialog::Rejected);
  if (auto* record = qobject_cast<CRefuelDlg*>(&dialog)) {
    dialog.show();
    FillRecordDialog(*record);
  } else if (qobject_cast<CImportPreviewDlg*>(&dialog) != nullptr) {
    dialog.show();
    dialog.accept();
  } else if (auto* copy = qobject_cast<CConflictCopyDlg*>(&dialog)) {
    const bool accept = std::uniform_int_distribution<int>(0, 99)(g_device.random) < 70;
    const auto* file = copy->findChild<QLabel*>(QStringLiteral("file"));
    Out(std::string("offer ") + (accept ? "accept " : "decline ") +
        (file != nullptr ? file->text().toStdString() : std::string()));
    for (const RefuelRecord& record : copy->Preview().toAdd) Out("+\t" + Line(record));
    Out("end");
    dialog.show();
    if (accept) dialog.accept(); else dialog.reject();
  } else {
    return dialog.exec();  // the import's progress, which ends by itself
  }
  if (dialog.isVisible()) dialog.reject();  // refused by the dialog's own checks
  return dialog.result();
}

// Boxes: OK; at a close whose save fails, try again a few times, then go
// back to the window (the folder may be unwritable for a while).
int AnswerBox(const std::string& text, unsigned flags) {
  static int retries = 0;
  Out("box " + std::to_string(flags) + " " + text.substr(0, text.find('\n')));
  if ((flags & 0xf) == MB_YESNOCANCEL) {
    if (++retries <= 5) {
      usleep(300000);
      return IDYES;
    }
    retries = 0;
    return IDCANCEL;
  }
  if ((flags & 0xf) == MB_YESNO) return IDNO;
  return IDOK;
}

Fields ReadFields(std::istringstream& in) {
  Fields f;
  std::string date, notes;
  int full = 1;
  std::string odometer, volume, price;
  in >> date >> odometer >> volume >> price >> full >> notes;
  f.date = QDate::fromString(QString::fromStdString(date), Qt::ISODate);
  f.odometer = QString::fromStdString(odometer);
  f.volume = QString::fromStdString(volume);
  f.unitPrice = QString::fromStdString(price);
  f.full = full != 0;
  f.notes = QString::fromStdString(notes);
  return f;
}

// n records after the fields' one, a day and 350 km apart, each with its own note.
std::string WriteImportFile(const Fields& first, int n, const std::string& id) {
  CRecordArray records;
  for (int i = 0; i < n; ++i) {
    RefuelRecord r;
    const QDateTime day(first.date.addDays(i), QTime(12, 0));
    r.m_date = static_cast<Time32>(day.toSecsSinceEpoch());
    r.m_odometer = first.odometer.toUInt() + 350u * static_cast<unsigned>(i);
    r.m_volume = 30.0 + i;
    r.m_amount = r.m_volume * 7.5;
    r.m_full = 1;
    r.m_notes = first.notes.toStdString() + "-" + std::to_string(i + 1);
    records.push_back(r);
  }
  const std::string path = QDir::homePath().toStdString() + "/import-" + id + ".csv";
  std::string reason;
  if (!ExportCsv(records, path, reason)) Out("note cannot write " + path + ": " + reason);
  return path;
}

// One command line; its report goes to standard output.
void RunCommand(const std::string& commandLine) {
  std::istringstream in(commandLine);
  std::string verb, id;
  in >> verb >> id;
  CFuelLogDlg* w = g_device.window;
  if (verb == "clock") {
    long long at = 0;
    in >> at;
    g_device.clockShift = at - static_cast<long long>(time(nullptr));
    Out("ack " + id);
    Out("end");
    return;
  }
  if (w == nullptr) {
    Out("skip " + id);
    Out("end");
    return;
  }
  if (verb == "dump") {
    Out("dump " + id);
    for (const RefuelRecord& record : w->m_records) Out("=\t" + Line(record));
    Out("end");
    return;
  }
  if (verb == "close") {
    Out("closing " + id);
    w->OnCancel();
    if (g_device.window != nullptr && w->isVisible()) {
      Out("fail " + id);  // went back to the window
      Out("end");
    }
    return;
  }
  // What came in since the last command (merges, conflict copies), then
  // what the sync client brought just now: the window would have merged it
  // as soon as it was idle.
  w->MergeOutsideChanges(false);
  const Lines before = LinesOf(w->m_records);
  Out("begin " + id);
  g_device.inCommand = true;
  auto* list = test::Control<QTableView>(w, IDC_LIST);
  if (verb == "add" || verb == "modify" || verb == "delete") {
    int row = -1;
    if (verb != "add") {
      in >> row;
      if (w->m_records.empty()) {
        g_device.inCommand = false;
        Out("skip " + id);
        Out("end");
        return;
      }
      row %= static_cast<int>(w->m_records.size());
      Out("target\t" + Line(w->m_records[static_cast<size_t>(row)]));
      list->selectRow(row);
    }
    if (verb != "delete") g_device.fields = ReadFields(in);
    if (verb == "add") w->OnOK();
    else if (verb == "modify") w->OnModify();
    else w->OnDelete();
  } else if (verb == "undo") {
    w->OnUndo();
  } else if (verb == "redo") {
    w->OnRedo();
  } else if (verb == "import") {
    int n = 0;
    in >> n;
    const Fields first = ReadFields(in);
    g_device.importPath = QString::fromStdString(WriteImportFile(first, n, id));
    w->OnImportCsv();
  } else {
    Out("note unknown command " + verb);
  }
  g_device.inCommand = false;
  const Lines after = LinesOf(w->m_records);
  g_device.shown = after;
  if (before == after) Out("skip " + id);
  else Out((w->SaveError() == 0 ? "ack " : "fail ") + id);
  PrintDifference(before, after);
  Out("end");
}

}  // namespace

int main(int argc, char* argv[]) {
  // soak_device FOLDER SEED
  if (argc < 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: kelvo_soak_device FOLDER SEED\n");
    return 2;
  }
  g_device.random.seed(std::stoull(argv[2]));
  QApplication app(argc, argv);
  SetMessageBoxPresenter(&AnswerBox);
  SetDialogRunner(&RunDialog);
  SetClock([] { return static_cast<std::int64_t>(time(nullptr)) + g_device.clockShift; });
  SetFileChooser([](const FileChooserRequest&) -> std::optional<QString> { return g_device.importPath; });

  // Commands arrive on standard input, one a line, while the window waits.
  std::string pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      input.setEnabled(false);  // the driver is gone: close as a logout would
      if (g_device.window != nullptr) g_device.window->OnEndSession();
      return;
    }
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      RunCommand(line);
    }
  });
  CFuelLogApp start;
  start.InitInstance();
  Out("exit");
  return 0;
}
