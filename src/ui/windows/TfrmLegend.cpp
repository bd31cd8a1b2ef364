// SPDX-License-Identifier: GPL-3.0-or-later
// The map's legend.
#include "ui/windows/TfrmLegend.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Nations.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/ZonePainter.h"

namespace vexor {

namespace {

// Explains the map's marks in a window of picture and text pairs, with the pictures painted in
// code rather than loaded. The constructor walks the marks by number and asks MarkPicture and
// MarkText for each, so both switches have to cover the same marks. TSample supplies the common
// background and the small drawing steps. ShowLegend keeps a single legend alive and moves it to
// whichever window should own it.
const QColor White(255, 255, 255), Black(0, 0, 0), Yellow(255, 255, 0), Lime(0, 255, 0), Grey(128, 128, 128);
constexpr int SampleWidth = 120, SampleHeight = 34;

QColor ToQColor(TRgb c) { return {c.R, c.G, c.B}; }

// A picture of a mark on the map's land colour, in a zone's white frame.
class TSample {
 public:
  // The painter opens on Picture, so Picture has to be constructed first; the order of the member
  // declarations below ensures that.
  TSample() : Picture(SampleWidth, SampleHeight), P(&Picture) {
    Picture.fill(QColor(128, 128, 0));
    P.setPen(White);
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so without the
    // - 1 they would fall outside the pixmap.
    P.drawRect(0, 0, SampleWidth - 1, SampleHeight - 1);
    P.setFont(ZoneFont(8, false));
  }
  QPixmap Done() {
    // Painting has to end before the pixmap is handed out. The sample cannot be drawn on after
    // this call.
    P.end();
    return Picture;
  }

  // Text on a solid box, as the zones write it.
  void Text(QPoint at, const QString& s, const QColor& color, const QColor& box) {
    // The box is measured from the string in the painter's current font, so the spaces in texts
    // such as " M:1 " are what pads it, and a font change has to come before the call.
    const QRect r(at, QSize(P.fontMetrics().horizontalAdvance(s), P.fontMetrics().height()));
    P.fillRect(r, box);
    P.setPen(color);
    P.drawText(r, Qt::AlignLeft | Qt::AlignTop, s);
  }
  // A unit's icon with its count below it.
  void Unit(int x, int type, int kind, int count, const QColor& box, const QColor& color) {
    // Without an icon the count is still drawn, so the sample keeps its layout.
    if (const QPixmap* icon = TIconPalette::Instance().UnitIcon(type, kind)) P.drawPixmap(x, 1, *icon);
    Text(QPoint(x, 19), " " + QString::number(count) + " ", color, box);
  }
  QPainter& Painter() { return P; }

 private:
  QPixmap Picture;
  QPainter P;
};

}  // namespace

QPixmap TfrmLegend::MarkPicture(TMark mark) {
  TSample s;
  QPainter& p = s.Painter();
  switch (mark) {
    case SelectedFrame:
      // Four strips, each 2 pixels thick, cover the white frame that TSample has already drawn;
      // the right one starts at x = 118 and the bottom one at y = 32.
      p.fillRect(QRect(0, 0, SampleWidth, 2), Yellow);
      p.fillRect(QRect(0, 0, 2, SampleHeight), Yellow);
      p.fillRect(QRect(SampleWidth - 2, 0, 2, SampleHeight), Yellow);
      p.fillRect(QRect(0, SampleHeight - 2, SampleWidth, 2), Yellow);
      break;
    case ActiveRow:
      // Icons stand 25 pixels apart, at 6, 31 and 56.
      s.Unit(6, utInfantry, IconKindSelf, 3, White, Black);
      s.Unit(31, utArmor, IconKindSelf, 1, White, Black);
      s.Unit(56, utFighter, IconKindSelf, 2, White, Black);
      break;
    case SideRows:
      // The side colours come from SideColor rather than from constants here, so these samples
      // follow a change made there; only the neutral grey is fixed in this picture.
      s.Unit(6, utInfantry, IconKindAllies, 5, ToQColor(SideColor(sideAllies)), White);
      s.Unit(31, utInfantry, IconKindAxis, 4, ToQColor(SideColor(sideAxis)), White);
      s.Unit(56, utInfantry, IconKindNeutral, 2, Grey, White);
      break;
    case MovesLeft:
      s.Text(QPoint(4, 10), " M:1 ", Lime, Black);
      break;
    case Reserve:
      s.Text(QPoint(4, 10), " R:12 ", Yellow, Black);
      break;
    case ZoneValue:
      // This larger font replaces the sample's 8-point one before Text() measures the box.
      p.setFont(ZoneFont(10, true));
      s.Text(QPoint(SampleWidth - 40, 5), " 12 ", Black, White);
      break;
    case UsedFactory: {
      const TIconPalette& palette = TIconPalette::Instance();
      p.drawPixmap(8, 2, palette.imFactory);
      s.Text(QPoint(8, 18), " 1 ", Black, White);
      p.drawPixmap(48, 2, palette.imFactoryUsed);
      s.Text(QPoint(48, 18), " 1 ", Black, White);
      break;
    }
    // MarkCount is the loop bound, not a mark. It is listed so that the switch names each
    // enumerator without a default, which lets a compiler warn when a new mark has no case.
    case MarkCount:
      break;
  }
  return s.Done();
}

QString TfrmLegend::MarkText(TMark mark) {
  switch (mark) {
    case SelectedFrame:
      return tr("A yellow frame marks the selected zone. A click on a neighbouring zone moves its active units there.");
    case ActiveRow:
      return tr(
          "The yellow row at the bottom of a zone is the active stack of the nation to move: these units go "
          "with the next move.");
    case SideRows:
      return tr(
          "The rows above it count every unit in the zone by side. All the Allies share one colour (blue), the "
          "Axis another (red); neutral units are grey.");
    case MovesLeft:
      return tr("M:1 gives the moves the active stack has left this turn.");
    case Reserve:
      return tr("R:12 counts the units in the zone's reserve: they stay behind when the active stack moves.");
    case ZoneValue:
      return tr(
          "The number in a land zone's top right corner is its value, which its owner collects as resources "
          "every turn. The numbers under a factory, an AA gun or an airfield count them.");
    case UsedFactory:
      return tr("A grey factory has built this turn; a coloured one can still build units here.");
    case MarkCount:
      break;
  }
  // Reached only for a value without a text of its own; the window's loop stops before MarkCount.
  return {};
}

TfrmLegend::TfrmLegend(QWidget* parent) : QDialog(parent) {
  setObjectName("frmLegend");
  setWindowTitle(tr("Map Legend"));
  setModal(false);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  // The cast relies on the marks being numbered from 0 without gaps, with MarkCount last. The
  // number is also the grid row, so the order of the enum is the order on screen.
  for (int m = 0; m < MarkCount; ++m) {
    auto* picture = new QLabel(this);
    picture->setPixmap(MarkPicture(static_cast<TMark>(m)));
    picture->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(MarkText(static_cast<TMark>(m)), this);
    text->setWordWrap(true);
    // Word-wrapped labels can be squeezed very narrow; this keeps the long explanations from
    // becoming tall columns.
    text->setMinimumWidth(380);
    grid->addWidget(picture, m, 0);
    grid->addWidget(text, m, 1);
    lblPictures.push_back(picture);
    lblTexts.push_back(text);
  }
  grid->setColumnStretch(1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
  // A Close button has the reject role in QDialogButtonBox, so its click arrives as rejected().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(buttons);
}

void ShowLegend(QWidget* from) {
  // The pointer turns null by itself when the legend is destroyed along with its owner, and the
  // next call then builds a new one.
  static QPointer<TfrmLegend> legend;
  // A modal dialog takes input only from its own windows: the legend goes over it.
  QWidget* owner = QApplication::activeModalWidget();
  // With no modal dialog open, the window that holds the caller becomes the owner; with neither,
  // the legend has no parent.
  if (!owner && from) owner = from->window();
  if (!legend) legend = new TfrmLegend(owner);
  // If the legend was opened from the main window and is asked for again from a modal dialog, it
  // moves to that dialog. The flags are passed along because setParent() without them would turn
  // the legend into a plain child inside its owner.
  if (legend->parentWidget() != owner) legend->setParent(owner, legend->windowFlags() | Qt::Window);
  // Changing the parent hides a widget, so show() is needed even if the legend was open. The two
  // calls after it bring forward one that was already open behind other windows.
  legend->show();
  legend->raise();
  legend->activateWindow();
}

}  // namespace vexor
