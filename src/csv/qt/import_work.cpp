// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/qt/import_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent>

#include "platform/qt/dialog_units.h"

namespace kelvo {

namespace {

// Work that ends sooner shows no dialog at all.
constexpr int kMomentMs = 400;
constexpr int kSteps = 1000;

// Why a wait ended. QCoreApplication::exit ends every running loop with the
// program's status (0): the program is ending.
enum WaitEnd { kEnding = 0, kFinished = 1, kMomentPassed = 2, kCancelled = 3 };

ImportStepHook& StepHook() {
  static ImportStepHook hook;
  return hook;
}

}  // namespace

void ImportStep() {
  if (StepHook()) StepHook()();
}

ImportStepHook SetImportStepHook(ImportStepHook hook) {
  ImportStepHook previous = std::move(StepHook());
  StepHook() = std::move(hook);
  return previous;
}

bool RunImportWork(QWidget* parent, const QString& label, ImportProgress& progress,
                   const std::function<void()>& work) {
  progress.done = 0;
  progress.total = 0;
  progress.cancel = false;

  QEventLoop loop;
  QFutureWatcher<void> watcher;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, [&loop] { loop.exit(kFinished); });
  watcher.setFuture(QtConcurrent::run(work));

  QProgressDialog dialog(label, QCoreApplication::translate("CImportPreviewDlg", "取消"), 0, kSteps, parent);
  dialog.setObjectName(QStringLiteral("importProgress"));
  dialog.setWindowTitle(QCoreApplication::translate("CImportPreviewDlg", "导入CSV"));
  dialog.setFont(DialogFont());
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(kMomentMs);

  // The first moment: the window paints, but keys and clicks are held back
  // (they arrive when the dialog shows, or after the work), so that no other
  // command starts in the middle of this one.
  QTimer::singleShot(kMomentMs, &loop, [&loop] { loop.exit(kMomentPassed); });
  int end = loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (end == kMomentPassed && watcher.future().isFinished()) end = kFinished;
  if (end == kMomentPassed) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
      const std::uint64_t total = progress.total;
      const std::uint64_t done = std::min<std::uint64_t>(progress.done, total);
      dialog.setValue(total == 0 ? 0 : static_cast<int>(done * kSteps / total));
    });
    bool cancelled = false;
    auto cancel = [&] {
      cancelled = true;
      loop.exit(kCancelled);
    };
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&dialog, &QDialog::rejected, &loop, cancel);
    poll.start(100);
    dialog.show();
    end = loop.exec();
    if (cancelled) end = kCancelled;  // even when the work ended meanwhile
  }
  if (end == kFinished) return true;

  // Cancelled, or the program is ending: the work stops at its next look at
  // the flag. Until then the window still takes no input.
  progress.cancel = true;
  dialog.hide();
  if (!watcher.future().isFinished()) {
    if (end == kCancelled) end = loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (end != kFinished) watcher.waitForFinished();
  }
  return false;
}

}  // namespace kelvo
