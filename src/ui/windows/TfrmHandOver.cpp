// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over screen.
#include "ui/windows/TfrmHandOver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "model/Messages.h"
#include "ui/TProfile.h"
#include "ui/Translations.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/SerifFont.h"
#include "ui/media/FlagBitmaps.h"

namespace vexor {

namespace {
// Covers the screen between two players' turns and decides when that is called for. HandOverDue
// judges the game and HandOverWanted the profile; neither looks at the other, and the dialog
// checks neither, so a caller has to combine them. Reading and writing the switch share one key.
// The dialog times itself from its construction and ignores keys and clicks until GuardMs has
// passed.
QString Key() { return QString("%1/HandOver").arg(TProfile::Section); }
}  // namespace

// With people at nations 0 and 2 and lastPerson 0, the turn of nation 2 is due a hand-over; nation
// 0 moving again is not, nor is the first person's turn of a game, where lastPerson is -1.
bool HandOverDue(const TGameState& gs, int lastPerson) {
  if (gs.NetworkGame || gs.CurrentIsComputer() || lastPerson < 0 || lastPerson == gs.CurrentNation) return false;
  int people = 0;
  // The count can still be 1 here, for example when the nation in lastPerson has since become a
  // computer's.
  for (const TNationState& nation : gs.Nations) people += nation.Computer ? 0 : 1;
  return people >= 2;
}

// A profile without the entry counts as switched on.
bool HandOverWanted(const QSettings& profile) { return profile.value(Key(), true).toBool(); }

void SetHandOverWanted(QSettings& profile, bool wanted) { profile.setValue(Key(), int(wanted)); }

TfrmHandOver::TfrmHandOver(TNation nation, QWidget* cover) : QDialog(cover) {
  setObjectName("frmHandOver");
  setWindowTitle(tr("Next Player"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // White on black whatever the desktop's palette: the board is hidden, not dimmed.
  FixWindowColours(*this, Qt::white, Qt::black);
  setAutoFillBackground(true);
  // The dialog is a window of its own, so its place has to be given in screen coordinates, not in
  // those of the cover.
  if (cover) setGeometry(QRect(cover->mapToGlobal(QPoint(0, 0)), cover->size()));

  auto* flag = new QLabel(this);
  flag->setObjectName("imFlag");
  LoadFlagBitmaps();
  if (const QPixmap* bitmap = FlagBitmap(nation))
    flag->setPixmap(bitmap->scaled(bitmap->size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation));
  const QString name = GameText(NationName(nation));
  lblNation = new QLabel(name, this);
  lblNation->setObjectName("lblNation");
  QFont big = SerifFont();
  big.setPointSize(36);
  big.setBold(true);
  lblNation->setFont(big);
  lblHandOver = new QLabel(tr("%1 moves next. Please hand the game to its player.").arg(name), this);
  lblHandOver->setObjectName("lblHandOver");
  lblPress = new QLabel(tr("Press any key or click to begin the turn."), this);
  lblPress->setObjectName("lblPress");
  QFont text = font();
  text.setPointSize(14);
  for (QLabel* label : {lblHandOver, lblPress}) {
    label->setFont(text);
    label->setWordWrap(true);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  for (QLabel* label : {flag, lblNation, lblHandOver, lblPress}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  layout->addStretch(1);
  // The guard time runs from here, not from the first paint, so time spent before the window is
  // shown counts towards it.
  Shown.start();
}

void TfrmHandOver::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // A key held down from the last turn, or a modifier alone, begins nothing.
  if (event->isAutoRepeat() || Shown.elapsed() < GuardMs) return;
  // QDialog's own key handling is never reached, so Escape and Enter arrive here like other keys
  // and obey the guard time too.
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
      return;
    default:
      accept();
  }
}

void TfrmHandOver::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // At 499 ms a click is swallowed; from 500 ms on, a press of any button begins the turn.
  if (Shown.elapsed() >= GuardMs) accept();
}

}  // namespace vexor
