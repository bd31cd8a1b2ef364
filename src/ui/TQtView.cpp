// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop view.
#include "ui/TQtView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "flow/Game.h"
#include "flow/TurnSequence.h"
#include "model/Messages.h"
#include "ui/ApplicationSetup.h"
#include "ui/CombatResults.h"
#include "ui/MoveRefusals.h"
#include "ui/Preferences.h"
#include "ui/TProfile.h"
#include "ui/Translations.h"
#include "ui/ZoneNames.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TResultsStrip.h"
#include "ui/media/ShakeFrames.h"
#include "ui/windows/TfrmHandOver.h"
#include "ui/windows/TfrmMain.h"
#include "ui/windows/TfrmNetwork.h"
#include "ui/windows/TfrmWaiting.h"

namespace vexor {

namespace {

// Answers the game's requests with Qt dialogs and passes its notices on to the main window and the
// map panel. Messages, text input and the two file choosers run as modal dialogs, so the game
// waits inside the call until the player has answered. Effects and refreshes are mostly one-line
// forwards to Main. The view itself keeps little: the last file names of this run, and the two
// network windows once they are made. The last folder used goes to the profile, so Save and Open
// share it across runs.
const QString GameFilter = "Vexor (*.VXG)";
const QString GameExtension = "VXG";
// Section is a compile-time constant, so this string can be built at program start without
// depending on another file's initialisation order.
const QString SavesFolderKey = QString("%1/SavesFolder").arg(TProfile::Section);

// Any value other than the two named gets a lone OK button; Result falls back to OK in the same
// way, so the two switches must be changed together.
QMessageBox::StandardButtons Buttons(TMsgButtons buttons) {
  switch (buttons) {
    case TMsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon Icon(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Warning:
      return QMessageBox::Warning;
    case TMsgKind::Confirmation:
      return QMessageBox::Question;
    default:
      return QMessageBox::Information;
  }
}

// A box closed without a button answers as its most cautious button.
TMsgResult Result(int pressed, TMsgButtons buttons) {
  switch (pressed) {
    case QMessageBox::Yes:
      return TMsgResult::Yes;
    case QMessageBox::No:
      return TMsgResult::No;
    case QMessageBox::Ok:
      return TMsgResult::Ok;
    case QMessageBox::Cancel:
      return TMsgResult::Cancel;
    default:
      // standardButton gives NoButton when no button was clicked, which lands here; a Yes/No box
      // then answers No.
      return buttons == TMsgButtons::YesNoCancel ? TMsgResult::Cancel
             : buttons == TMsgButtons::YesNo     ? TMsgResult::No
                                                 : TMsgResult::Ok;
  }
}

QMessageBox::StandardButton Button(TMsgResult answer) {
  switch (answer) {
    case TMsgResult::Yes:
      return QMessageBox::Yes;
    case TMsgResult::No:
      return QMessageBox::No;
    case TMsgResult::Ok:
      return QMessageBox::Ok;
    default:
      return QMessageBox::NoButton;
  }
}

// Keys typed in the box's first moments were meant for what came before it (a report the
// player was clicking through): they are dropped.
class TStrayKeyGuard : public QObject {
 public:
  explicit TStrayKeyGuard(QWidget& box) : Box(box) {
    Shown.start();
    qApp->installEventFilter(this);
  }
  ~TStrayKeyGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
        type != QEvent::Shortcut)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &Box && Shown.elapsed() < TQtView::StrayKeyMs;
  }

 private:
  QWidget& Box;
  QElapsedTimer Shown;
};

// Enter gives the careful answer, and only it: no other button takes Enter by having the
// focus. The focus rests on the careful answer, or on none of the answers.
void MakeCareful(QMessageBox& box, TMsgResult careful) {
  for (QAbstractButton* button : box.buttons())
    if (auto* push = qobject_cast<QPushButton*>(button)) {
      push->setAutoDefault(false);
      push->setDefault(false);
    }
  if (auto* answer = qobject_cast<QPushButton*>(box.button(Button(careful)))) {
    box.setDefaultButton(answer);
    answer->setFocus();
  } else {
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    box.setFocus();
  }
}

TMsgResult AskCarefullyIn(QMessageBox& box, TMsgButtons buttons, TMsgResult careful) {
  if (buttons == TMsgButtons::YesNoCancel) box.setEscapeButton(QMessageBox::Cancel);
  if (buttons == TMsgButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  MakeCareful(box, careful);
  TStrayKeyGuard guard(box);
  box.exec();
  return Result(box.standardButton(box.clickedButton()), buttons);
}

}  // namespace

// The title's width in pixels in the given font plus a fixed margin of 160, so a title 200 pixels
// wide asks for a field of 360.
int TQtView::InputWidthFor(const QString& title, const QFontMetrics& metrics) {
  return metrics.horizontalAdvance(title) + 160;
}

QString TQtView::MessageCaption(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Warning:
      return QCoreApplication::translate("TQtView", "Warning");
    case TMsgKind::Confirmation:
      return QCoreApplication::translate("TQtView", "Confirm");
    default:
      return QCoreApplication::translate("TQtView", "Information");
  }
}

TMsgResult TQtView::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  QMessageBox box(Icon(kind), MessageCaption(kind), GameText(text), Buttons(buttons), &Main);
  // Messages carry file names and saved games' texts: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  if (buttons == TMsgButtons::YesNoCancel) box.setEscapeButton(QMessageBox::Cancel);
  if (buttons == TMsgButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  box.exec();
  return Result(box.standardButton(box.clickedButton()), buttons);
}

TMsgResult TQtView::AskCarefully(const std::string& text, TMsgKind kind, TMsgButtons buttons, TMsgResult careful) {
  QMessageBox box(Icon(kind), MessageCaption(kind), GameText(text), Buttons(buttons), &Main);
  return AskCarefullyIn(box, buttons, careful);
}

bool TQtView::ConfirmStrandedAircraft(const TGame& game, const std::string& text) {
  QMessageBox box(Icon(TMsgKind::Confirmation), MessageCaption(TMsgKind::Confirmation), GameText(text),
                  Buttons(TMsgButtons::YesNo), &Main);
  QStringList lost;
  for (const TStrandedAircraft& aircraft : StrandedAircraft(game))
    lost << QCoreApplication::translate("TQtView", "%1: %2 in %3", "unit type, count, zone")
                .arg(GameText(UnitName(aircraft.Type)))
                .arg(aircraft.Count)
                .arg(ZoneName(game.World, game.World.Tile(aircraft.Zone)));
  box.setInformativeText(lost.join('\n'));
  return AskCarefullyIn(box, TMsgButtons::YesNo, TMsgResult::No) == TMsgResult::Yes;
}

bool TQtView::InputText(const std::string& caption, const std::string& prompt, std::string& value) {
  QInputDialog dialog(&Main);
  dialog.setWindowTitle(GameText(caption));
  dialog.setLabelText(GameText(prompt));
  if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(QString::fromStdString(value));
  // Wide enough for its title, with room for the frame's buttons beside it (the dialog's
  // layout sets its least size from its parts, so the field is made that wide).
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    field->setMinimumWidth(InputWidthFor(dialog.windowTitle(), dialog.fontMetrics()));
    // The only text the game asks for is a name for the gallery.
    field->setMaxLength(HighScoreNameLength);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue().toStdString();
  return true;
}

void TQtView::PlaySound(const std::string& fileName) { Main.Sound().Play(fileName); }

void TQtView::Beep() { QApplication::beep(); }

// Panel2 must exist by the time an effect is asked for; TileChanged is the one notice here that
// tolerates its absence.
void TQtView::FlashZone(const TVexorTileBase& zone, TRgb color) { Main.Panel2->FlashZone(zone, color); }

void TQtView::ZoneBombed(const TVexorTileBase& zone) { Main.Panel2->PlayShake(zone, BombingFrames(Dice)); }

void TQtView::ZoneBombarded(const TVexorTileBase& zone, int /*infantryLost*/, int /*armorLost*/) {
  // The losses are told by the message that follows; the zone only shakes.
  Main.Panel2->PlayShake(zone, BombardmentFrames(Dice));
}

void TQtView::ShowAtomicBlast(const TVexorTileBase& zone) { Main.Panel2->AtomicBlast(zone); }

void TQtView::ShowNewTurnEvents(TGame&) { Main.ShowNewTurnEvents(); }
bool TQtView::Confirm(TConfirmation what, const std::string& text) {
  if (!Asks(ReadPreferences(Main.ProfileSettings()), what)) return true;
  return TGameView::Confirm(what, text);
}

void TQtView::ShowProduction(TGame& game) {
  // A person's turn begins here: in a hot-seat game the board stays hidden until the
  // nation's own player is at the screen.
  if (HandOverDue(game.State, LastPerson) && HandOverWanted(Main.ProfileSettings())) {
    Main.Panel2->hide();
    TfrmHandOver cover(game.State.CurrentNation, &Main);
    cover.exec();
  }
  LastPerson = game.State.CurrentNation;
  Main.ShowProduction();
}
void TQtView::ShowHighScores(TGame&) { Main.ShowHighScores(); }
void TQtView::ShowSystemFunctions(TGame&) { Main.ShowSystemFunctions(); }
bool TQtView::ShowNewGameOptions(TGame&) { return Main.ShowNewGameOptions(); }
void TQtView::ShowAbout() { Main.ShowAbout(); }

QString TQtView::SavesFolder() const {
  QString last = Main.ProfileSettings().value(SavesFolderKey).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  QString given = Main.StartOptions().SavesFolder;
  if (!given.isEmpty()) {
    QDir().mkpath(given);
    return given;
  }
  // Without a data folder the dialog starts where it will; nothing is made anywhere.
  const QString data = GameDataFolder();
  if (data.isEmpty()) return QString();
  QDir().mkpath(data + "/saves");
  return data + "/saves";
}

// Keeps the folder alone: for /games/war/a.VXG the profile gets /games/war.
void TQtView::RememberSavesFolder(const QString& file) {
  Main.ProfileSettings().setValue(SavesFolderKey, QFileInfo(file).absolutePath());
}

bool TQtView::ChooseSaveGameFile(std::string& path) {
  const QString start = LastSaveName.isEmpty() ? SavesFolder() : LastSaveName;
  QFileDialog dialog(&Main, QCoreApplication::translate("TQtView", "Save Game"), start, GameFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(GameExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  LastSaveName = dialog.selectedFiles().first();
  RememberSavesFolder(LastSaveName);
  path = QFile::encodeName(LastSaveName).toStdString();
  return true;
}

bool TQtView::ChooseOpenGameFile(std::string& path) {
  const QString saves = SavesFolder();
  const QString start = LastOpenName.isEmpty() ? saves : LastOpenName;
  QFileDialog dialog(&Main, QCoreApplication::translate("TQtView", "Open a Saved Game"), start, GameFilter);
  // The saves folder and the autosave's folder are a click away wherever the dialog starts.
  QList<QUrl> places = dialog.sidebarUrls();
  places << QUrl::fromLocalFile(QDir(saves).absolutePath());
  const QString autosave = QFile::decodeName(QByteArray::fromStdString(Main.Game().Paths.AutosaveFile));
  if (!autosave.isEmpty()) places << QUrl::fromLocalFile(QFileInfo(autosave).absolutePath());
  dialog.setSidebarUrls(places);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(GameExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  LastOpenName = dialog.selectedFiles().first();
  RememberSavesFolder(LastOpenName);
  path = QFile::encodeName(LastOpenName).toStdString();
  return true;
}

void TQtView::SoundMusicChanged(const TGame&) {
  Main.ShowToggles();
  Main.MusicChanged();
}

void TQtView::RunComputerTurn(TGame&, const std::function<void()>& playTurn) { Main.RunComputerTurn(playTurn); }

void TQtView::SelectionChanged(const TGame&) { Main.ShowSelectedZone(); }

void TQtView::CommandsChanged(const TGame& game) {
  Main.ShowCommands(game.Commands());
  Main.RefillUnitList();
}

void TQtView::GameReplaced(const TGame& game) {
  LastPerson = -1;
  Main.ShowWholeGame();
  CommandsChanged(game);
}

void TQtView::ResourcesChanged(const TGame&) { Main.RefreshResources(); }

void TQtView::TurnStarted(const TGame&) {
  Main.ShowCurrentPlayer();
  Main.ShowStatusMessage({});
  Main.stripResults->Clear();
}

void TQtView::CombatOver(const TGame& game, const TCombatResult& result) {
  const QString text = CombatResultText(game, result);
  Main.ShowStatusMessage(text);
  // The profile may ask for the boxes the AA fire, the bombing and the shelling once had.
  if (!result.Report.empty() && ReadPreferences(Main.ProfileSettings()).ResultBoxes)
    ShowMessage(result.Report, TMsgKind::Information, TMsgButtons::Ok);
  else
    Main.stripResults->Add(text);
}

void TQtView::MoveRefused(const TGame& game, int source, int target, TRefusal refusal) {
  Main.ShowStatusMessage(MoveRefusalText(game, source, target, refusal));
}

void TQtView::ScrollToZone(const TVexorTileBase& zone) { Main.ScrollToZone(zone); }

// Returns before the turn starts. The timer holds game by reference, so the game must still exist
// when the event loop gets to it; with Main as the context, the call is dropped if the main window
// is gone first.
void TQtView::TurnStartPending(TGame& game) {
  // The next turn starts from the event loop, so a chain of computer turns never nests.
  QTimer::singleShot(0, &Main, [&game] { game.RunPendingTurnStart(); });
}

// The window keeps the game of the first call and later calls reuse it, so the same TGame must be
// passed each time. ShowNetworkWait works alike.
void TQtView::ShowNetworkSetup(TGame& game) {
  if (!frmNetwork) frmNetwork = new TfrmNetwork(game, &Main);
  frmNetwork->exec();
}

void TQtView::ShowNetworkWait(TGame& game, TNation toMove) {
  // One waiting screen for the run: its waiting remembers the turns this program took.
  if (!frmWaiting) frmWaiting = new TfrmWaiting(game, &Main);
  frmWaiting->ShowWaiting(toMove);
}

// A tile can change while there is no map panel yet; the notice is then simply dropped.
void TQtView::TileChanged(const TVexorTileBase& zone) {
  if (Main.Panel2) Main.Panel2->ZoneChanged(zone);
}

void TQtView::MoveCursorChanged(bool moveCursor) { Main.SetMoveCursor(moveCursor); }

}  // namespace vexor
