// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/syncthing_peer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QUuid>

namespace kelvo::test {

namespace {

constexpr int kProgramTimeoutMs = 20000;

// A port no one listens on just now, on loopback.
quint16 FreePort() {
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

QString Run(const QStringList& arguments, QString& error) {
  QProcess program;
  program.start(QStringLiteral("syncthing"), arguments);
  if (!program.waitForFinished(kProgramTimeoutMs) || program.exitStatus() != QProcess::NormalExit ||
      program.exitCode() != 0) {
    error = QStringLiteral("syncthing %1 failed: %2").arg(arguments.join(u' '),
                                                          QString::fromLocal8Bit(program.readAllStandardError()));
    return {};
  }
  return QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
}

}  // namespace

SyncthingPeer::SyncthingPeer(const QString& home, const QString& folder)
    : m_home(home), m_folder(folder), m_apiKey(QUuid::createUuid().toString(QUuid::Id128)) {}

SyncthingPeer::~SyncthingPeer() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.terminate();
  if (!m_process.waitForFinished(5000)) {
    m_process.kill();
    m_process.waitForFinished(5000);
  }
}

bool SyncthingPeer::Installed() { return !QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty(); }

bool SyncthingPeer::Generate(QString& error) {
  const QString home = QStringLiteral("--home=") + m_home;
  Run({QStringLiteral("generate"), home, QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")},
      error);
  if (!error.isEmpty()) return false;
  m_deviceId = Run({QStringLiteral("serve"), home, QStringLiteral("--device-id")}, error);
  m_listenPort = FreePort();
  m_guiPort = FreePort();
  if (error.isEmpty() && (m_deviceId.isEmpty() || m_listenPort == 0 || m_guiPort == 0))
    error = QStringLiteral("syncthing: no device ID or no free port");
  return error.isEmpty();
}

bool SyncthingPeer::Configure(const SyncthingPeer& other, QString& error) {
  auto device = [](const SyncthingPeer& peer, const char* name) {
    return QStringLiteral("  <device id=\"%1\" name=\"%2\" compression=\"metadata\" introducer=\"false\">"
                          "<address>tcp://127.0.0.1:%3</address><paused>false</paused></device>\n")
        .arg(peer.m_deviceId, QLatin1StringView(name))
        .arg(peer.m_listenPort);
  };
  // Rescans every second and on every change the file system reports; a
  // conflict keeps the other version beside the file, as by default.
  const QString config =
      QStringLiteral("<configuration version=\"36\">\n"
                     "  <folder id=\"%1\" label=\"%1\" path=\"%2\" type=\"sendreceive\" rescanIntervalS=\"1\""
                     " fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\">\n"
                     "    <device id=\"%3\"></device>\n"
                     "    <device id=\"%4\"></device>\n"
                     "    <maxConflicts>10</maxConflicts>\n"
                     "    <markerName>.stfolder</markerName>\n"
                     "  </folder>\n")
          .arg(QLatin1StringView(kFolderId), m_folder.toHtmlEscaped(), m_deviceId, other.m_deviceId) +
      device(*this, "here") + device(other, "there") +
      QStringLiteral("  <gui enabled=\"true\" tls=\"false\"><address>127.0.0.1:%1</address><apikey>%2</apikey></gui>\n"
                     "  <options>\n"
                     "    <listenAddress>tcp://127.0.0.1:%3</listenAddress>\n"
                     "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
                     "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
                     "    <relaysEnabled>false</relaysEnabled>\n"
                     "    <natEnabled>false</natEnabled>\n"
                     "    <reconnectionIntervalS>1</reconnectionIntervalS>\n"
                     "    <urAccepted>-1</urAccepted>\n"
                     "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
                     "    <crashReportingEnabled>false</crashReportingEnabled>\n"
                     "    <startBrowser>false</startBrowser>\n"
                     "  </options>\n"
                     "</configuration>\n")
          .arg(m_guiPort)
          .arg(m_apiKey)
          .arg(m_listenPort);
  QFile file(QDir(m_home).filePath(QStringLiteral("config.xml")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0) {
    error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

bool SyncthingPeer::Start(QString& error) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
  env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
  m_process.setProcessEnvironment(env);
  m_process.setProcessChannelMode(QProcess::MergedChannels);
  m_process.setStandardOutputFile(QProcess::nullDevice());
  m_process.start(QStringLiteral("syncthing"),
                  {QStringLiteral("serve"), QStringLiteral("--home=") + m_home, QStringLiteral("--no-browser"),
                   QStringLiteral("--no-restart"),
                   QStringLiteral("--logfile=") + QDir(m_home).filePath(QStringLiteral("syncthing.log"))});
  if (!m_process.waitForStarted(kProgramTimeoutMs)) {
    error = QStringLiteral("syncthing does not start: ") + m_process.errorString();
    return false;
  }
  QElapsedTimer timer;
  timer.start();
  QString answer;
  while (timer.elapsed() < kProgramTimeoutMs) {
    if (m_process.state() == QProcess::NotRunning) break;
    if (Request(QStringLiteral("GET"), QStringLiteral("/rest/system/ping"), answer, error)) return true;
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
  }
  error = QStringLiteral("syncthing's REST interface does not answer: ") + error + QLatin1Char('\n') + LogTail();
  return false;
}

bool SyncthingPeer::Post(const QString& pathAndQuery, QString& error) {
  QString answer;
  return Request(QStringLiteral("POST"), pathAndQuery, answer, error);
}

bool SyncthingPeer::Request(const QString& method, const QString& pathAndQuery, QString& answer, QString& error) {
  QNetworkAccessManager network;
  QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_guiPort).arg(pathAndQuery)));
  request.setRawHeader("X-API-Key", m_apiKey.toLatin1());
  request.setTransferTimeout(kProgramTimeoutMs);
  QNetworkReply* reply = network.sendCustomRequest(request, method.toLatin1());
  QEventLoop wait;
  QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
  wait.exec();
  answer = QString::fromUtf8(reply->readAll());
  const bool ok = reply->error() == QNetworkReply::NoError;
  if (!ok) error = QStringLiteral("%1 %2: %3 %4").arg(method, pathAndQuery, reply->errorString(), answer);
  reply->deleteLater();
  return ok;
}

QString SyncthingPeer::LogTail() const {
  QFile log(QDir(m_home).filePath(QStringLiteral("syncthing.log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = log.readAll();
  return QString::fromUtf8(bytes.right(2000));
}

}  // namespace kelvo::test
