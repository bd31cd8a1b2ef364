// SPDX-License-Identifier: GPL-3.0-or-later
// The Production dialog.
#include "ui/windows/TfrmProduction.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>

#include "economy/Production.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/NamedColours.h"
#include "ui/Translations.h"
#include "ui/controls/ChartSetup.h"
#include "ui/controls/FitFont.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/controls/TFlag.h"

namespace vexor {

namespace {
const QColor PanelBrown(128, 64, 0);   // the client panel
const QColor LabelInk(255, 255, 224);  // light on the brown panel

constexpr int FieldLeft = 176, FieldWidth = 72, RowHeight = 24;
constexpr int LabelledTurns = 16;
}  // namespace

TfrmProduction::TfrmProduction(const TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmProduction");
  setWindowTitle(tr("Production"));
  resize(622, 423);

  panelClient = AddClientPanel(this, PanelBrown);

  //: the current nation's turn, not the game turn
  Caption(tr("Production This Turn:"), 16, 10, 232, 22, 12);
  flagNation = new TFlag(panelClient);
  flagNation->setObjectName("flagNation");
  flagNation->move(16, 45);
  lblNation = Caption("", 56, 38, 200, 32, 16);
  lblNation->setObjectName("lblNation");
  // A raised label: the text stands out from the panel on a dark shadow.
  auto* shadow = new QGraphicsDropShadowEffect(lblNation);
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(0);
  shadow->setColor(Qt::black);
  lblNation->setGraphicsEffect(shadow);

  dfGross = Field(tr("Gross Production:"), 84, Navy);
  //: resources spent on repairing the damage of enemy bombing
  dfBombed = Field(tr("Bombing Repair:"), 114, Maroon);
  //: resources lost to enemy submarines in the nation's port sea zones
  dfBlockaded = Field(tr("Resources Blockaded:"), 144, Maroon);
  Rule(176);
  dfNet = Field(tr("Net Production:"), 184, Navy);
  dfGranted = Field(tr("Resources Granted:"), 214, Navy);
  //: resources not spent in the last turn
  dfLeftOver = Field(tr("Left Over:"), 244, Navy);
  Rule(276);
  dfTotal = Field(tr("Total Resources:"), 284, Navy);
  dfGross->setObjectName("dfGross");
  dfBombed->setObjectName("dfBombed");
  dfBlockaded->setObjectName("dfBlockaded");
  dfNet->setObjectName("dfNet");
  dfGranted->setObjectName("dfGranted");
  dfLeftOver->setObjectName("dfLeftOver");
  dfTotal->setObjectName("dfTotal");

  // The commitment's label and field lie on the elastic panel itself, in front of their
  // frame, so that they grow with the dialog as the other fields do.
  panelUSA = new QFrame(panelClient);
  panelUSA->setObjectName("panelUSA");
  panelUSA->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panelUSA->setGeometry(16, 336, 232, 40);
  lblCommitment = Caption("", 24, 344, FieldLeft - 28, RowHeight);
  lblCommitment->setObjectName("lblCommitment");
  dfUSA = new QLineEdit(panelClient);
  dfUSA->setObjectName("dfUSA");
  dfUSA->setReadOnly(true);
  dfUSA->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  dfUSA->setGeometry(FieldLeft - 8, 344, FieldWidth, RowHeight);
  FixFieldColours(*dfUSA, Navy, Qt::white);
  QFont bold = dfUSA->font();
  bold.setBold(true);
  dfUSA->setFont(bold);

  //: a chart of the net production of every past game turn
  Caption(tr("Historical Net Production:"), 264, 10, 300, 22, 12);
  chartProdHistory = new QChartView(panelClient);
  chartProdHistory->setObjectName("chartProdHistory");
  chartProdHistory->setRenderHint(QPainter::Antialiasing);
  chartProdHistory->setGeometry(264, 38, 350, 338);
  chartProdHistory->chart()->legend()->hide();
  chartProdHistory->chart()->setMargins(QMargins(4, 4, 4, 4));
  chartProdHistory->chart()->setBackgroundRoundness(0);

  pbClose = new QPushButton(tr("&Close"), panelClient);
  pbClose->setObjectName("pbClose");
  pbClose->setDefault(true);
  pbClose->setGeometry(534, 385, 80, 30);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TfrmProduction::Caption(const QString& text, int x, int y, int width, int height, int pointSize) {
  auto* label = new QLabel(text, panelClient);
  label->setGeometry(x, y, width, height);
  QPalette ink = label->palette();
  ink.setColor(QPalette::WindowText, LabelInk);
  label->setPalette(ink);
  QFont font = label->font();
  font.setBold(true);
  if (pointSize > 0) font.setPointSize(pointSize);
  label->setFont(font);
  // A large desktop font is set smaller rather than cut at the box's edge.
  FitFontToWidth(label, QFontInfo(font).pixelSize(), width, 8);
  return label;
}

QLineEdit* TfrmProduction::Field(const QString& name, int y, const QColor& color) {
  Caption(name, 16, y, FieldLeft - 20, RowHeight);
  auto* field = new QLineEdit(panelClient);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field->setGeometry(FieldLeft, y, FieldWidth, RowHeight);
  FixFieldColours(*field, color, Qt::white);
  QFont font = field->font();
  font.setBold(true);
  field->setFont(font);
  return field;
}

void TfrmProduction::Rule(int y) {
  auto* rule = new QFrame(panelClient);
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  rule->setGeometry(FieldLeft, y - 4, FieldWidth, 4);
}

void TfrmProduction::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmProduction::FormActivate() {
  if (!Activated && isVisible()) {
    Activated = true;
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  const TNation nation = Game.State.CurrentNation;
  lblNation->setText(GameText(NationName(nation)));
  flagNation->SetNation(nation);

  // The figures stay those of the last accounting; opening the dialog recomputes nothing.
  // Another nation's figures are never shown as this one's.
  const TProductionReport& report = Game.ProductionReport;
  const bool ours = report.Accounted && report.Nation == nation;
  const auto show = [ours](QLineEdit* field, int64_t value) {
    field->setText(ours ? QString::number(value) : QString());
  };
  show(dfGross, report.Gross);
  show(dfBombed, report.Repair);
  show(dfBlockaded, report.Blockaded);
  show(dfGranted, report.Granted);
  show(dfNet, report.Net);
  show(dfLeftOver, report.LeftOver);
  show(dfTotal, report.Total);

  FillChart();
  pbClose->setFocus();

  const TCommitmentPanel commitment = CommitmentPanel(Game);
  for (QWidget* part :
       {static_cast<QWidget*>(panelUSA), static_cast<QWidget*>(lblCommitment), static_cast<QWidget*>(dfUSA)})
    part->setVisible(commitment.Visible);
  // The USA's or the USSR's commitment to the war, in percent.
  if (nation == nUSA) {
    //: the share of its industry the United States put into the war, in percent
    lblCommitment->setText(tr("US Commitment:"));
  } else {
    //: the share of its industry the USSR puts into the war, in percent
    lblCommitment->setText(tr("Soviet Commitment:"));
  }
  // The number as the language writes a percentage ("40%", "40 %").
  //: a percentage: %1 the number
  dfUSA->setText(tr("%1%").arg(QLocale().toString(Game.State.Nations[nation].Commitment)));
}

void TfrmProduction::FillChart() {
  const TProductionChart history = ProductionChart(Game);
  QChart* chart = chartProdHistory->chart();
  ClearChart(chart);

  auto* set = new QBarSet(GameText(NationName(Game.State.CurrentNation)));
  set->setColor(Navy);
  set->setBorderColor(Navy);
  for (const int value : history.Points) *set << value;
  auto* series = new QBarSeries;
  series->append(set);
  series->setBarWidth(0.7);
  // Each bar carries its figure while the bars are wide enough to hold one.
  const int turns = static_cast<int>(history.Points.size());
  series->setLabelsVisible(turns <= LabelledTurns);
  series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  set->setLabelColor(Qt::white);
  chart->addSeries(series);

  // Bar i belongs to game turn i + 1; a label at every step'th game turn keeps a long
  // game readable.
  auto* axisX = new QCategoryAxis;
  axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axisX->setRange(-0.5, std::max(turns, 1) - 0.5);
  const int step = static_cast<int>(NiceStep(turns));
  for (int turn = 1; turn <= turns; ++turn)
    if (turn == 1 || turn % step == 0) axisX->append(QString::number(turn), turn - 1);
  axisX->setGridLineVisible(false);
  // The largest value is the upper bound; without any above the lowest the chart keeps
  // a range of its own.
  const int upper = history.UpperBound > history.LowerBound ? history.UpperBound : history.LowerBound + 10;
  auto* axisY = ValueAxis(history.LowerBound, UpperWithHeadRoom(history.LowerBound, upper));
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  series->attachAxis(axisX);
  series->attachAxis(axisY);
}

}  // namespace vexor
