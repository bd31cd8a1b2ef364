// SPDX-License-Identifier: GPL-3.0-or-later
// The Grant Resources dialog over the game's grant rules.
#include "ui/windows/TfrmGrant.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "economy/Grants.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/Translations.h"
#include "ui/controls/FitFont.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/media/Art.h"
#include "ui/media/FlagBitmaps.h"

namespace vexor {

namespace {

// Offers the nations that may receive resources and turns the player's choice into one Grant
// command. Each showing refills the list and resets the amount from Game, which is only read here;
// the change itself goes out through Commands when OK is pressed. A list item's text is the
// nation's number, which the row painter turns into a flag and a name and the OK handler turns
// back into a TNation.
const QColor Green(0, 96, 0), Lime(0, 255, 0);  // lime reads on this green (5.6:1)
constexpr int RowHeight = 24;
constexpr int NameLeft = 40;
const QSize PictureSize(177, 273);
constexpr int Margin = 12, TopMargin = 15;
// What the picture and the margins leave of the 406-pixel client for the list side.
constexpr int RightWidth = 406 - 3 * Margin - 177;

// RightWidth comes to 406 - 36 - 177 = 193 pixels, so a long translated title has to shrink from
// 21 pixels towards 14 to stay beside the picture.
QLabel* TitleLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = SerifFont();
  label->setFont(font);
  FitFontToWidth(label, 21, RightWidth, 14);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Lime);
  label->setPalette(pal);
  return label;
}

}  // namespace

TfrmGrant::TfrmGrant(const TGame& game, TCommandSink& commands, QWidget* parent)
    : QDialog(parent), Game(game), Commands(commands) {
  setObjectName("frmGrant");
  setWindowTitle(tr("Grant Resources"));
  setFixedSize(406, 303);
  FixWindowColours(*this, InkOn(Green), Green);

  imGrant = new QLabel(this);
  imGrant->setObjectName("imGrant");
  imGrant->setFixedSize(PictureSize);
  imGrant->setScaledContents(true);
  imGrant->setPixmap(ArtPixmap("imGrant", PictureSize));

  lbNations = new TOwnerDrawListBox(this);
  lbNations->setObjectName("lbNations");
  lbNations->SetItemHeight(RowHeight);
  // The item's text is a bare number, so without this handler the player would see digits instead
  // of nations.
  lbNations->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool selected) {
    lbNationsDrawItem(p, r, row, selected);
  };
  spinResources = new QSpinBox(this);
  spinResources->setObjectName("spinResources");
  // The upper bound is provisional: FormActivate replaces it with what can be granted at that
  // showing. The lower bound of 1 stays.
  spinResources->setRange(1, 100);
  spinResources->setValue(1);
  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  pbOK->setDefault(true);
  pbCancel = new QPushButton(tr("&Cancel"), this);
  pbCancel->setObjectName("pbCancel");

  auto* right = new QVBoxLayout;
  right->addWidget(TitleLabel(tr("Grant Resources To:"), this));
  right->addWidget(lbNations, 1);
  right->addSpacing(6);
  //: the amount of resources to give
  right->addWidget(TitleLabel(tr("How Many:"), this));
  right->addWidget(spinResources);
  right->addSpacing(12);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pbOK);
  buttons->addWidget(pbCancel);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(Margin, TopMargin, Margin, TopMargin);
  layout->setSpacing(Margin);
  layout->addWidget(imGrant, 0, Qt::AlignTop);
  layout->addLayout(right, 1);

  connect(pbOK, &QPushButton::clicked, this, &TfrmGrant::pbOKClick);
  connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Filling comes before the base handler, so the dialog appears with the current receivers and
// limit.
void TfrmGrant::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmGrant::FormActivate() {
  LoadFlagBitmaps();
  lbNations->clear();
  // The number as text is the link between row and nation: nation 3 is stored as "3", and both
  // lbNationsDrawItem and pbOKClick read it back with toInt().
  for (TNation nation : GrantReceivers(Game)) lbNations->addItem(QString::number(int(nation)));
  // A preselected row lets OK work at once. With no receivers there is no current item, and
  // pbOKClick then sends nothing.
  if (lbNations->count() > 0) lbNations->setCurrentRow(0);
  // A maximum of 0 would make Qt pull the minimum down to 0 as well, and it would stay there;
  // max() keeps the range at 1 to 1 instead.
  spinResources->setMaximum(std::max(1, GrantMaximum(Game)));
  spinResources->setValue(1);
  spinResources->setFocus();
  // With the 1 selected, the first digit typed replaces it rather than being added to it.
  spinResources->selectAll();
}

void TfrmGrant::lbNationsDrawItem(QPainter& painter, const QRect& rect, int row, bool) {
  const QListWidgetItem* item = lbNations->item(row);
  if (!item) return;
  const int nation = item->text().toInt();
  // A nation without a bitmap still gets its name, at the same indent as the others.
  if (const QPixmap* flag = FlagBitmap(nation))
    painter.drawPixmap(rect.left() + 2, rect.top() + (rect.height() - FlagHeight) / 2, *flag);
  painter.drawText(rect.adjusted(NameLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   GameText(NationName(static_cast<TNation>(nation))));
}

void TfrmGrant::pbOKClick() {
  // The amount as typed; the game refuses what the treasury cannot pay, and the dialog
  // closes with OK all the same.
  const QListWidgetItem* item = lbNations->currentItem();
  const int amount = GrantAmountFromText(spinResources->cleanText().toStdString());
  // The command goes out before accept(), so the grant has been handed over by the time the dialog
  // reports OK.
  if (item) Commands.Execute(cmd::Grant{static_cast<TNation>(item->text().toInt()), amount});
  accept();
}

}  // namespace vexor
