// SPDX-License-Identifier: GPL-3.0-or-later
// The New Turn Events dialog: the game turn's heading and its historical event, with a
// picture that opens the Fact Box.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace vexor {

class TClickImage;
class TElasticPanel;
class TfrmZoom;
class TGame;

class TfrmNewTurn : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmNewTurn(const TGame& game, QWidget* parent = nullptr);

  // Rebuilds the contents from the game's last event draw; every showing runs it.
  void FormActivate();
  // Fills the Fact Box with the event's background and shows it modally.
  void imImageClick();

  TElasticPanel* panelClient;
  QLabel* panelTurn;
  QScrollArea* ScrollBox1;
  TClickImage* imImage;
  QPlainTextEdit* memoEvent;
  QPushButton* pbClose;
  TfrmZoom* frmZoom;
  // The text key of the event shown; '\0' while none is.
  char EventKey = '\0';

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowEventText(const std::string& picture, char key);

  const TGame& Game;
  bool Activated = false;
};

}  // namespace vexor
