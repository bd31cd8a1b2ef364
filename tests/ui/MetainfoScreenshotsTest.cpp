// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshots the metainfo names, drawn from the game's own windows: the start-up
// dialog, the New Turn Events of the first game turn and the main window in Spring 1940.
// `make screenshots` runs this with VEXOR_SCREENSHOT_DIR set and keeps the pictures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "MainWindowFixture.h"
#include "ui/windows/TfrmSplash.h"

namespace vexor::test {
namespace {

QSet<QString> MetainfoImages() {
  QFile file(VEXOR_METAINFO_PATH);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  QSet<QString> names;
  const QRegularExpression image("<image>[^<]*/([^/<]+\\.png)</image>");
  for (auto it = image.globalMatch(text); it.hasNext();) names.insert(it.next().captured(1));
  return names;
}

class MetainfoScreenshots : public MainWindowTest {
 protected:
  QString Shot(QWidget& widget, const QString& name) {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QString path = QDir(Dir).filePath(name);
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    return path;
  }
  QTemporaryDir Scratch;
  QString Dir = [this] {
    const char* wanted = std::getenv("VEXOR_SCREENSHOT_DIR");
    return wanted && *wanted ? QString::fromLocal8Bit(wanted) : Scratch.path();
  }();
};

TEST_F(MetainfoScreenshots, TheGameDrawsEveryPictureTheMetainfoNames) {
  const QSet<QString> named = MetainfoImages();
  ASSERT_FALSE(named.isEmpty()) << VEXOR_METAINFO_PATH;
  ASSERT_TRUE(QDir().mkpath(Dir));
  QSet<QString> drawn;

  Frm->resize(1280, 800);
  Frm->show();
  {
    TfrmSplash splash(Game(), Frm.get());
    splash.show();
    Shot(splash, "start-up.png");
    drawn.insert("start-up.png");
  }

  // A new game of people only: the first game turn's events, then Germany's production.
  Answers.Then([this, &drawn](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "New Turn Events");
    Shot(*w, "new-turn.png");
    drawn.insert("new-turn.png");
    TModalAnswers::DefaultAnswer(w);
  });
  StartNewGame();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Game().State.Turn == 1 && !QApplication::activeModalWidget(); }, 20000));
  Pump();
  Shot(*Frm, "main-window.png");
  drawn.insert("main-window.png");

  EXPECT_EQ(drawn, named) << "the metainfo names the pictures drawn here, no more and no fewer";
  for (const QString& name : named) {
    const QImage image(QDir(Dir).filePath(name));
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_GE(image.width(), 400) << name.toStdString();
  }
}

}  // namespace
}  // namespace vexor::test
