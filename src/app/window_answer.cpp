// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_answer.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

#include "log/log_lock_path.h"
#include "platform/local_socket.h"

namespace kelvo {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// How long the window waits for a caller's line: it has sent it with its connect.
constexpr int kLineWaitMs = 200;

void BringToFront(QWidget& window) {
  // A dialog or box open over the window is what the user must see first.
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* widget : {&window, modal}) {
    if (widget == nullptr || !widget->isVisible()) continue;
    if (widget->isMinimized()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->raise();
    widget->activateWindow();
  }
}

}  // namespace

WindowAnswerServer::WindowAnswerServer(const std::string& folder, QWidget& window) : m_window(window) {
  m_path = WindowSocketPath(folder);
  if (m_path.empty()) return;
  m_listening = ListenLocalSocket(m_path);
  if (!m_listening.Valid()) return;
  m_notifier = new QSocketNotifier(m_listening.Get(), QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &WindowAnswerServer::OnConnection);
}

WindowAnswerServer::~WindowAnswerServer() {
  // The socket file goes with the window.
  if (m_listening.Valid()) unlink(m_path.c_str());
}

bool WindowAnswerServer::Listening() const { return m_listening.Valid(); }

void WindowAnswerServer::OnConnection() {
  for (;;) {
    UniqueFd caller = AcceptLocalConnection(m_listening.Get());
    if (!caller.Valid()) return;
    if (ExchangeLines(caller.Get(), std::string(), kLineWaitMs) != kRaise) continue;
    BringToFront(m_window);
    SendLine(caller.Get(), kRaised);
  }
}

bool AskWindowToFront(const std::string& folder, int timeoutMs) {
  const std::string path = WindowSocketPath(folder);
  if (path.empty()) return false;
  const UniqueFd socket = ConnectLocalSocket(path);
  if (!socket.Valid()) return false;
  return ExchangeLines(socket.Get(), kRaise, timeoutMs) == kRaised;
}

}  // namespace kelvo
