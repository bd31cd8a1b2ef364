// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameArguments.h"

#include <QCommandLineParser>

namespace vexor {

namespace {

// The options QGuiApplication and QApplication take out of the command line themselves.
const QStringList QtValueOptions = {"platform",      "platformpluginpath",
                                    "platformtheme", "plugin",
                                    "qmljsdebugger", "qwindowgeometry",
                                    "geometry",      "qwindowicon",
                                    "icon",          "qwindowtitle",
                                    "title",         "session",
                                    "display",       "name",
                                    "style",         "stylesheet"};
const QStringList QtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

TGameArguments ParseGameArguments(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  // Qt's options have one dash and whole words: -platform offscreen, -style=fusion.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOption(help);
  parser.addOption(version);
  for (const QString& name : QtValueOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
  for (const QString& name : QtFlagOptions) parser.addOption(QCommandLineOption(name));

  // Latin-1 maps each byte to one character and back, so the file's name keeps its bytes
  // (a name that is not UTF-8 does not survive QString::fromLocal8Bit), while the options,
  // all ASCII, read as they are.
  QStringList words{"vexor"};
  for (const std::string& argument : arguments) words << QString::fromLatin1(argument);
  TGameArguments parsed;
  if (!parser.parse(words)) {
    parsed.Action = TGameArguments::TAction::Usage;
    return parsed;
  }
  if (parser.isSet(help)) {
    parsed.Action = TGameArguments::TAction::Help;
    return parsed;
  }
  if (parser.isSet(version)) {
    parsed.Action = TGameArguments::TAction::Version;
    return parsed;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    parsed.Action = TGameArguments::TAction::Usage;
    return parsed;
  }
  if (!files.isEmpty()) parsed.File = files.first().toLatin1().toStdString();
  return parsed;
}

TGameArguments ParseGameArguments(int argc, const char* const argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseGameArguments(arguments);
}

}  // namespace vexor
