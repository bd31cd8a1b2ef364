// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop's notification service, for tests: it owns
// org.freedesktop.Notifications on the session bus it is given, writes every call to Notify
// as one JSON line to a file, and with --click-when FILE clicks the last notification as
// soon as FILE exists (and removes FILE), as often as the test creates it.
//
//   vexor-notification-stub LOG [--click-when FILE]
//
// It prints "ready" once the name is its own and runs until it is killed.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

class TNotificationStub : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  TNotificationStub(const QString& log, const QString& clickWhen) : Log(log), ClickWhen(clickWhen) {
    if (ClickWhen.isEmpty()) return;
    connect(&Watch, &QTimer::timeout, this, [this] {
      if (LastId == 0 || !QFile::exists(ClickWhen)) return;
      QFile::remove(ClickWhen);
      emit ActionInvoked(LastId, "default");
    });
    Watch.start(20);
  }

 public slots:
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap& hints, int timeout) {
    const uint id = replaces != 0 ? replaces : ++LastId;
    QJsonObject call{{"app", app},
                     {"replaces", static_cast<int>(replaces)},
                     {"icon", icon},
                     {"summary", summary},
                     {"body", body},
                     {"actions", QJsonArray::fromStringList(actions)},
                     {"timeout", timeout},
                     {"desktopEntry", hints.value("desktop-entry").toString()},
                     {"id", static_cast<int>(id)}};
    QFile file(Log);
    if (file.open(QIODevice::Append)) file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + "\n");
    return id;
  }
  QStringList GetCapabilities() { return {"actions", "body"}; }
  void CloseNotification(uint id) { emit NotificationClosed(id, 3); }
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    vendor = "Vexor tests";
    version = "1";
    specVersion = "1.2";
    return "vexor-notification-stub";
  }

 signals:
  void ActionInvoked(uint id, const QString& actionKey);
  void NotificationClosed(uint id, uint reason);

 private:
  QString Log;
  QString ClickWhen;
  QTimer Watch;
  uint LastId = 0;
};

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: vexor-notification-stub LOG [--click-when FILE]\n");
    return 2;
  }
  const qsizetype click = args.indexOf("--click-when");
  TNotificationStub stub(args[1], click > 0 && click + 1 < args.size() ? args[click + 1] : QString());
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject("/org/freedesktop/Notifications", &stub,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerService("org.freedesktop.Notifications")) {
    std::fprintf(stderr, "vexor-notification-stub: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}

#include "NotificationStub.moc"
