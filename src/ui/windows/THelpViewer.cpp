// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "ui/windows/THelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmLegend.h"

namespace vexor {

namespace {

// Where a window's help context and its own topic lead in the manual.
struct TWindowHelp {
  // Zero stands for a window without a context of its own: ContextAnchor has no case for it and
  // falls back to "contents".
  int Context;
  // An anchor tried before the context's section; "" goes straight to that section.
  const char* Topic;
};

const QHash<QString, TWindowHelp>& WindowHelp() {
  // Built on the first call and shared from then on. The keys must equal the object names the
  // windows give themselves, such as "frmAbout": a window whose name is not listed here gets no
  // help from F1.
  static const QHash<QString, TWindowHelp> table = {
      {"frmMain", {1, ""}},
      {"frmSplash", {10, "startup"}},
      {"frmUnitList", {10, "unitlist"}},
      {"frmNewTurn", {10, "newturn"}},
      {"frmReserves", {9, ""}},
      {"frmBuild", {5, ""}},
      {"frmNewGame", {2, ""}},
      {"frmSystem", {10, "system"}},
      {"frmProduction", {3, ""}},
      {"frmScores", {7, ""}},
      {"frmGrant", {6, ""}},
      {"frmAbout", {4, ""}},
      {"frmComputer", {10, "computer"}},
      {"frmHiScore", {7, "hiscores"}},
      {"frmWaiting", {11, "waiting"}},
      // Windows without a help context of their own still have their pages.
      {"frmZoom", {0, "factbox"}},
      {"frmNetwork", {0, "networksetup"}},
      {"frmDeployment", {0, "deployment"}},
  };
  return table;
}

// Falls back to null by itself when the viewer is destroyed along with the window that owns it, so
// ShowHelpAt can tell that it has to make a new one.
QPointer<THelpViewer> TheViewer;

// The manual's text, read once, to know which anchors it holds.
const QString& ManualText() {
  // A failed read is kept as an empty text too: no topic is found in it, and ShowHelpAt then uses
  // the context's anchor.
  static const QString text = [] {
    std::string bytes;
    return ReadWholeFile(THelpViewer::ManualPath().toStdString(), bytes, TFileKind::Manual)
               ? QString::fromStdString(bytes)
               : QString();
  }();
  return text;
}

// A plain text search, not an HTML parse: the topic "unitlist" is found only where the manual
// holds name="unitlist" with exactly these quotes and this case.
bool ManualHasAnchor(const QString& anchor) { return ManualText().contains(QString("name=\"%1\"").arg(anchor)); }

class THelpKeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || qobject_cast<THelpViewer*>(window)) return false;
    // On the map the help a player needs is what its marks mean.
    if (qobject_cast<TMapBoard*>(widget)) {
      if (!key->isAutoRepeat()) ShowLegend(window);
      return true;
    }
    const QString name = window->objectName();
    if (!WindowHelp().contains(name)) return false;
    if (!key->isAutoRepeat()) ShowHelpAt(window, THelpViewer::WindowContext(name), THelpViewer::WindowTopic(name));
    return true;
  }
};

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent) {
  setObjectName("frmHelp");
  setWindowTitle(tr("Vexor Help"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(false);
  setSizeGripEnabled(true);
  resize(760, 640);

  Browser = new QTextBrowser(this);
  Browser->setObjectName("Browser");
  Browser->setOpenExternalLinks(true);
  Browser->setSearchPaths({QString::fromStdString(DataDirectory()) + "help"});
  // The manual's headings and tables are coloured for a light page: the page keeps its own
  // under a dark desktop palette, with links that read on it.
  FixFieldColours(*Browser, Qt::black, Qt::white);
  QPalette page = Browser->palette();
  page.setColor(QPalette::Link, QColor(0, 0, 170));
  page.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
  Browser->setPalette(page);
  // A page takes its links' colour from the desktop's palette as it is read: the page
  // says its own.
  Browser->document()->setDefaultStyleSheet("a { color: #0000aa; }");

  pbContents = new QPushButton(tr("C&ontents"), this);
  pbLegend = new QPushButton(tr("Map &Legend"), this);
  pbLegend->setObjectName("pbLegend");
  pbBack = new QPushButton(tr("&Back"), this);
  pbClose = new QPushButton(tr("&Close"), this);
  pbBack->setEnabled(false);
  for (QPushButton* pb : {pbContents, pbLegend, pbBack}) pb->setAutoDefault(false);
  connect(pbLegend, &QPushButton::clicked, this, [this] { ShowLegend(this); });
  pbClose->setDefault(true);
  connect(pbContents, &QPushButton::clicked, this, [this] { ShowAnchor("contents"); });
  connect(pbBack, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(Browser, &QTextBrowser::backwardAvailable, pbBack, &QPushButton::setEnabled);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pbContents);
  buttons->addWidget(pbLegend);
  buttons->addWidget(pbBack);
  buttons->addStretch(1);
  buttons->addWidget(pbClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Browser, 1);
  layout->addLayout(buttons);
}

// The manual in the interface's language (help/vexor_de.html) when the data folder has it,
// else the English one.
QString THelpViewer::ManualPath() {
  const QString language = QLocale().name().section('_', 0, 0);
  if (!language.isEmpty() && language != "en" && language != "C") {
    QString translated = QString::fromStdString(FindDataFile(("help/vexor_" + language + ".html").toStdString()));
    if (QFileInfo(translated).isFile()) return translated;
  }
  return QString::fromStdString(FindDataFile("help/vexor.html"));
}

QString THelpViewer::ContextAnchor(int context) {
  switch (context) {
    case 1:
      return "main";
    case 2:
      return "newgame";
    case 3:
      return "production";
    case 4:
      return "about";
    case 5:
      return "build";
    case 6:
      return "grant";
    case 7:
      return "scores";
    case 9:
      return "reserves";
    case 10:
      return "windows";
    case 11:
      return "network";
    default:
      return "contents";
  }
}

// A name not in the table gives 0, the same answer as a listed window without a context.
int THelpViewer::WindowContext(const QString& windowName) {
  const auto it = WindowHelp().find(windowName);
  return it == WindowHelp().end() ? 0 : it->Context;
}

QString THelpViewer::WindowTopic(const QString& windowName) {
  const auto it = WindowHelp().find(windowName);
  return it == WindowHelp().end() ? QString() : QString(it->Topic);
}

void THelpViewer::ShowAnchor(const QString& anchor) {
  // The browser reads the file itself: a pipe or a huge file in its place shows nothing,
  // as a missing manual does, instead of holding the program.
  if (!IsReadableFile(ManualPath().toStdString(), TFileKind::Manual)) {
    Browser->clear();
    return;
  }
  QUrl url = QUrl::fromLocalFile(ManualPath());
  // Without a fragment the page opens at its top.
  if (!anchor.isEmpty()) url.setFragment(anchor);
  Browser->setSource(url);
}

// Follows the links the reader clicks as well, since the browser updates its source with each of
// them.
QString THelpViewer::CurrentAnchor() const { return Browser->source().fragment(); }

THelpViewer* OpenHelpViewer() { return TheViewer.data(); }

THelpViewer& ShowHelpAt(QWidget* from, int context, const QString& topic) {
  // A modal dialog takes input only from itself and its own windows: the help goes over it.
  QWidget* owner = QApplication::activeModalWidget();
  // With neither a modal dialog nor a calling window the owner stays null and the help stands
  // alone.
  if (!owner && from) owner = from->window();
  // The owner deletes the viewer with itself. Closing merely hides it, so the next call finds the
  // same window with its history.
  if (!TheViewer) TheViewer = new THelpViewer(owner);
  THelpViewer& viewer = *TheViewer;
  if (viewer.parentWidget() != owner) {
    const QRect place = viewer.geometry();
    // Qt::Window keeps the viewer a window of its own instead of a child drawn inside the owner.
    // Changing the parent hides it and can move it, hence the saved geometry and the show() below.
    viewer.setParent(owner, viewer.windowFlags() | Qt::Window);
    viewer.setGeometry(place);
  }
  viewer.ShowAnchor(!topic.isEmpty() && ManualHasAnchor(topic) ? topic : THelpViewer::ContextAnchor(context));
  viewer.show();
  viewer.raise();
  viewer.activateWindow();
  return viewer;
}

void InstallHelpKey() {
  static THelpKeyFilter* filter = nullptr;
  // Before the application object exists nothing is recorded, so a later call can still install
  // the filter; after that, further calls do nothing.
  if (filter || !qApp) return;
  filter = new THelpKeyFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace vexor
