#pragma once
// The replaceable functions, taken over for one scope each: message boxes,
// modal dialogs, the file chooser, the clock, the start directory and the
// environment; and Chinese typed as an input method commits it.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_chooser.h"

class QWidget;

namespace kelvo::test {

// Records every message box (text as UTF-8, and its flags) and answers from
// a queue, OK when it runs dry.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  QStringList Texts() const;

  std::vector<std::string> texts;
  std::vector<unsigned> flags;
  std::deque<int> answers;

 private:
  MessageBoxPresenter m_previous;
};

// Drives every modal dialog with a test function in place of its event loop.
class DialogDriver {
 public:
  explicit DialogDriver(DialogRunner runner);
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

 private:
  DialogRunner m_previous;
};

// Runs a dialog's modal part as a script: shows it, lets the script type and
// press buttons, and returns what the dialog ended with (Cancel when the
// script left it open). Any other kind of dialog throws std::bad_cast.
template <class Dialog>
class DialogScript {
 public:
  explicit DialogScript(std::function<void(Dialog&)> script)
      : m_driver([this, script](QDialog& dialog) {
          auto& dlg = dynamic_cast<Dialog&>(dialog);
          dlg.setResult(QDialog::Rejected);
          dlg.show();
          ++runs;
          script(dlg);
          if (dlg.isVisible()) dlg.reject();
          return dlg.result();
        }) {}

  int runs = 0;

 private:
  DialogDriver m_driver;
};

// While it lives, every modal dialog is answered with Cancel at once and its
// class name recorded.
class RejectingDialogRunner {
 public:
  RejectingDialogRunner();
  QStringList ran;

 private:
  DialogDriver m_driver;
};

// Answers the file chooser and keeps the requests it got.
class ChooserStub {
 public:
  explicit ChooserStub(std::optional<QString> answer);
  ~ChooserStub();
  ChooserStub(const ChooserStub&) = delete;
  ChooserStub& operator=(const ChooserStub&) = delete;

  std::vector<FileChooserRequest> requests;

 private:
  std::optional<QString> m_answer;
  FileChooser m_previous;
};

// The clock stands still at one time.
class FixedClock {
 public:
  explicit FixedClock(std::int64_t now);
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

 private:
  ClockFunction m_previous;
};

// g_startDir is the given folder while the object lives.
class ScopedStartDir {
 public:
  explicit ScopedStartDir(std::string path);
  ~ScopedStartDir();
  ScopedStartDir(const ScopedStartDir&) = delete;
  ScopedStartDir& operator=(const ScopedStartDir&) = delete;

 private:
  std::string m_previous;
};

// Keeps an environment variable as it was, set or unset, for one scope;
// given a value, sets it meanwhile.
class ScopedEnvVar {
 public:
  explicit ScopedEnvVar(const char* name);
  ScopedEnvVar(const char* name, const QByteArray& value);
  ~ScopedEnvVar();
  ScopedEnvVar(const ScopedEnvVar&) = delete;
  ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

// Text as an input method commits it (QTest::keyClicks aborts on anything
// beyond Latin-1).
void CommitText(QWidget* widget, const QString& text);

}  // namespace kelvo::test
