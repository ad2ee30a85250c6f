// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <unistd.h>

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/version.h"
#include "platform/codepage.h"
#include "app/window_answer.h"
#include "vehicle/vehicle_list.h"

namespace kelvo {

namespace {

const QString kProgram = QStringLiteral("kelvo");

// What --version says after the version line, as GNU programs say it.
const QString kLicenceLines = QStringLiteral(
    "Copyright 2026 Kelvo developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");

// The options QApplication reads itself; they pass through untouched.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                       "style",           "stylesheet",         "display"};
const char* const kQtFlagOptions[] = {"reverse"};

struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and exit.")};
  QCommandLineOption dataFolder{QStringLiteral("data-folder"),
                                QStringLiteral("Start in the per-user data folder, $XDG_DATA_HOME/kelvo\n"
                                               "(~/.local/share/kelvo), created with the report templates\n"
                                               "on first use.")};
  QCommandLineOption vehicle{QStringLiteral("vehicle"),
                             QStringLiteral("Start in the folder of the vehicle named NAME (see\n"
                                            "--list-vehicles), as DIR would; its window, when\n"
                                            "open already, comes to the front instead."),
                             QStringLiteral("NAME")};
  QCommandLineOption listVehicles{QStringLiteral("list-vehicles"),
                                  QStringLiteral("Print the vehicles, one a line: the name, a tab and\n"
                                                 "the folder. Nothing when there are none.")};

  Parser() {
    parser.setApplicationDescription(
        QStringLiteral("Kelvo keeps a car's refuelling log and works out its fuel consumption.\n"
                       "It works in its start directory: the log zav.dat and the report templates\n"
                       "template1.html and template2.html are there. Each vehicle of the household\n"
                       "is a folder of its own with a name, listed in $XDG_CONFIG_HOME/kelvo/vehicles."));
    // Qt's own options are single-dash words (-style, -platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dataFolder);
    parser.addOption(vehicle);
    parser.addOption(listVehicles);
    for (const char* name : kQtValueOptions) {
      QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
      QCommandLineOption option(QString::fromLatin1(name));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("DIR"),
                                 QStringLiteral("Start in DIR instead of the current directory."),
                                 QStringLiteral("[DIR]"));
  }

  QString Help() const {
    // Without an application object the parser cannot know the program's
    // name; the usage line names it as it is installed.
    QString text = parser.helpText();
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: ") + kProgram + QStringLiteral(" [options] [DIR]") + text.mid(end);
  }
};

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// The bytes DIR came as: a folder name that is not valid in the locale's
// encoding is entered as given, not as its decoded text.
QByteArray RawArgument(int argc, char* argv[], const QString& decoded) {
  for (int i = argc - 1; i >= 1; --i) {
    if (QString::fromLocal8Bit(argv[i]) == decoded) return QByteArray(argv[i]);
  }
  return decoded.toLocal8Bit();
}

void PrintBytes(std::FILE* stream, const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

// The list, or a message on stderr and nullopt when it cannot be read.
std::optional<std::vector<Vehicle>> ReadVehicleList() {
  int error = 0;
  std::vector<Vehicle> vehicles = ReadVehicles(&error);
  if (error == 0) return vehicles;
  Print(stderr, QStringLiteral("%1: cannot read the list of vehicles %2: %3\n")
                    .arg(kProgram, QFile::decodeName(VehicleListPath().c_str()),
                         QString::fromLocal8Bit(std::strerror(error))));
  return std::nullopt;
}

// --list-vehicles: "name<TAB>folder" lines, the name in UTF-8 and the folder
// as the file system has it.
int ListVehicles() {
  const std::optional<std::vector<Vehicle>> vehicles = ReadVehicleList();
  if (!vehicles) return kExitCannotStart;
  std::string out;
  for (const Vehicle& vehicle : *vehicles) out += CodePageToUtf8(vehicle.name) + '\t' + vehicle.folder + '\n';
  PrintBytes(stdout, out);
  return 0;
}

// --vehicle NAME: its folder becomes the current directory. The exit status
// when it cannot.
std::optional<int> EnterVehicleFolder(const QByteArray& name) {
  const std::optional<std::vector<Vehicle>> vehicles = ReadVehicleList();
  if (!vehicles) return kExitCannotStart;
  const std::string wanted = Utf8ToCodePage(name.toStdString());
  for (const Vehicle& vehicle : *vehicles) {
    if (vehicle.name != wanted) continue;
    if (chdir(vehicle.folder.c_str()) == 0) {
      // Its window open already comes to the front, as when it is chosen
      // from the menu; one that does not answer gets the usual start.
      if (AskWindowToFront(vehicle.folder)) return 0;
      return std::nullopt;
    }
    const int error = errno;
    PrintBytes(stderr, "kelvo: cannot start in the folder of the vehicle " + name.toStdString() + ", " +
                           vehicle.folder + ": " + std::strerror(error) + "\n");
    return kExitCannotStart;
  }
  std::string known;
  for (const Vehicle& vehicle : *vehicles) known += "\n  " + CodePageToUtf8(vehicle.name);
  PrintBytes(stderr, "kelvo: there is no vehicle named " + name.toStdString() +
                         (known.empty() ? std::string("; there are no vehicles yet.\n")
                                        : "; the vehicles are:" + known + "\n"));
  return kExitUsage;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& args) {
  Parser p;
  CommandLine result;
  if (!p.parser.parse(args)) {
    result.action = CommandLine::Action::UsageError;
    result.error = p.parser.errorText();
    return result;
  }
  if (p.parser.isSet(p.help)) {
    result.action = CommandLine::Action::Help;
    return result;
  }
  if (p.parser.isSet(p.version)) {
    result.action = CommandLine::Action::Version;
    return result;
  }
  if (p.parser.isSet(p.listVehicles)) {
    result.action = CommandLine::Action::ListVehicles;
    return result;
  }
  const QStringList positional = p.parser.positionalArguments();
  result.dataFolder = p.parser.isSet(p.dataFolder);
  if (p.parser.isSet(p.vehicle)) result.vehicle = p.parser.value(p.vehicle);
  if (result.vehicle && (!positional.isEmpty() || result.dataFolder)) {
    result.action = CommandLine::Action::UsageError;
    result.error = positional.isEmpty() ? QStringLiteral("--vehicle and --data-folder exclude each other.")
                                        : QStringLiteral("--vehicle and DIR exclude each other.");
  } else if (positional.size() > 1) {
    result.action = CommandLine::Action::UsageError;
    result.error = QStringLiteral("Only one DIR may be given.");
  } else if (positional.size() == 1 && result.dataFolder) {
    result.action = CommandLine::Action::UsageError;
    result.error = QStringLiteral("DIR and --data-folder exclude each other.");
  } else if (positional.size() == 1) {
    result.dir = positional.front();
  }
  return result;
}

QString HelpText() { return Parser().Help(); }

StartCommand ReadCommandLine(int argc, char* argv[]) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = ParseCommandLine(args);
  StartCommand next;
  switch (line.action) {
    case CommandLine::Action::Help:
      Print(stdout, HelpText());
      next.exitStatus = 0;
      return next;
    case CommandLine::Action::Version:
      Print(stdout, QStringLiteral("Kelvo %1\n").arg(QString::fromLatin1(ProgramVersion())) + kLicenceLines);
      next.exitStatus = 0;
      return next;
    case CommandLine::Action::ListVehicles:
      next.exitStatus = ListVehicles();
      return next;
    case CommandLine::Action::UsageError:
      Print(stderr, kProgram + QStringLiteral(": ") + line.error + QLatin1Char('\n') + HelpText());
      next.exitStatus = kExitUsage;
      return next;
    case CommandLine::Action::Start:
      break;
  }
  if (line.vehicle) {
    next.exitStatus = EnterVehicleFolder(RawArgument(argc, argv, *line.vehicle));
    if (next.exitStatus) return next;
  }
  if (line.dir) {
    if (chdir(RawArgument(argc, argv, *line.dir).constData()) != 0) {
      const int error = errno;
      Print(stderr, QStringLiteral("%1: cannot start in %2: %3\n")
                        .arg(kProgram, *line.dir, QString::fromLocal8Bit(std::strerror(error))));
      next.exitStatus = kExitCannotStart;
      return next;
    }
  }
  next.dataFolder = line.dataFolder;
  return next;
}

}  // namespace kelvo
