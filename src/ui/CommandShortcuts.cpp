// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar's keys.
#include "ui/CommandShortcuts.h"

#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <array>

#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmMain.h"

namespace vexor {

namespace {

struct TCommandKey {
  const char* Button;
  const char* Key;
};

// Letters for the commands used every turn; digits for the classes (Ctrl puts them in
// reserve); Escape for the system functions, as games do.
constexpr std::array<TCommandKey, 18> CommandKeys = {{
    {"pbUndo", "Ctrl+Z"},
    {"pbEndTurn", "E"},
    {"pbBuildUnit", "B"},
    {"pbViewUnits", "U"},
    {"pbDeployment", "D"},
    {"pbScores", "S"},
    {"pbViewProd", "P"},
    {"pbSystem", "Esc"},
    {"pbManage", "M"},
    {"pbSwapReserves", "W"},
    {"pbActivateAll", "A"},
    {"pbReserveAll", "R"},
    {"pbActiveLand", "1"},
    {"pbReserveLand", "Ctrl+1"},
    {"pbActiveAir", "2"},
    {"pbReserveAir", "Ctrl+2"},
    {"pbActiveSea", "3"},
    {"pbReserveSea", "Ctrl+3"},
}};

// The hint keeps its own text; what shows on the screen adds the key.
class THintWithKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || event->type() != QEvent::ToolTip) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), HintWithShortcut(*button), button);
    return true;
  }
};

// The main window's tool windows (the Unit List, the Troop Deployment) keep the command
// bar's keys working while they have the focus, and hand the focus back to the main
// window when they close, so the key that opened one closes it again.
class TKeysToMain : public QObject {
 public:
  explicit TKeysToMain(TfrmMain& main) : QObject(&main), Main(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      if (Main.isVisible()) Main.activateWindow();
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) return false;  // Escape closes the tool window itself
    const QKeySequence pressed(key->keyCombination());
    for (auto* button : Main.panelToolbar->findChildren<QToolButton*>()) {
      if (button->shortcut().isEmpty() || button->shortcut() != pressed) continue;
      if (button->isEnabled()) button->click();
      return true;
    }
    return false;
  }

 private:
  TfrmMain& Main;
};

}  // namespace

QKeySequence CommandShortcut(const QString& buttonName) {
  for (const TCommandKey& key : CommandKeys)
    if (buttonName == key.Button) return QKeySequence(QString(key.Key));
  return {};
}

QString HintWithShortcut(const QToolButton& button) {
  const QKeySequence key = button.shortcut();
  if (key.isEmpty()) return button.toolTip();
  return QString("%1 (%2)").arg(button.toolTip(), key.toString(QKeySequence::NativeText));
}

void InstallCommandShortcuts(TfrmMain& main) {
  auto* hints = new THintWithKey(&main);
  for (const TCommandKey& key : CommandKeys) {
    auto* button = main.panelToolbar->findChild<QToolButton*>(key.Button);
    if (!button) continue;
    button->setShortcut(QKeySequence(QString(key.Key)));
    button->installEventFilter(hints);
  }
  InstallHelpKey();
}

void ShareCommandKeys(TfrmMain& main, QWidget& toolWindow) {
  auto* keys = new TKeysToMain(main);
  toolWindow.installEventFilter(keys);
  for (QWidget* child : toolWindow.findChildren<QWidget*>()) child->installEventFilter(keys);
}

}  // namespace vexor
