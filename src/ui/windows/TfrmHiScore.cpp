// SPDX-License-Identifier: GPL-3.0-or-later
// The High Score Gallery.
#include "ui/windows/TfrmHiScore.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "flow/Game.h"
#include "scoring/HighScores.h"
#include "ui/NamedColours.h"
#include "ui/controls/FitFont.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/media/FlagBitmaps.h"

namespace vexor {

namespace {

// Lays out three score lists side by side at fixed pixel positions and paints their rows by hand.
// Each showing copies the gallery's text lines from the game into the lists unparsed; the draw
// handlers split a line into its fields each time they paint it. In the national list the row
// number is also the nation's number, so the order of its lines matters. Two Close buttons share
// one place, and the gallery's state picks the one to show.
constexpr int ItemHeight = 34;
constexpr int ListTop = 80;
constexpr int AllianceWidth = 168, NationWidth = 184, Gap = 10, Margin = 10;
// 10 + 2 * (168 + 10) + 184 + 10 = 560 pixels; the column positions in the constructor add up the
// same widths and must change with them.
constexpr int FormWidth = Margin + 2 * (AllianceWidth + Gap) + NationWidth + Margin;
// Ten rows and the list's frame.
constexpr int ListHeight = AllianceTopCount * ItemHeight + 4;
// With ten rows this is 80 + 344 + 10 = 434 pixels.
constexpr int FormHeight = ListTop + ListHeight + Margin;

// The rows keep a little room from the list's frame.
constexpr int Inset = 3;

// The font is set on each call because the painter keeps the one from the call before. Two lines
// of 17 pixels, the second starting 16 below the first, just fit a row of 34.
void Text(QPainter& painter, int x, int y, const QString& text, bool bold, const QFont& base) {
  QFont font = base;
  font.setBold(bold);
  painter.setFont(font);
  painter.drawText(QRect(x, y, 400, 17), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}
}  // namespace

TfrmHiScore::TfrmHiScore(const TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmHiScore");
  setWindowTitle(tr("High Score Gallery"));
  setFixedSize(FormWidth, FormHeight);
  // The headings' navy and maroon fix the window's own colours too.
  FixWindowColours(*this, Qt::black, WindowGrey);

  panelHeading = new QLabel(tr("Vexor High Score Gallery"), this);
  panelHeading->setObjectName("panelHeading");
  panelHeading->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panelHeading->setLineWidth(2);
  panelHeading->setAlignment(Qt::AlignCenter);
  QFont big = panelHeading->font();
  big.setPointSize(16);
  big.setBold(true);
  panelHeading->setFont(big);
  panelHeading->setGeometry(Margin, Margin, FormWidth - 2 * Margin, 36);

  // The columns start at 10, 188 and 366; the last one ends at 366 + 184 = 550, which leaves the
  // right margin of 10.
  const int axisLeft = Margin + AllianceWidth + Gap;
  const int nationLeft = axisLeft + AllianceWidth + Gap;
  lblAllies = Heading(tr("Allied Top 10"), Margin, AllianceWidth, Navy, false);
  lblAxis = Heading(tr("Axis Top 10"), axisLeft, AllianceWidth, Maroon, false);
  //: the best score ever of each nation
  lblNation = Heading(tr("National Bests"), nationLeft, NationWidth, Qt::black, true);
  lbAllies = List("lbAllies", Margin, AllianceTopCount);
  lbAxis = List("lbAxis", axisLeft, AllianceTopCount);
  lbNation = List("lbNation", nationLeft, NationCount);
  lbAllies->setFixedWidth(AllianceWidth);
  lbAxis->setFixedWidth(AllianceWidth);
  // List() gives each list the alliance width, so the national list gets its extra 16 pixels only
  // here.
  lbNation->setFixedWidth(NationWidth);
  // One handler serves both alliance lists, so each lambda names its own list; otherwise the rows
  // would be read from the wrong one.
  lbAllies->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool) { lbAlliesDrawItem(lbAllies, p, r, row); };
  lbAxis->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool) { lbAlliesDrawItem(lbAxis, p, r, row); };
  lbNation->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool) { lbNationDrawItem(p, r, row); };

  // Below the national bests, level with the bottom of the alliance lists.
  const QRect closePlace(FormWidth - Margin - 88, ListTop + ListHeight - 32, 88, 32);
  // The shared rectangle starts at x = 560 - 10 - 88 = 462 and y = 80 + 344 - 32 = 392. The
  // national list must end above that.
  pbSystemClose = new QPushButton(tr("&Close"), this);
  pbSystemClose->setObjectName("pbSystemClose");
  pbSystemClose->setDefault(true);
  pbSystemClose->setGeometry(closePlace);
  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  // An auto-default button becomes the dialog's default when it gets the focus. Switching that off
  // leaves pbSystemClose as the default button.
  pbClose->setAutoDefault(false);
  pbClose->setGeometry(closePlace);
  connect(pbSystemClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TfrmHiScore::Heading(const QString& text, int x, int width, const QColor& ink, bool bold) {
  auto* label = new QLabel(text, this);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ink);
  label->setPalette(pal);
  QFont font = label->font();
  font.setBold(bold);
  font.setPointSize(font.pointSize() + 1);
  label->setFont(font);
  // The heading spans y = 54 to 76: below the title panel, which ends at 46, and 4 pixels above
  // the lists.
  label->setGeometry(x, ListTop - 26, width, 22);
  // A point larger than the lists where there is room; a longer heading in another
  // language comes down to the lists' own size or a little below rather than be cut.
  const int pixels = QFontInfo(font).pixelSize();
  // The lower limit is whole-number arithmetic: 17 pixels allow a shrink to 17 * 3 / 4 = 12.
  FitFontToWidth(label, pixels, width, pixels * 3 / 4);
  return label;
}

TOwnerDrawListBox* TfrmHiScore::List(const QString& name, int x, int rows) {
  auto* list = new TOwnerDrawListBox(this);
  list->setObjectName(name);
  list->SetItemHeight(ItemHeight);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The extra 4 pixels are for the frame. With the scroll bar off, the height has to hold all the
  // rows asked for, or the last ones would be cut off.
  list->setGeometry(x, ListTop, AllianceWidth, rows * ItemHeight + 4);
  return list;
}

void TfrmHiScore::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

// Runs at each showing, so one dialog object can serve both the end of a game and a later look at
// the gallery.
void TfrmHiScore::FormActivate() {
  const THighScores& gallery = Game.HighScores;
  Fill(lbAllies, gallery.Allies);
  Fill(lbAxis, gallery.Axis);
  Fill(lbNation, gallery.Nation);
  const bool endOfGame = gallery.CloseButton == TGalleryClose::Default;
  pbSystemClose->setVisible(endOfGame);
  pbClose->setVisible(!endOfGame);
  (endOfGame ? pbSystemClose : pbClose)->setFocus();
}

void TfrmHiScore::Fill(TOwnerDrawListBox* list, const std::vector<std::string>& lines) {
  list->clear();
  // Lines keep their order and none is skipped; a dropped line would shift the national bests
  // below it to the wrong flags.
  for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

void TfrmHiScore::lbAlliesDrawItem(TOwnerDrawListBox* list, QPainter& painter, const QRect& rect, int row) {
  // The item text must stay the raw gallery line, since the fields are parsed from it here.
  const THighScoreLine line = ParseHighScoreLine(list->item(row)->text().toStdString());
  const int x = rect.left() + Inset, y = rect.top() + 1;
  // The score is drawn as the field's own text, unlike the national list, which prints the parsed
  // number.
  Text(painter, x, y, QString::fromStdString(line.ScoreField), true, list->font());
  Text(painter, x + 50, y, QString::fromStdString(line.Date), true, list->font());
  Text(painter, x, y + 16, QString::fromStdString(line.Name), false, list->font());
}

void TfrmHiScore::lbNationDrawItem(QPainter& painter, const QRect& rect, int row) {
  const THighScoreLine line = ParseHighScoreLine(lbNation->item(row)->text().toStdString());
  const int x = rect.left() + Inset, y = rect.top() + 1;
  LoadFlagBitmaps();
  // The row serves as the nation's number. Without a bitmap the text keeps its place, 40 pixels
  // in.
  if (const QPixmap* flag = FlagBitmap(row)) painter.drawPixmap(x, y, *flag);
  Text(painter, x + 40, y, QString::number(line.Score), true, lbNation->font());
  Text(painter, x + 90, y, QString::fromStdString(line.Date), true, lbNation->font());
  Text(painter, x + 40, y + 16, QString::fromStdString(line.Name), false, lbNation->font());
}

}  // namespace vexor
