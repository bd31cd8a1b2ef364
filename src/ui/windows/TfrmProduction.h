// SPDX-License-Identifier: GPL-3.0-or-later
// The Production dialog: the current nation's last production accounting, its net
// production of every game turn so far, and the US or Soviet war commitment.
#pragma once

#include <QDialog>

class QChartView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexor {

class TElasticPanel;
class TFlag;
class TGame;

class TfrmProduction : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmProduction(const TGame& game, QWidget* parent = nullptr);

  // Shows the figures of the last accounting and rebuilds the chart; every showing runs it.
  void FormActivate();

  TElasticPanel* panelClient;
  QLabel* lblNation;
  TFlag* flagNation;
  QLineEdit *dfGross, *dfBombed, *dfBlockaded, *dfNet, *dfGranted, *dfLeftOver, *dfTotal;
  QChartView* chartProdHistory;
  QFrame* panelUSA;
  QLabel* lblCommitment;
  QLineEdit* dfUSA;
  QPushButton* pbClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Caption(const QString& text, int x, int y, int width, int height, int pointSize = 0);
  QLineEdit* Field(const QString& name, int y, const QColor& color);
  void Rule(int y);
  void FillChart();

  const TGame& Game;
  bool Activated = false;
};

}  // namespace vexor
