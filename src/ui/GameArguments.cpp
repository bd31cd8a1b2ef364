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

TGameArguments ParseGameArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options have one dash and whole words: -platform offscreen, -style=fusion.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOption(help);
  parser.addOption(version);
  for (const QString& name : QtValueOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
  for (const QString& name : QtFlagOptions) parser.addOption(QCommandLineOption(name));

  TGameArguments parsed;
  if (!parser.parse(QStringList{"vexor"} + arguments)) {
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
  if (!files.isEmpty()) parsed.File = files.first();
  return parsed;
}

}  // namespace vexor
