// SPDX-License-Identifier: GPL-3.0-or-later
// The turn notification over D-Bus.
#include "ui/TTurnNotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "ui/ApplicationSetup.h"

namespace vexor {

namespace {
// Sends the notification without waiting and remembers the id the service answers with. That id
// does two jobs: the next Notify passes it along to replace the old notification, and
// ActionInvoked compares it to pick out clicks on our own. The click signal is subscribed to on
// the first Notify that finds the service, and tried again later if that failed.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");
// The type matters: a uchar travels as a D-Bus byte, which the urgency hint calls for, while an
// int would not.
constexpr uchar NormalUrgency = 1;
}  // namespace

TTurnNotifier::TTurnNotifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), Bus(bus) {}

QString TTurnNotifier::Body(const QString& nation, int gameTurn) {
  return tr("%1 is to move in game turn %2.", "notification: %1 a nation's name, %2 the game turn's number")
      .arg(nation)
      .arg(gameTurn);
}

bool TTurnNotifier::Notify(const QString& nation, int gameTurn) {
  if (!Bus.isConnected() || !Bus.interface()) return false;
  // A service that is not running is not started for this: no notification at all.
  if (!Bus.interface()->isServiceRegistered(Service).value()) return false;
  if (!Listening)
    Listening = Bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                            SLOT(ActionInvoked(uint, QString)));
  QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
  // The desktop entry's id (org.vexor.Vexor.desktop less its suffix) and its icon: the
  // desktop groups the notification under the game and may show its settings for it.
  const QString entry = QString::fromLatin1(DesktopId);
  const QVariantMap hints{{QStringLiteral("desktop-entry"), entry},
                          {QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency)}};
  call << QStringLiteral("Vexor") << LastId << entry << Summary() << Body(nation, gameTurn)
       << QStringList{DefaultAction, Action()} << hints << -1;
  // Never wait on the service: the window keeps answering while the reply comes.
  auto* watcher = new QDBusPendingCallWatcher(Bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    if (reply.isValid()) LastId = reply.value();
    w->deleteLater();
  });
  return true;
}

void TTurnNotifier::ActionInvoked(uint id, const QString& action) {
  // Other programs' notifications arrive here too.
  if (id == LastId && LastId != 0 && action == DefaultAction) emit Clicked();
}

}  // namespace vexor
