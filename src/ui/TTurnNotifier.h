// SPDX-License-Identifier: GPL-3.0-or-later
// "Your turn" as a desktop notification (the freedesktop notification service over the
// session bus), for a player whose game window is in the background when the shared file
// hands them their turn. Nothing at all is sent where no notification service runs.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vexor {

class TTurnNotifier : public QObject {
  Q_OBJECT

 public:
  explicit TTurnNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

  // The notification's texts.
  static QString Summary() { return tr("Your turn", "the notification's title"); }
  static QString Body(const QString& nation, int gameTurn);
  static QString Action() { return tr("Show the game", "the notification's button"); }

  // Sends the notification (it replaces this program's previous one); false, and nothing
  // sent, when the bus or the service is not there.
  bool Notify(const QString& nation, int gameTurn);
  // The service's id of the last notification; 0 before its answer.
  uint LastNotification() const { return LastId; }

 signals:
  // The player clicked the notification: the game's window is to come forward.
  void Clicked();

 private slots:
  void ActionInvoked(uint id, const QString& action);

 private:
  QDBusConnection Bus;
  uint LastId = 0;
  bool Listening = false;
};

}  // namespace vexor
