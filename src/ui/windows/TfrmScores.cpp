// SPDX-License-Identifier: GPL-3.0-or-later
// The Current Score dialog.
#include "ui/windows/TfrmScores.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <algorithm>

#include "flow/Game.h"
#include "scoring/Scores.h"
#include "ui/NamedColours.h"
#include "ui/Translations.h"
#include "ui/controls/ChartSetup.h"
#include "ui/controls/TElasticPanel.h"

namespace vexor {

namespace {
// Lays the score dialog out once in the constructor and fills it from the game state each time it
// is shown. showEvent runs FormActivate, which takes a single CurrentScores result and passes its
// parts to the captions, to FillHistory for the two history charts and to FillCurrent for the bar
// chart. The history charts share one rectangle, and rbNationClick decides which of them is seen.
// The dialog only reads the game, through a reference, so the game must outlive it.
const QColor Purple(128, 0, 128);       // the client panel
const QColor PanelFace(240, 240, 240);  // the panels on the purple

// By TNation: USA, UK, France, USSR, Germany, Japan, Italy.
const std::vector<QColor> NationColors = {QColor(0, 128, 0),  QColor(200, 16, 46), QColor(30, 90, 220),
                                          QColor(150, 0, 0),  QColor(64, 64, 64),  QColor(230, 120, 0),
                                          QColor(0, 170, 170)};
// FillHistory takes these by series order: the first alliance is drawn navy and the second maroon,
// the same inks as panelAllies and panelAxis.
const std::vector<QColor> AllianceColors = {Navy, Maroon};
}  // namespace

TfrmScores::TfrmScores(const TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmScores");
  setWindowTitle(tr("Current Score"));
  resize(622, 423);

  panelClient = AddClientPanel(this, Purple);

  // The radio buttons' panel takes the room its two captions need in the language shown,
  // the title the rest of the row.
  rbNation = new QRadioButton(tr("Nation Scores"), panelClient);
  rbNation->setObjectName("rbNation");
  rbAlliance = new QRadioButton(tr("Alliance Scores"), panelClient);
  rbAlliance->setObjectName("rbAlliance");
  const int nationWidth = std::max(140, rbNation->sizeHint().width());
  const int allianceWidth = std::max(140, rbAlliance->sizeHint().width());
  const int radioWidth = std::max(303, 12 + nationWidth + 8 + allianceWidth + 3);
  const int radioLeft = 615 - radioWidth;

  panelTitle = Panel("panelTitle", 6, 6, radioLeft - 12, 30, Qt::black);
  panelTitle->setText(tr("Historical Scores"));
  QFont big = panelTitle->font();
  big.setPointSize(12);
  panelTitle->setFont(big);

  // The radio buttons lie on the elastic panel itself, in front of their frame, so that
  // they move with the dialog's size as everything else does.
  auto* panelRadio = Panel("panelRadio", radioLeft, 6, radioWidth, 30, Qt::black);
  rbNation->setGeometry(radioLeft + 12, 9, nationWidth, 24);
  rbAlliance->setGeometry(radioLeft + 12 + nationWidth + 8, 9, allianceWidth, 24);
  // Made before their panel, they are raised in front of it.
  for (QRadioButton* rb : {rbNation, rbAlliance}) rb->raise();
  for (QRadioButton* rb : {rbNation, rbAlliance}) rb->setPalette(panelRadio->palette());
  rbNation->setChecked(true);
  connect(rbNation, &QRadioButton::clicked, this, &TfrmScores::rbNationClick);
  connect(rbAlliance, &QRadioButton::clicked, this, &TfrmScores::rbNationClick);

  // The nation chart lies on top of the alliance chart; at first both are visible.
  chartAlliance = Chart("chartAlliance", 6, 42, 609, 225);
  chartHistory = Chart("chartHistory", 6, 42, 609, 225);

  Panel1 = Panel("Panel1", 6, 273, 361, 22, Qt::black);
  chartCurrent = Chart("chartCurrent", 6, 295, 361, 122);
  chartCurrent->chart()->legend()->hide();

  panelAllies = Panel("panelAllies", 376, 295, 239, 30, Navy);
  panelAxis = Panel("panelAxis", 376, 331, 239, 30, Maroon);
  for (QLabel* panel : {panelAllies, panelAxis}) panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  pbClose = new QPushButton(tr("&Close"), panelClient);
  pbClose->setObjectName("pbClose");
  pbClose->setDefault(true);
  pbClose->setGeometry(535, 387, 80, 30);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TfrmScores::Panel(const QString& name, int x, int y, int width, int height, const QColor& ink) {
  auto* panel = new QLabel(panelClient);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  // A child label does not paint its Window colour by itself. Without this the purple of the
  // client panel would show behind the text.
  panel->setAutoFillBackground(true);
  panel->setMargin(2);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, PanelFace);
  pal.setColor(QPalette::WindowText, ink);
  panel->setPalette(pal);
  QFont bold = panel->font();
  bold.setBold(true);
  panel->setFont(bold);
  panel->setGeometry(x, y, width, height);
  return panel;
}

// Makes an empty chart owned by panelClient. Series and axes come later, from FillHistory or
// FillCurrent.
QChartView* TfrmScores::Chart(const QString& name, int x, int y, int width, int height) {
  auto* view = new QChartView(panelClient);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setGeometry(x, y, width, height);
  QChart* chart = view->chart();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  chart->legend()->setAlignment(Qt::AlignRight);
  return view;
}

void TfrmScores::showEvent(QShowEvent* event) {
  // The fill comes before the base handler and runs at every show, so scores that changed while
  // the dialog was hidden are picked up.
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmScores::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape with reject, so the plain key is caught before it gets there.
  // Escape with a modifier still goes to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    pbClose->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmScores::rbNationClick() {
  chartHistory->setVisible(rbNation->isChecked());
  chartAlliance->setVisible(!rbNation->isChecked());
}

void TfrmScores::FormActivate() {
  const TCurrentScores scores = CurrentScores(Game.State);
  Panel1->setText(GameText(scores.RankingCaption));
  FillHistory(chartHistory, scores.NationHistory, NationColors);
  FillHistory(chartAlliance, scores.AllianceHistory, AllianceColors);
  FillCurrent(scores.Current, scores.CurrentLabels);
  // The shares of the way to victory, with the interface's decimal sign.
  panelAllies->setText(tr("Allied Victory: %1%", "%1: a percentage with one decimal")
                           .arg(QLocale().toString(scores.AlliedPercentage, 'f', 1)));
  panelAxis->setText(tr("Axis Victory: %1%", "%1: a percentage with one decimal")
                         .arg(QLocale().toString(scores.AxisPercentage, 'f', 1)));
}

QString TfrmScores::AllianceOrNation(const std::string& legend) {
  if (legend == "Allies") return tr("Allies");
  if (legend == "Axis") return tr("Axis");
  return GameText(legend);
}

void TfrmScores::FillHistory(QChartView* view, const TScoreChart& history, const std::vector<QColor>& colors) {
  QChart* chart = view->chart();
  ClearChart(chart);
  int turns = 0;
  for (size_t s = 0; s < history.Series.size(); ++s) {
    auto* series = new QLineSeries;
    series->setName(AllianceOrNation(history.Series[s].Legend));
    QPen pen(colors[s % colors.size()]);
    pen.setWidthF(2);
    series->setPen(pen);
    // A single game turn is a single point: it shows only as a marker.
    series->setPointsVisible(true);
    const std::vector<int>& points = history.Series[s].Points;
    for (size_t i = 0; i < points.size(); ++i) series->append(static_cast<qreal>(i + 1), points[i]);
    turns = std::max(turns, static_cast<int>(points.size()));
    chart->addSeries(series);
  }
  auto* axisX = ValueAxis(turns > 1 ? 1 : 0, turns > 1 ? turns : 2);
  axisX->setTickAnchor(1);
  axisX->setTickInterval(std::max(1.0, NiceStep(turns - 1)));
  // Without a value above 0 the chart takes a scale of its own.
  auto* axisY = ValueAxis(0, history.UpperBound ? UpperWithHeadRoom(0, *history.UpperBound) : 10);
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(axisX);
    series->attachAxis(axisY);
  }
}

void TfrmScores::FillCurrent(const std::vector<int>& values, const std::vector<std::string>& labels) {
  QChart* chart = chartCurrent->chart();
  ClearChart(chart);
  auto* set = new QBarSet(tr("Current", "the bar chart of this game turn's scores"));
  set->setColor(Purple);
  set->setBorderColor(Purple);
  set->setLabelColor(Qt::black);
  QStringList categories;
  int largest = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    *set << values[i];
    largest = std::max(largest, values[i]);
    categories << (i < labels.size() ? GameText(labels[i]) : QString());
  }
  // Bars lying down: the nations' names read in full beside them.
  auto* series = new QHorizontalBarSeries;
  series->append(set);
  series->setBarWidth(0.7);
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  chart->addSeries(series);
  auto* names = new QBarCategoryAxis;
  names->append(categories);
  names->setTruncateLabels(false);
  names->setGridLineVisible(false);
  QFont small = names->labelsFont();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() - 2));
  // The axis drops a name that would touch the one before: each must fit its bar's row,
  // at any desktop font size (the plot takes the view less about 24 pixels; a name stands
  // about 4 pixels taller than its font).
  const int rows = std::max<int>(1, static_cast<int>(values.size()));
  const int room = (chartCurrent->height() - 24) / rows;
  while (small.pointSizeF() > 4.0 && QFontMetrics(small).height() + 4 > room)
    small.setPointSizeF(small.pointSizeF() - 0.5);
  names->setLabelsFont(small);
  set->setLabelFont(small);
  // Room beyond the longest bar for its value; the values stand at the bars.
  auto* amounts = ValueAxis(0, largest > 0 ? largest * 1.15 : 10);
  amounts->setVisible(false);
  chart->addAxis(names, Qt::AlignLeft);
  chart->addAxis(amounts, Qt::AlignBottom);
  series->attachAxis(names);
  series->attachAxis(amounts);
}

}  // namespace vexor
