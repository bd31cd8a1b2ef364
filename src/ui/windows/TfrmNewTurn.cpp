// SPDX-License-Identifier: GPL-3.0-or-later
// The New Turn Events dialog.
#include "ui/windows/TfrmNewTurn.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include "flow/Events.h"
#include "flow/Game.h"
#include "ui/NamedColours.h"
#include "ui/Translations.h"
#include "ui/controls/FlattenMemo.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TClickImage.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/media/Art.h"
#include "ui/windows/TfrmZoom.h"

namespace vexor {

namespace {
const QColor PanelGreen(0, 64, 0);        // the client panel
const QColor HeadingCyan(128, 255, 255);  // behind the heading
}  // namespace

// Builds the widgets once and leaves the turn's contents to FormActivate, which showEvent runs at
// each showing. The game is kept by reference, so it must outlive the dialog.
TfrmNewTurn::TfrmNewTurn(const TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmNewTurn");
  setWindowTitle(tr("New Turn Events"));
  resize(630, 450);

  panelClient = AddClientPanel(this, PanelGreen);

  panelTurn = new QLabel(panelClient);
  panelTurn->setObjectName("panelTurn");
  panelTurn->setAlignment(Qt::AlignCenter);
  panelTurn->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panelTurn->setLineWidth(2);
  // A label paints no background of its own by default, so without this the cyan would not show.
  panelTurn->setAutoFillBackground(true);
  QPalette heading = panelTurn->palette();
  heading.setColor(QPalette::Window, HeadingCyan);
  heading.setColor(QPalette::WindowText, Navy);
  panelTurn->setPalette(heading);
  QFont times = SerifFont();
  times.setPointSize(24);
  times.setBold(true);
  panelTurn->setFont(times);
  panelTurn->setGeometry(8, 8, 614, 48);

  ScrollBox1 = new QScrollArea(panelClient);
  ScrollBox1->setObjectName("ScrollBox1");
  // Centred while the picture fits, scrolled from its corner when it does not.
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setGeometry(94, 64, 441, 281);
  imImage = new TClickImage;
  imImage->setObjectName("imImage");
  imImage->setCursor(ArtCursor("ZOOM"));
  // Without any picture yet the empty frame still opens the Fact Box.
  imImage->resize(ArtEventWidth, ArtEventHeight);
  // The scroll area takes ownership of the image, which was made without a parent. It does not
  // resize its widget to fit, so the size set before this call stays.
  ScrollBox1->setWidget(imImage);
  connect(imImage, &TClickImage::clicked, this, &TfrmNewTurn::imImageClick);

  memoEvent = new QPlainTextEdit(panelClient);
  memoEvent->setObjectName("memoEvent");
  memoEvent->setReadOnly(true);
  memoEvent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoEvent->setGeometry(8, 353, 526, 89);

  pbClose = new QPushButton(tr("&Close"), panelClient);
  pbClose->setObjectName("pbClose");
  pbClose->setDefault(true);
  pbClose->setGeometry(542, 412, 80, 30);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);

  // Made once as a child of the dialog and filled again at each click on the picture.
  frmZoom = new TfrmZoom(this);
}

void TfrmNewTurn::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmNewTurn::FormActivate() {
  imImage->hide();
  memoEvent->hide();
  // Qt already counts the dialog as visible inside showEvent, so the first showing maximizes it.
  // Later showings leave the window state as the player set it.
  if (!Activated && isVisible()) {
    Activated = true;
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  const TNewTurnEvent& shown = NewTurnEvent(Game);
  panelTurn->setText(GameText(shown.Heading));
  const int event = Game.State.CurrentEvent;
  // Cleared first, so that a click on the picture does nothing unless ShowEventText sets a key for
  // this turn.
  EventKey = '\0';
  if (event != 0 && event != evVichyGovernment) ShowEventText(EventPicture(event), shown.EventKey);
  // With event 0 the picture and the memo stay hidden and only the heading is seen.
  if (event != 0) {
    FlattenMemo(memoEvent);
    // Back to the first line, so that a long text is read from its top and not from where the
    // appending left the view.
    memoEvent->moveCursor(QTextCursor::Start);
    imImage->show();
    memoEvent->show();
  }
}

void TfrmNewTurn::ShowEventText(const std::string& picture, char key) {
  EventKey = key;
  // A missing or unreadable picture leaves the one shown before.
  const QPixmap loaded = EventPicture(QString::fromStdString(picture));
  if (!loaded.isNull()) {
    imImage->setPixmap(loaded);
    // The scroll area leaves the size to the image, so it must take the new picture's size itself
    // for centring and scrolling to be right.
    imImage->adjustSize();
  }
  memoEvent->clear();
  // The atomic discovery's first line already names its discoverer.
  for (const std::string& line : EventLines(Game)) memoEvent->appendPlainText(GameText(line, EventTextsContext));
}

void TfrmNewTurn::imImageClick() {
  if (EventKey == '\0') return;
  frmZoom->ShowLines(EventDetailLines(Game), EventDetailsContext);
}

}  // namespace vexor
