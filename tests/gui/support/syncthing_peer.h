// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A real Syncthing device for tests, on loopback only: its own home (keys,
// configuration, database), listening and serving its REST interface on free
// 127.0.0.1 ports, with no discovery, relays, NAT traversal or usage
// reporting, sharing one folder with one other device and rescanning it
// quickly.
#include <QProcess>
#include <QString>

namespace kelvo::test {

class SyncthingPeer {
 public:
  // home: a folder of its own for the device; folder: the shared folder.
  SyncthingPeer(const QString& home, const QString& folder);
  ~SyncthingPeer();  // stops the device
  SyncthingPeer(const SyncthingPeer&) = delete;
  SyncthingPeer& operator=(const SyncthingPeer&) = delete;

  // Whether the syncthing program is on PATH.
  static bool Installed();

  // Keys and the device's identity. False with error set.
  bool Generate(QString& error);
  // The configuration: the folder shared with other. Both must be generated.
  bool Configure(const SyncthingPeer& other, QString& error);
  // Starts the device and waits until its REST interface answers.
  bool Start(QString& error);
  // A REST call (POST) that waits for its answer, e.g. "/rest/db/scan?folder=kelvo".
  bool Post(const QString& pathAndQuery, QString& error);

  const QString& DeviceId() const { return m_deviceId; }
  // The log the device writes, for a failure's message.
  QString LogTail() const;

  static constexpr const char* kFolderId = "kelvo";

 private:
  bool Request(const QString& method, const QString& pathAndQuery, QString& answer, QString& error);

  QString m_home;
  QString m_folder;
  QString m_deviceId;
  QString m_apiKey;
  quint16 m_listenPort = 0;
  quint16 m_guiPort = 0;
  QProcess m_process;
};

}  // namespace kelvo::test
