// The command bar's keys.
#include "ui/CommandShortcuts.h"

#include <QFrame>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <array>

#include "ui/THelpViewer.h"
#include "ui/TfrmMain.h"

namespace vexor {

namespace {

struct TCommandKey {
  const char* Button;
  const char* Key;
};

// Letters for the commands used every turn; digits for the classes (Ctrl puts them in
// reserve); Escape for the system functions, as games do.
constexpr std::array<TCommandKey, 17> CommandKeys = {{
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

}  // namespace vexor
