// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window open on a start folder answers on a local socket named after that
// folder (log/log_lock_path.h): asked, it comes to the front. So choosing a
// vehicle whose window is open raises that window instead of starting a
// second Kelvo that would only say the folder is taken.
#include <QObject>
#include <string>

#include "platform/unique_fd.h"

class QSocketNotifier;
class QWidget;

namespace kelvo {

class WindowAnswerServer : public QObject {
  Q_OBJECT

 public:
  // Listens for the start folder folder while it lives. Only the holder of
  // the folder's lock may: a socket left by a killed window is replaced.
  WindowAnswerServer(const std::string& folder, QWidget& window);
  ~WindowAnswerServer() override;

  bool Listening() const;

 private:
  void OnConnection();

  QWidget& m_window;
  std::string m_path;
  UniqueFd m_listening;
  QSocketNotifier* m_notifier = nullptr;
};

// Asks the window open on folder to come to the front; true when it said it
// did within timeoutMs. False at once when no window listens there.
bool AskWindowToFront(const std::string& folder, int timeoutMs = 2000);

}  // namespace kelvo
