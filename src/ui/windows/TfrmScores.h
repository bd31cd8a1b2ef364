// SPDX-License-Identifier: GPL-3.0-or-later
// The Current Score dialog: the score history of every nation and alliance, the latest
// ranking and how close each alliance is to victory.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vexor {

class TElasticPanel;
class TGame;
struct TScoreChart;

class TfrmScores : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmScores(const TGame& game, QWidget* parent = nullptr);

  // Rebuilds the captions and the three charts from the value history.
  void FormActivate();
  // Either radio button: the nation chart shows exactly while "Nation Scores" is chosen.
  void rbNationClick();

  TElasticPanel* panelClient;
  QLabel *panelTitle, *Panel1, *panelAllies, *panelAxis;
  QRadioButton *rbNation, *rbAlliance;
  QChartView *chartHistory, *chartAlliance, *chartCurrent;
  QPushButton* pbClose;

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape presses Close, which closes with the OK result.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* Panel(const QString& name, int x, int y, int width, int height, const QColor& ink);
  QChartView* Chart(const QString& name, int x, int y, int width, int height);
  // A chart legend the rules name in English: an alliance or a nation.
  static QString AllianceOrNation(const std::string& legend);
  void FillHistory(QChartView* view, const TScoreChart& history, const std::vector<QColor>& colors);
  void FillCurrent(const std::vector<int>& values, const std::vector<std::string>& labels);

  const TGame& Game;
};

}  // namespace vexor
