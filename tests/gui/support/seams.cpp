#include "support/seams.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <utility>

#include "platform/codepage.h"
#include "platform/start_dir.h"

namespace kelvo::test {

MessageBoxRecorder::MessageBoxRecorder() {
  m_previous = SetMessageBoxPresenter([this](const std::string& text, unsigned boxFlags) {
    texts.push_back(CodePageToUtf8(text));
    flags.push_back(boxFlags);
    if (answers.empty()) return static_cast<int>(IDOK);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxPresenter(m_previous); }

QStringList MessageBoxRecorder::Texts() const {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

DialogDriver::DialogDriver(DialogRunner runner) : m_previous(SetDialogRunner(std::move(runner))) {}

DialogDriver::~DialogDriver() { SetDialogRunner(m_previous); }

RejectingDialogRunner::RejectingDialogRunner()
    : m_driver([this](QDialog& dialog) {
        ran << QString::fromLatin1(dialog.metaObject()->className());
        return int(QDialog::Rejected);
      }) {}

ChooserStub::ChooserStub(std::optional<QString> answer) : m_answer(std::move(answer)) {
  m_previous = SetFileChooser([this](const FileChooserRequest& request) {
    requests.push_back(request);
    return m_answer;
  });
}

ChooserStub::~ChooserStub() { SetFileChooser(m_previous); }

FixedClock::FixedClock(std::int64_t now) : m_previous(SetClock([now] { return now; })) {}

FixedClock::~FixedClock() { SetClock(m_previous); }

ScopedStartDir::ScopedStartDir(std::string path) : m_previous(std::exchange(g_startDir, std::move(path))) {}

ScopedStartDir::~ScopedStartDir() { g_startDir = m_previous; }

ScopedEnvVar::ScopedEnvVar(const char* name)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {}

ScopedEnvVar::ScopedEnvVar(const char* name, const QByteArray& value) : ScopedEnvVar(name) {
  qputenv(name, value);
}

ScopedEnvVar::~ScopedEnvVar() {
  if (m_had)
    qputenv(m_name, m_old);
  else
    qunsetenv(m_name);
}

void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

}  // namespace kelvo::test
