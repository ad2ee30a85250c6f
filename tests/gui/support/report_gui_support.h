#pragma once
// Pieces of the report GUI tests: answered message boxes, a dialog driver, a
// replaced file chooser, text typed as an input-method commit, environment
// overrides.
#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_chooser.h"

namespace kelvo::test {

// Records every message box (text as UTF-8) and answers from a queue, OK when
// it runs dry.
class MessageLog {
 public:
  struct Message {
    QString text;
    unsigned flags;
  };

  MessageLog() {
    m_previous = SetMessageBoxPresenter([this](const std::string& text, unsigned flags) {
      messages.push_back({QString::fromStdString(CodePageToUtf8(text)), flags});
      if (answers.empty()) return static_cast<int>(IDOK);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { SetMessageBoxPresenter(m_previous); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  QStringList Texts() const {
    QStringList texts;
    for (const Message& m : messages) texts << m.text;
    return texts;
  }

  std::vector<Message> messages;
  std::deque<int> answers;

 private:
  MessageBoxPresenter m_previous;
};

// Drives every modal dialog with a test function in place of its event loop.
class DialogDriver {
 public:
  explicit DialogDriver(DialogRunner runner) : m_previous(SetDialogRunner(std::move(runner))) {}
  ~DialogDriver() { SetDialogRunner(m_previous); }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

 private:
  DialogRunner m_previous;
};

// Answers the file chooser and keeps the requests it got.
class ChooserStub {
 public:
  explicit ChooserStub(std::optional<QString> answer) : m_answer(std::move(answer)) {
    m_previous = SetFileChooser([this](const FileChooserRequest& request) {
      requests.push_back(request);
      return m_answer;
    });
  }
  ~ChooserStub() { SetFileChooser(m_previous); }
  ChooserStub(const ChooserStub&) = delete;
  ChooserStub& operator=(const ChooserStub&) = delete;

  std::vector<FileChooserRequest> requests;

 private:
  std::optional<QString> m_answer;
  FileChooser m_previous;
};

// Text as an input method commits it (QTest::keyClicks takes Latin-1 only).
inline void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// Sets an environment variable for one scope.
class ScopedEnvVar {
 public:
  ScopedEnvVar(const char* name, const QByteArray& value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvVar() {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }
  ScopedEnvVar(const ScopedEnvVar&) = delete;
  ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

}  // namespace kelvo::test
