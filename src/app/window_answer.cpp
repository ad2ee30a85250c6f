// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_answer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "log/log_lock_path.h"

namespace kelvo {

namespace {

// One request, one answer, each a line.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
constexpr int kMaxLine = 64;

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
  const std::string path = WindowSocketPath(folder);
  if (path.empty()) return;
  const QString name = QFile::decodeName(path.c_str());
  QLocalServer::removeServer(name);
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_server->listen(name)) {
    delete m_server;
    m_server = nullptr;
    return;
  }
  connect(m_server, &QLocalServer::newConnection, this, &WindowAnswerServer::OnConnection);
}

WindowAnswerServer::~WindowAnswerServer() {
  // The socket file goes with the window (close() removes it).
  if (m_server != nullptr) m_server->close();
}

bool WindowAnswerServer::Listening() const { return m_server != nullptr && m_server->isListening(); }

void WindowAnswerServer::OnConnection() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLine) socket->abort();
        return;
      }
      const QByteArray line = socket->readLine(kMaxLine);
      if (line == kRaise) {
        BringToFront(m_window);
        socket->write(kRaised);
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}

bool AskWindowToFront(const std::string& folder, int timeoutMs) {
  const std::string path = WindowSocketPath(folder);
  if (path.empty()) return false;
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  socket.connectToServer(QFile::decodeName(path.c_str()));
  if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
  while (!socket.canReadLine()) {
    if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
  }
  return socket.readLine(kMaxLine) == kRaised;
}

}  // namespace kelvo
