// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: kelvo [--data-folder | --vehicle NAME] [DIR], --help,
// --version, --list-vehicles. It is
// read before any window exists, so that the help, the version and a usage
// error need no display.
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvo {

// Exit statuses of the endings the command line decides.
constexpr int kExitCannotStart = 1;  // DIR or the data folder cannot be entered
constexpr int kExitUsage = 2;        // an unknown option, a second DIR, an unknown vehicle

struct CommandLine {
  enum class Action { Start, Help, Version, ListVehicles, UsageError };
  Action action = Action::Start;
  bool dataFolder = false;     // --data-folder: the per-user data folder
  std::optional<QString> dir;  // DIR; none: the current directory
  std::optional<QString> vehicle;  // --vehicle NAME: that vehicle's folder
  QString error;               // UsageError: what is wrong, one line
};

// args as the process got them, the program's path first. Qt's own options
// (-style, -platform, -session, ...) are accepted and left to the
// application object.
CommandLine ParseCommandLine(const QStringList& args);

// The help, starting "Usage: kelvo [options] [DIR]".
QString HelpText();

// What main does next.
struct StartCommand {
  std::optional<int> exitStatus;  // end now with this status
  bool dataFolder = false;        // go on in the per-user data folder
};

// Acts on argv before the application object exists: prints the help or the
// version on stdout (status 0), or a usage error and the usage on stderr
// (kExitUsage). With DIR, makes it the current directory, or says on stderr
// why it cannot (kExitCannotStart).
StartCommand ReadCommandLine(int argc, char* argv[]);

}  // namespace kelvo
