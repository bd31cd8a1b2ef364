// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "ui/windows/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "computer/BattleNets.h"
#include "computer/ComputerPlayer.h"
#include "computer/ExpertComputer.h"
#include "computer/HardComputer.h"
#include "economy/Treasury.h"
#include "flow/SystemFunctions.h"
#include "military/AssignReserves.h"
#include "military/Movement.h"
#include "model/MapScroll.h"
#include "model/Messages.h"
#include "model/ProgramDirectory.h"
#include "model/UnitTable.h"
#include "persistence/AutosaveClaim.h"
#include "ui/ApplicationSetup.h"
#include "ui/CommandShortcuts.h"
#include "ui/EndProgram.h"
#include "ui/GameSentences.h"
#include "ui/NamedColours.h"
#include "ui/Preferences.h"
#include "ui/TBattleCalculator.h"
#include "ui/TQtView.h"
#include "ui/Translations.h"
#include "ui/WindowPerson.h"
#include "ui/ZoneNames.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/TFlag.h"
#include "ui/controls/TFocusRing.h"
#include "ui/controls/TGauge.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TMapZoom.h"
#include "ui/controls/TResultsStrip.h"
#include "ui/controls/TToggleImage.h"
#include "ui/controls/TTouchScroller.h"
#include "ui/controls/WholeCaption.h"
#include "ui/media/Art.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmComputer.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmGrant.h"
#include "ui/windows/TfrmHiScore.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmNewTurn.h"
#include "ui/windows/TfrmProduction.h"
#include "ui/windows/TfrmReserves.h"
#include "ui/windows/TfrmScores.h"
#include "ui/windows/TfrmSettings.h"
#include "ui/windows/TfrmShortcuts.h"
#include "ui/windows/TfrmSplash.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor {

namespace {

// Builds the main window, owns the game and its computer players, and carries messages between
// widgets and game. Clicks and keys become calls on TGame; notices such as ShowCommands,
// ShowSelectedZone and RunComputerTurn bring the game's state back to the widgets or open dialogs.
// The constructor makes the bars and the map before the game, because the map board and the
// calculator are then joined to it. The dialogs come from CreateWindows, which may run later. With
// a first activation to come, showEvent leads to FormActivate and the start-up dialog; without one
// it shows the map directly.
constexpr int ToolbarHeight = 73;
constexpr int StatusHeight = 29;
constexpr int ToolSize = 33;
constexpr int EdgeButtonSize = 14;

// A file in the game's data folder unless given; "" (none kept) without a data folder.
QString DataFilePath(const QString& given, const QString& name) {
  if (!given.isEmpty()) return given;
  const QString folder = GameDataFolder();
  if (folder.isEmpty()) return QString();
  QDir().mkpath(folder);
  return folder + "/" + name;
}

// Runs an action once, from the event loop, after the widget's first paint.
class TOnFirstPaint : public QObject {
 public:
  // The widget becomes the parent, so this object goes when the widget goes, unless it is deleted
  // earlier.
  TOnFirstPaint(QWidget& widget, std::function<void()> action) : QObject(&widget), Action(std::move(action)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the paint event before the widget does, so the action cannot run here. A
    // zero timer puts it off until control is back in the event loop, and returning false lets the
    // painting go ahead.
    if (event->type() == QEvent::Paint && Action) {
      watched->removeEventFilter(this);
      // The exchange empties Action as it is handed over, so another paint cannot start it twice.
      // With this object as the timer's context, deleting it also drops an action that is still
      // waiting.
      QTimer::singleShot(0, this, std::exchange(Action, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> Action;
};

}  // namespace

TfrmMain::TfrmMain(const TfrmMainOptions& options, QWidget* parent)
    : QMainWindow(parent), Options(options), ProfileObject(options.ProfilePath) {
  setObjectName("frmMain");
  setWindowTitle(GameCaption());
  if (options.FirstActivation && options.OpenFile.empty()) TfrmSplash::PreparePicture();
  FontsRead = std::async(std::launch::async, [] { QFontDatabase::families(); });

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);
  CreateToolbar();
  // The command bar's pictures are drawn on a thread while the rest of the window is made.
  std::vector<TArtRequest> buttons;
  for (const QToolButton* button : panelToolbar->findChildren<QToolButton*>())
    buttons.push_back({button->objectName(), button->iconSize()});
  PrepareArtPixmaps(buttons);
  CreateMap();
  CreateStatusBar();
  layout->addWidget(panelToolbar);
  layout->addWidget(ScrollBox1, 1);
  layout->addWidget(panelStatus);

  // The game state with its zones, then the profile's preferences, the computer player's
  // networks with their weights, and the computer player with its rules.
  View = std::make_unique<TQtView>(*this);
  GameObject = std::make_unique<TGame>(*View);
  GameObject->Paths.HighScoreFile = DataFilePath(options.HighScoreFile, "HISCORE.TXT").toStdString();
  // Another running game may hold the usual file: this one then keeps a second.
  AutosaveClaim = std::make_unique<TAutosaveClaim>(DataFilePath(options.AutosaveFile, "AUTOSAVE.VXG").toStdString());
  if (GameObject->Paths.HighScoreFile.empty() || AutosaveClaim->Path().empty())
    if (GameDataFolder().isEmpty())
      View->ShowMessage(tr("The game has no folder for its own files, because neither HOME nor XDG_DATA_HOME names "
                           "one. No high scores and no autosave are kept.")
                            .toStdString(),
                        TMsgKind::Warning, TMsgButtons::Ok);
  GameObject->Paths.AutosaveFile = AutosaveClaim->Path();
  ProfileObject.Read(*GameObject);
  ApplyPreferences(*this, ReadPreferences(ProfileObject.Settings()));
  GameObject->SetComputerLevels(TfrmNewGame::ProfileLevels(ProfileObject.Settings()));
  // The networks open with the program's first window (a closed window closed them):
  // a weights file that could not serve is said at start.
  TBattleNets& nets = ProgramNets();
  if (!nets.netLand.Active() || !nets.netSea.Active()) nets.Open();
  for (const std::string& warning : nets.TakeWarnings()) View->ShowMessage(warning, TMsgKind::Warning, TMsgButtons::Ok);
  Computer = std::make_unique<TComputer>(*GameObject, FindDataFile("RULES.TXT"));
  GameObject->Players.Computer(TComputerLevel::Standard) = Computer.get();
  HardComputer = std::make_unique<THardComputer>(*GameObject, FindDataFile("RULES.TXT"));
  GameObject->Players.Computer(TComputerLevel::Hard) = HardComputer.get();
  ExpertComputer = std::make_unique<TExpertComputer>(*GameObject, FindDataFile("RULES.TXT"));
  GameObject->Players.Computer(TComputerLevel::Expert) = ExpertComputer.get();
  Person = std::make_unique<TWindowPerson>(*GameObject);
  GameObject->Players.Person = Person.get();
  Panel2->SetGame(GameObject.get());
  lblOdds = new QLabel(panelStatus);
  // Beside the toggles at the right end, clear of the zone's name.
  lblOdds->setContentsMargins(0, 0, 12, 0);
  if (auto* bar = qobject_cast<QHBoxLayout*>(panelStatus->layout())) bar->insertWidget(1, lblOdds);
  Calculator = std::make_unique<TBattleCalculator>(*GameObject, *Panel2, *lblOdds);
  connect(Panel2, &TMapBoard::CursorMoved, Calculator.get(), &TBattleCalculator::CursorOn);

  // With the start-up dialog to come, the windows are made once it has been drawn.
  if (!options.FirstActivation) CreateWindows();
  InstallCommandShortcuts(*this);
  CreateDesktopKeys();
  TFocusRing::InstallForApplication();
  ShowCommands(TCommandState{});
  ShowToggles();

  timerMedia.setInterval(100);
  connect(&timerMedia, &QTimer::timeout, this, &TfrmMain::timerMediaTimer);
  timerMedia.start();

  // Room for the whole command bar and the status bar's labels and toggles, and some map.
  const int toggles = 3 * 13 + 2 * 6 + 8;
  setMinimumSize(std::max(pbUndo->geometry().right(), lblZone->geometry().right() + toggles) + 8,
                 ToolbarHeight + StatusHeight + 160);
  // The normal size leaves room for the window manager's frame; the profile brings back
  // the place and state the window was left in.
  const QScreen* screen = QGuiApplication::primaryScreen();
  resize(screen ? screen->availableGeometry().size() * 0.85 : QSize(1024, 768));
  const TWindowPlace place = ProfileObject.ReadWindowPlace();
  if (!place.Geometry.isEmpty()) restoreGeometry(place.Geometry);
  RememberedMaximized = place.Maximized;
}

TfrmMain::~TfrmMain() {
  timerMedia.stop();
  // The windows go before the game they show.
  for (QDialog* window : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) delete window;
  Panel2->SetGame(nullptr);
  ProfileObject.Write(GameObject->State);
  // Full screen counts as maximized: the next start comes back filling the screen, with a
  // window manager's frame.
  ProfileObject.WriteWindowPlace({saveGeometry(), isMaximized() || isFullScreen()});
}

void TfrmMain::ShowAsLeft() {
  // restoreGeometry may have brought a state of its own; the profile's flag decides.
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  if (RememberedMaximized)
    showMaximized();
  else
    showNormal();
}

// --- construction --------------------------------------------------------------------

QToolButton* TfrmMain::ToolButton(const char* name, const char* hint, int x, int y, void (TfrmMain::*handler)()) {
  auto* button = new QToolButton(panelToolbar);
  button->setObjectName(name);
  button->setToolTip(tr(hint));
  // The picture says nothing to a screen reader: the hint is the button's name.
  button->setAccessibleName(tr(hint));
  button->setGeometry(x, y, ToolSize, ToolSize);
  button->setIcon(ArtIcon(name));
  button->setIconSize(QSize(ToolSize - 4, ToolSize - 4));
  connect(button, &QToolButton::clicked, this, handler);
  return button;
}

void TfrmMain::CreateToolbar() {
  panelToolbar = new QFrame(this);
  panelToolbar->setObjectName("panelToolbar");
  panelToolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panelToolbar->setFixedHeight(ToolbarHeight);
  // The command bar's pictures are drawn for light buttons: the bar keeps light ones
  // under any desktop palette.
  FixWindowColours(*panelToolbar, Qt::black, WindowGrey);
  QPalette buttons = panelToolbar->palette();
  buttons.setColor(QPalette::Button, WindowGrey);
  buttons.setColor(QPalette::ButtonText, Qt::black);
  panelToolbar->setPalette(buttons);
  constexpr int top = 4, bottom = 36;
  //: the key is misspelt and stays so: "Assign Active/Reserves", which units of the zone are active
  pbManage = ToolButton("pbManage", QT_TR_NOOP("Assign Acitve/Reserves"), 16, top, &TfrmMain::pbReservesClick);
  pbSwapReserves =
      //: swaps the zone's active units and its reserves
      ToolButton("pbSwapReserves", QT_TR_NOOP("Swap Actives/Reserves"), 16, bottom, &TfrmMain::pbSwapReservesClick);
  pbActivateAll = ToolButton("pbActivateAll", QT_TR_NOOP("Activate All Units"), 48, top, &TfrmMain::pbActivateAllClick);
  pbReserveAll =
      ToolButton("pbReserveAll", QT_TR_NOOP("Place All Units in Reserve"), 48, bottom, &TfrmMain::pbReserveAllClick);
  pbActiveLand = ToolButton("pbActiveLand", QT_TR_NOOP("Activate Land Units"), 80, top, &TfrmMain::pbActiveLandClick);
  pbReserveLand =
      ToolButton("pbReserveLand", QT_TR_NOOP("Place Land Units in Reserve"), 80, bottom, &TfrmMain::pbReserveLandClick);
  pbActiveAir = ToolButton("pbActiveAir", QT_TR_NOOP("Activate Air Units"), 112, top, &TfrmMain::pbActiveAirClick);
  pbReserveAir =
      ToolButton("pbReserveAir", QT_TR_NOOP("Place Air Units in Reserve"), 112, bottom, &TfrmMain::pbReserveAirClick);
  pbActiveSea = ToolButton("pbActiveSea", QT_TR_NOOP("Activate Sea Units"), 144, top, &TfrmMain::pbActiveSeaClick);
  pbReserveSea =
      ToolButton("pbReserveSea", QT_TR_NOOP("Place Sea Units in Reserve"), 144, bottom, &TfrmMain::pbReserveSeaClick);
  pbAirStrike = ToolButton("pbAirStrike", QT_TR_NOOP("Air Strike"), 184, top, &TfrmMain::pbAirStrikeClick);
  pbBomb = ToolButton("pbBomb", QT_TR_NOOP("Strategic Bombing"), 184, bottom, &TfrmMain::pbBombClick);
  //: the key is misspelt and stays so: "Kamikaze", the Japanese suicide air attack
  pbKamakazi = ToolButton("pbKamakazi", QT_TR_NOOP("Kamakazi"), 216, top, &TfrmMain::pbKamakaziClick);
  pbABomb = ToolButton("pbABomb", QT_TR_NOOP("Atomic Bomb"), 216, bottom, &TfrmMain::pbABombClick);
  pbBuildUnit = ToolButton("pbBuildUnit", QT_TR_NOOP("Build Units"), 256, top, &TfrmMain::pbBuildUnitClick);
  pbBuildFactory =
      ToolButton("pbBuildFactory", QT_TR_NOOP("Build Factory"), 256, bottom, &TfrmMain::pbBuildFactoryClick);
  pbBuildAA = ToolButton("pbBuildAA", QT_TR_NOOP("Build AA Gun"), 288, top, &TfrmMain::pbBuildAAClick);
  pbBuildAirfield =
      ToolButton("pbBuildAirfield", QT_TR_NOOP("Build Air Field"), 288, bottom, &TfrmMain::pbBuildAirfieldClick);
  //: the key is misspelt and stays so: "Atomic Research"
  pbResearch = ToolButton("pbResearch", QT_TR_NOOP("Atmoic Research"), 320, top, &TfrmMain::pbResearchClick);
  pbGrant = ToolButton("pbGrant", QT_TR_NOOP("Grant Resources"), 320, bottom, &TfrmMain::pbGrantClick);
  pbViewUnits = ToolButton("pbViewUnits", QT_TR_NOOP("Unit List"), 360, top, &TfrmMain::pbViewUnitsClick);
  //: what the current nation produces in its turn (not the game turn)
  pbViewProd = ToolButton("pbViewProd", QT_TR_NOOP("Production This Turn"), 360, bottom, &TfrmMain::pbViewProdClick);
  pbScores = ToolButton("pbScores", QT_TR_NOOP("Scores"), 392, top, &TfrmMain::pbScoresClick);
  pbDeployment = ToolButton("pbDeployment", QT_TR_NOOP("Troop Deployment"), 392, bottom, &TfrmMain::pbDeploymentClick);
  pbSystem = ToolButton("pbSystem", QT_TR_NOOP("System Functions"), 432, top, &TfrmMain::pbSystemClick);
  //: ends the current nation's turn; the game turn goes on with the next nation
  pbEndTurn = ToolButton("pbEndTurn", QT_TR_NOOP("End Turn"), 432, bottom, &TfrmMain::pbEndTurnClick);

  TouchScroller1 = new TTouchScroller(panelToolbar);
  TouchScroller1->setGeometry(472, 4, 97, 65);
  TouchScroller1->setAccessibleName(TouchScroller1->toolTip());

  pbHelp = new QToolButton(panelToolbar);
  pbHelp->setObjectName("pbHelp");
  pbHelp->setGeometry(576, 4, 41, 65);
  pbHelp->setText(tr("Help"));
  // The caption goes at the first activation; the name stays.
  pbHelp->setAccessibleName(tr("Help"));
  pbHelp->setIcon(ArtIcon("pbHelp"));
  pbHelp->setIconSize(QSize(37, 61));
  connect(pbHelp, &QToolButton::clicked, this, &TfrmMain::pbHelpClick);

  pbUndo = new QToolButton(panelToolbar);
  pbUndo->setObjectName("pbUndo");
  pbUndo->setToolTip(tr("Undo"));
  pbUndo->setText(tr("Undo"));
  pbUndo->setAccessibleName(tr("Undo"));
  pbUndo->setGeometry(624, 4, 41, 65);
  pbUndo->setIcon(ArtIcon("pbUndo"));
  pbUndo->setIconSize(QSize(ArtUndoSize, ArtUndoSize));
  pbUndo->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // The caption under the picture is never cut: a longer word or a larger font widens the
  // button.
  KeepCaptionWhole(*pbUndo);
  connect(pbUndo, &QToolButton::clicked, this, &TfrmMain::pbUndoClick);
}

void TfrmMain::CreateDesktopKeys() {
  // Each with its text, for the Keyboard Shortcuts window lists it.
  const auto key = [this](const QKeySequence& sequence, void (TfrmMain::*handler)(), const QString& text) {
    auto* action = new QAction(text, this);
    action->setShortcut(sequence);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::SaveKey, tr("Save the game"));
  key(QKeySequence(Qt::CTRL | Qt::Key_O), &TfrmMain::OpenKey, tr("Open a saved game"));
  key(QKeySequence(Qt::CTRL | Qt::Key_Q), &TfrmMain::QuitKey, tr("Leave the game"));
  key(QKeySequence(Qt::Key_F11), &TfrmMain::FullScreenKey, tr("Full screen on or off"));
  key(QKeySequence(Qt::CTRL | Qt::Key_Comma), &TfrmMain::ShowSettings, tr("Settings"));
  key(QKeySequence(Qt::CTRL | Qt::Key_F1), &TfrmMain::ShowShortcuts, tr("Keyboard Shortcuts"));
  // Ctrl+plus is Ctrl+= on keyboards whose plus needs Shift.
  key(QKeySequence(QKeySequence::ZoomIn), &TfrmMain::ZoomInKey, tr("Zoom the map in"));
  key(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TfrmMain::ZoomInKey, tr("Zoom the map in"));
  key(QKeySequence(QKeySequence::ZoomOut), &TfrmMain::ZoomOutKey, tr("Zoom the map out"));
  key(QKeySequence(Qt::CTRL | Qt::Key_0), &TfrmMain::ActualSizeKey, tr("The map at its full size"));
}

void TfrmMain::CreateMap() {
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette sea = ScrollBox1->viewport()->palette();
  sea.setColor(QPalette::Window, Navy);
  ScrollBox1->viewport()->setPalette(sea);
  ScrollBox1->viewport()->setAutoFillBackground(true);
  Panel2 = new TMapBoard;
  ScrollBox1->setWidget(Panel2);
  stripResults = new TResultsStrip(ScrollBox1->viewport());
  connect(Panel2, &TMapBoard::ZoneClicked, this, &TfrmMain::tileWesternUSAClick);
  connect(Panel2, &TMapBoard::CursorMoved, this, [this](int zone) {
    const TRect& z = Game().World.Tile(zone).Bounds;
    const QRect r = Panel2->OnBoard(QRect(z.Left, z.Top, z.Width, z.Height));
    ScrollBox1->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
  });
  MapZoom = new TMapZoom(*ScrollBox1, *Panel2);
  connect(MapZoom, &TMapZoom::Zoomed, this, [this] { TouchScroller1->MapResized(); });

  // Over the map, hidden at first; the media timer shows them at the map's ends.
  pbTimeLeft = new QToolButton(this);
  pbTimeLeft->setObjectName("pbTimeLeft");
  pbTimeRight = new QToolButton(this);
  pbTimeRight->setObjectName("pbTimeRight");
  for (QToolButton* edge : {pbTimeLeft, pbTimeRight}) {
    edge->setFixedSize(EdgeButtonSize, EdgeButtonSize);
    edge->setIconSize(QSize(EdgeButtonSize, EdgeButtonSize));
    edge->setAutoRaise(true);
    edge->hide();
  }
  pbTimeLeft->setIcon(ArtIcon("pbTimeLeft"));
  pbTimeRight->setIcon(ArtIcon("pbTimeRight"));
  connect(pbTimeLeft, &QToolButton::clicked, this, &TfrmMain::pbTimeLeftClick);
  connect(pbTimeRight, &QToolButton::clicked, this, &TfrmMain::pbTimeRightClick);
}

void TfrmMain::CreateStatusBar() {
  panelStatus = new QFrame(this);
  panelStatus->setObjectName("panelStatus");
  panelStatus->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panelStatus->setFixedHeight(StatusHeight);
  // The player's name is navy or maroon: the bar fixes what it stands on.
  FixWindowColours(*panelStatus, Qt::black, WindowGrey);

  flagPlayer = new TFlag(panelStatus);
  flagPlayer->setObjectName("flagPlayer");
  //: the nation whose turn it is
  flagPlayer->setToolTip(tr("Current Player"));
  flagPlayer->move(6, 5);
  flagPlayer->SetNation(nUSA);

  lblPlayer = new QLabel(panelStatus);
  lblPlayer->setObjectName("lblPlayer");
  lblPlayer->setToolTip(tr("Current Player"));
  lblPlayer->setGeometry(44, 2, 124, StatusHeight - 4);
  QFont bold = lblPlayer->font();
  bold.setBold(true);
  lblPlayer->setFont(bold);

  lblResources = new QLabel(panelStatus);
  lblResources->setObjectName("lblResources");
  lblResources->setGeometry(170, 2, 48, StatusHeight - 4);
  lblResources->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  gResources = new TGauge(panelStatus);
  gResources->setObjectName("gResources");
  //: the treasury gauge: the resources the current nation can spend
  gResources->setToolTip(tr("Resources"));
  gResources->setGeometry(226, 6, 160, 17);
  gResources->hide();

  flagZone = new TFlag(panelStatus);
  flagZone->setObjectName("flagZone");
  //: the flag of the nation that holds the zone under the mouse
  flagZone->setToolTip(tr("Zone Owner"));
  flagZone->move(400, 5);
  flagZone->SetNation(nUSA);
  flagZone->hide();

  lblZone = new QLabel(panelStatus);
  lblZone->setObjectName("lblZone");
  //: the zone under the mouse
  lblZone->setToolTip(tr("Current Zone"));
  lblZone->setGeometry(438, 2, 260, StatusHeight - 4);
  lblZone->setFont(bold);

  // The three toggles sit at the right end; the message takes the room between.
  auto* toggles = new QHBoxLayout(panelStatus);
  toggles->setContentsMargins(lblZone->geometry().right() + 8, 0, 8, 0);
  toggles->setSpacing(6);
  lblMessage = new QLabel(panelStatus);
  lblMessage->setObjectName("lblMessage");
  // A long sentence is cut at the bar's end rather than widening the window; the hint holds it whole.
  lblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblMessage->setTextFormat(Qt::PlainText);
  toggles->addWidget(lblMessage, 1);
  imWav = new TToggleImage(panelStatus);
  imWav->setObjectName("imWav");
  //: the switch of the sound effects (not the music)
  imWav->setToolTip(tr("Sound Effects"));
  imMusic = new TToggleImage(panelStatus);
  imMusic->setObjectName("imMusic");
  imMusic->setToolTip(tr("Music"));
  imAuto = new TToggleImage(panelStatus);
  imAuto->setObjectName("imAuto");
  imAuto->setToolTip(tr("Place Units in Destination Zone into Reserve when Moving"));
  for (TToggleImage* image : {imWav, imMusic, imAuto}) {
    image->setFixedSize(13, 14);
    image->setAccessibleName(image->toolTip());
    toggles->addWidget(image);
  }
  connect(imWav, &TToggleImage::clicked, this, &TfrmMain::imWavClick);
  connect(imMusic, &TToggleImage::clicked, this, &TfrmMain::imMusicClick);
  connect(imAuto, &TToggleImage::clicked, this, &TfrmMain::imAutoClick);
}

void TfrmMain::CreateWindows() {
  if (frmUnitList) return;
  TGame& game = Game();
  frmUnitList = new TfrmUnitList(game, this);
  frmNewTurn = new TfrmNewTurn(game, this);
  frmBuild = new TfrmBuild(game, *Person, this);
  frmNewGame = new TfrmNewGame(game, ProfileSettings(), this);
  frmSystem = new TfrmSystem(game, this);
  frmProduction = new TfrmProduction(game, this);
  frmScores = new TfrmScores(game, this);
  frmGrant = new TfrmGrant(game, *Person, this);
  frmAbout = new TfrmAbout(game, this);
  frmComputer = new TfrmComputer(game, this);
  frmHiScore = new TfrmHiScore(game, this);
  frmDeployment = new TfrmDeployment(game, *Person, this);
  ShareCommandKeys(*this, *frmUnitList);
  ShareCommandKeys(*this, *frmDeployment);
}

// --- the game's notices -------------------------------------------------------------

void TfrmMain::RefreshResources() {
  const TResourceDisplay display = ResourceDisplay(Game());
  lblResources->setText(QString::number(display.Value));
  gResources->SetProgress(display.GaugePercent);
  gResources->setToolTip(tr("%Ln Resources", "the treasury gauge's hint",
                            static_cast<int>(std::clamp<int64_t>(display.Value, 0, INT32_MAX))));
  gResources->show();
}

void TfrmMain::ShowCurrentPlayer() {
  const TGameState& gs = Game().State;
  lblPlayer->setText(GameText(NationName(gs.CurrentNation)));
  QPalette pal = lblPlayer->palette();
  // Any side other than sideAllies is shown in maroon.
  pal.setColor(QPalette::WindowText, NationSide(gs, gs.CurrentNation, true) == sideAllies ? Navy : Maroon);
  lblPlayer->setPalette(pal);
  flagPlayer->SetNation(gs.CurrentNation);
  ShowToggles();
}

void TfrmMain::ShowSelectedZone() {
  const TVexorTileBase* zone = Game().SelectedTile();
  if (zone) Panel2->SetCursorZone(zone->Index);
  lblZone->setText(zone ? ZoneName(Game().World, *zone) : QString());
  Panel2->SetMoveTargets(MoveTargets(Game()));
  const TVexorTile* land = zone && zone->IsLand() ? zone->AsLand() : nullptr;
  if (land && land->Nation != nCanada) {
    flagZone->SetNation(land->Nation);
    flagZone->show();
  } else {
    flagZone->hide();
  }
  RefillUnitList();
}

void TfrmMain::ShowWholeGame() {
  // update() only asks for a repaint, so the map is drawn later from the event loop, after the
  // bars have been brought up to date.
  Panel2->update();
  ShowCurrentPlayer();
  RefreshResources();
  ShowSelectedZone();
}

void TfrmMain::RefillUnitList() {
  // Notices can arrive before CreateWindows has run, and then there is no list to fill.
  if (frmUnitList) frmUnitList->FillUnitList();
}

void TfrmMain::ShowCommands(const TCommandState& c) {
  for (QToolButton* stack : {pbManage, pbActivateAll, pbReserveAll, pbSwapReserves, pbActiveLand, pbReserveLand,
                             pbActiveAir, pbReserveAir, pbActiveSea, pbReserveSea})
    stack->setEnabled(c.Manage);
  pbBomb->setEnabled(c.Bomb);
  pbAirStrike->setEnabled(c.AirStrike);
  pbKamakazi->setEnabled(c.Kamikaze);
  pbABomb->setEnabled(c.ABomb);
  pbBuildUnit->setEnabled(c.BuildUnit);
  pbBuildFactory->setEnabled(c.BuildFactory);
  pbBuildAA->setEnabled(c.BuildAA);
  pbBuildAirfield->setEnabled(c.BuildAirfield);
  pbGrant->setEnabled(c.Grant);
  pbResearch->setEnabled(c.Research);
  pbUndo->setEnabled(c.Undo);
  // A greyed Undo says why: what ends the history is easy to miss.
  pbUndo->setToolTip(c.Undo ? tr("Undo")
                            : tr("Nothing to undo: a battle, a draw of chance, the computer's moves and the start "
                                 "of a turn cannot be taken back"));
}

void TfrmMain::ShowToggles() {
  const TGameState& gs = Game().State;
  const TIconPalette& palette = TIconPalette::Instance();
  imWav->setPixmap(gs.SoundOn ? palette.imWavOn : palette.imWavOff);
  imMusic->setPixmap(gs.MusicOn ? palette.imMusicOn : palette.imMusicOff);
  imAuto->setPixmap(gs.AutoReserve ? palette.imAutoOn : palette.imAutoOff);
  // The switch's own state is the game's, whatever the click made of it.
  imWav->setChecked(gs.SoundOn);
  imMusic->setChecked(gs.MusicOn);
  imAuto->setChecked(gs.AutoReserve);
}

void TfrmMain::ShowStatusMessage(const QString& text) {
  lblMessage->setText(text);
  lblMessage->setToolTip(text);
}

void TfrmMain::SetMoveCursor(bool moveCursor) {
  Panel2->SetMoveTargets(MoveTargets(Game()));
  if (moveCursor)
    setCursor(ArtCursor("CURSMOVE"));
  else
    unsetCursor();
  if (Calculator) Calculator->Refresh();
}

void TfrmMain::ScrollToZone(const TVexorTileBase& zone) {
  // Along the zoomed board: at zoom 1 as the map's own arithmetic has it.
  const auto zoomed = [this](int mapPixels) { return static_cast<int>(std::lround(mapPixels * Panel2->Zoom())); };
  ScrollBox1->horizontalScrollBar()->setValue(
      GoToZoneScroll(zoomed(zone.Bounds.Left), ScrollBox1->width(), Panel2->width()));
  ScrollBox1->verticalScrollBar()->setValue(
      GoToZoneScroll(zoomed(zone.Bounds.Top), ScrollBox1->height(), Panel2->height()));
}

void TfrmMain::MusicChanged() {
  // The state has been switched before this notice. Music that goes off is paused when
  // imMusicClick caused it, so it can resume at the same place, and stopped in the other cases.
  if (Game().State.MusicOn)
    soundtrack.Play();
  else if (MusicPausedByToggle)
    soundtrack.Pause();
  else
    soundtrack.Stop();
}

// --- the dialogs ----------------------------------------------------------------------

void TfrmMain::ShowNewTurnEvents() {
  CreateWindows();
  frmNewTurn->exec();
}

void TfrmMain::ShowProduction() {
  CreateWindows();
  frmProduction->exec();
  // A person's turn shows the map again after the computer's turns hid it.
  Panel2->show();
}

void TfrmMain::ShowHighScores() {
  CreateWindows();
  frmHiScore->exec();
}

void TfrmMain::ShowSystemFunctions() {
  CreateWindows();
  // The unit list is put away before the modal dialog opens and is not brought back here.
  frmUnitList->hide();
  frmSystem->exec();
  Panel2->show();
}

bool TfrmMain::ShowNewGameOptions() {
  CreateWindows();
  // Closing the dialog in any way other than accepting it counts as a refusal.
  return frmNewGame->exec() == QDialog::Accepted;
}

void TfrmMain::ShowAbout() {
  CreateWindows();
  frmAbout->exec();
}

void TfrmMain::RunComputerTurn(const std::function<void()>& playTurn) {
  Panel2->hide();
  // Nothing of the bar is the person's while a computer nation plays.
  panelToolbar->setEnabled(false);
  // repaint() draws at once instead of waiting for the event loop, so the hidden map and the
  // disabled bar show before the computer's window opens.
  repaint();
  // The destructor enables the bar on every way out of this method. That matters because RunTurn
  // throws again whatever the turn has thrown. The map stays hidden here; ShowProduction and
  // ShowSystemFunctions bring it back.
  struct TEnableAgain {
    QWidget* Bar;
    ~TEnableAgain() { Bar->setEnabled(true); }
  } enableAgain{panelToolbar};
  CreateWindows();
  frmComputer->RunTurn(playTurn);
}

void TfrmMain::ShowHelp(int context) { ShowHelpAt(this, context); }

// --- handlers -------------------------------------------------------------------------

void TfrmMain::tileWesternUSAClick(int zone) {
  ShowStatusMessage({});
  Person->Execute(cmd::ClickZone{zone});
}

void TfrmMain::pbReservesClick() {
  const std::optional<TAssignReserves> assignment = Game().OpenAssignReserves();
  if (!assignment) return;
  TfrmReserves frmReserves(Game(), *assignment, this);
  if (frmReserves.exec() == QDialog::Accepted) Person->Execute(frmReserves.Assignment().Command());
}

void TfrmMain::pbActivateAllClick() { Person->Execute(cmd::ActivateAll{}); }
void TfrmMain::pbReserveAllClick() { Person->Execute(cmd::ReserveAll{}); }
void TfrmMain::pbActiveLandClick() { Person->Execute(cmd::Activate{ucLand}); }
void TfrmMain::pbReserveLandClick() { Person->Execute(cmd::Reserve{ucLand}); }
void TfrmMain::pbActiveAirClick() { Person->Execute(cmd::Activate{ucAir}); }
void TfrmMain::pbReserveAirClick() { Person->Execute(cmd::Reserve{ucAir}); }
void TfrmMain::pbActiveSeaClick() { Person->Execute(cmd::Activate{ucSea}); }
void TfrmMain::pbReserveSeaClick() { Person->Execute(cmd::Reserve{ucSea}); }
void TfrmMain::pbSwapReservesClick() { Person->Execute(cmd::Swap{}); }
void TfrmMain::pbAirStrikeClick() { Person->Execute(cmd::AirStrike{}); }
void TfrmMain::pbBombClick() { Person->Execute(cmd::Bomb{}); }
void TfrmMain::pbKamakaziClick() { Person->Execute(cmd::Kamikaze{}); }
void TfrmMain::pbABombClick() { Person->Execute(cmd::AtomicBomb{}); }

void TfrmMain::pbBuildUnitClick() {
  // Handlers that open a window on their own authority cancel a half-made move first. The one-line
  // handlers nearby pass the click to the game and leave such matters to it.
  Game().CancelPendingMove();
  CreateWindows();
  frmBuild->exec();
}

void TfrmMain::pbBuildFactoryClick() { Person->Execute(cmd::BuildFactory{}); }
void TfrmMain::pbBuildAAClick() { Person->Execute(cmd::BuildAA{}); }
void TfrmMain::pbBuildAirfieldClick() { Person->Execute(cmd::BuildAirfield{}); }
void TfrmMain::pbResearchClick() { Person->Execute(cmd::Research{}); }

void TfrmMain::pbGrantClick() {
  Game().CancelPendingMove();
  CreateWindows();
  frmGrant->exec();
}

void TfrmMain::pbViewUnitsClick() {
  Game().CancelPendingMove();
  CreateWindows();
  // The button works as a switch: a second click hides the list again.
  if (frmUnitList->isVisible()) {
    frmUnitList->hide();
    return;
  }
  frmUnitList->FillUnitList();
  frmUnitList->show();
}

void TfrmMain::pbViewProdClick() {
  Game().CancelPendingMove();
  ShowProduction();
}

void TfrmMain::pbScoresClick() {
  Game().CancelPendingMove();
  CreateWindows();
  frmScores->exec();
}

void TfrmMain::pbDeploymentClick() {
  Game().CancelPendingMove();
  CreateWindows();
  frmDeployment->show();
  // show() does nothing for a window that is already visible but covered, so it is also raised and
  // activated. Becoming active makes the deployment window refill its lists.
  frmDeployment->raise();
  frmDeployment->activateWindow();
}

void TfrmMain::pbSystemClick() { Game().OpenSystemFunctions(); }
void TfrmMain::pbEndTurnClick() { Person->Execute(cmd::EndTurn{}); }

void TfrmMain::pbHelpClick() {
  Game().CancelPendingMove();
  ShowHelp(1);
}

void TfrmMain::pbUndoClick() { Person->Execute(cmd::Undo{}); }

void TfrmMain::SaveKey() {
  // The shortcuts belong to the window and not to the bar, so disabling the bar does not stop
  // them; Quiet is asked here instead.
  if (!Game().Quiet()) Game().SystemSaveGame();
}

void TfrmMain::OpenKey() {
  if (!Game().Quiet()) Game().SystemOpenGame();
}

void TfrmMain::QuitKey() {
  // Quiet is tested first, so SystemExit is not called while it holds. The program ends only when
  // SystemExit agrees.
  if (!Game().Quiet() && Game().SystemExit()) EndProgram();
}

void TfrmMain::ZoomInKey() { MapZoom->ZoomIn(); }
void TfrmMain::ZoomOutKey() { MapZoom->ZoomOut(); }
void TfrmMain::ActualSizeKey() { MapZoom->ActualSize(); }

void TfrmMain::FullScreenKey() {
  // Leaving full screen leads to a maximized window, whatever its size was before.
  if (isFullScreen())
    showMaximized();
  else
    showFullScreen();
}

void TfrmMain::ShowSettings() {
  Game().CancelPendingMove();
  TfrmSettings frmSettings(*this);
  frmSettings.exec();
}

void TfrmMain::ShowShortcuts() {
  TfrmShortcuts frmShortcuts(*this);
  frmShortcuts.exec();
}

void TfrmMain::imWavClick() { Game().ToggleSound(); }

void TfrmMain::imMusicClick() {
  // From the status bar the music pauses and resumes where it stopped.
  MusicPausedByToggle = true;
  // MusicChanged reads the flag while this call runs, so the flag has to be set before it and
  // cleared after it. Left set, it would turn a later stop into a pause.
  Game().ToggleMusic();
  MusicPausedByToggle = false;
}

void TfrmMain::imAutoClick() {
  Person->Execute(cmd::ToggleAutoReserve{});
  ShowToggles();
}

void TfrmMain::pbTimeLeftClick() {
  ScrollBox1->horizontalScrollBar()->setValue(Panel2->width() - width());
  pbTimeRight->show();
  pbTimeLeft->hide();
}

void TfrmMain::pbTimeRightClick() {
  ScrollBox1->horizontalScrollBar()->setValue(0);
  pbTimeRight->hide();
  pbTimeLeft->show();
}

void TfrmMain::timerMediaTimer() {
  const TEdgeButtons edges = EdgeButtonsVisible(ScrollBox1->horizontalScrollBar()->value(), Panel2->width(), width());
  pbTimeLeft->setVisible(edges.Left);
  pbTimeRight->setVisible(edges.Right);
  soundtrack.Poll();
  if (soundtrack.Loaded()) MusicTimer.Tick(Game().State.MusicOn, soundtrack);
}

// --- start and end ----------------------------------------------------------------------

void TfrmMain::FormActivate() {
  if (ActivatedOnce) return;
  ActivatedOnce = true;
  pbHelp->setText(QString());
  if (Game().State.MusicOn) soundtrack.PlayWhenLoaded();
  // A saved game given at start opens as "Open a Saved Game" would; one that does not load
  // has said why, and the start-up dialog follows.
  bool opened = false;
  if (!Options.OpenFile.empty()) {
    ShowMap();
    CreateWindows();
    opened = Game().OpenGameFrom(Options.OpenFile);
  }
  if (!opened) {
    auto* frmSplash = new TfrmSplash(Game(), this);
    // The map and the locator are drawn once the start-up dialog has been: drawing the
    // world takes longer than the dialog itself.
    auto* firstPaint = new TOnFirstPaint(*frmSplash, [this] {
      ShowMap();
      CreateWindows();
    });
    frmSplash->exec();
    delete firstPaint;
  }
  ShowMap();
  CreateWindows();
  ShowToggles();
  // Only the state, never a geometry as well: a maximized window given a geometry under a
  // window manager keeps it, frame and all, and its status bar falls off the screen.
  if (RememberedMaximized && !isFullScreen() && !isMaximized()) showMaximized();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A show event comes again whenever the window is shown anew, while the start-up below must run
  // once.
  if (Shown) return;
  Shown = true;
  PlaceEdgeButtons();
  if (Options.FirstActivation) {
    Panel2->hide();  // until the start-up dialog is up
    // The zero timer lets this event finish first. FormActivate may run a modal dialog with its
    // own event loop, which would otherwise start inside the show event.
    QTimer::singleShot(0, this, &TfrmMain::FormActivate);
  } else {
    ShowMap();
  }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!Game().MayLeaveGame()) {
    event->ignore();
    return;
  }
  if (frmUnitList) frmUnitList->hide();
  if (frmDeployment) frmDeployment->hide();
  TBattleNets& nets = ProgramNets();
  nets.netLand.SetActive(false);
  nets.netSea.SetActive(false);
  event->accept();
}

void TfrmMain::ShowMap() {
  // The guard makes this callable from each start-up path; the locator is connected and the
  // loading of the music started a single time.
  if (MapShown) return;
  MapShown = true;
  Panel2->show();
  // The locator's scales come from the scroll box as the window first shows the map.
  TouchScroller1->SetScrollBox(ScrollBox1);
  soundtrack.StartLoading();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceEdgeButtons();
}

void TfrmMain::PlaceEdgeButtons() {
  // In the map's bottom corners, above the horizontal scroll bar and left of the
  // vertical one, so that neither covers their arrows.
  const QWidget* view = ScrollBox1->viewport();
  // The buttons are children of the window, so the corners are converted from the map view's
  // coordinates to the window's. With a lower right corner at 1000, 600 the right button goes to
  // 986, 586.
  const QPoint bottomLeft = view->mapTo(this, view->rect().bottomLeft());
  const QPoint bottomRight = view->mapTo(this, view->rect().bottomRight());
  const int top = bottomLeft.y() - EdgeButtonSize;
  pbTimeLeft->move(bottomLeft.x(), top);
  pbTimeRight->move(bottomRight.x() - EdgeButtonSize, top);
  // Raising puts the buttons above the central widget that holds the map; otherwise it could cover
  // them.
  pbTimeLeft->raise();
  pbTimeRight->raise();
}

}  // namespace vexor
