// The Troop Deployment window: every zone with units of the current nation and their
// moves left, and the aircraft that have no base. Not modal, always on top; a double
// click goes to the zone. A placeholder until the real window takes this file's place.
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace vexor {

class TGame;

class TfrmDeployment : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDeployment(TGame& game, QWidget* parent = nullptr);

  QListWidget *lbForces, *lbAircraft;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refill();
  void GoTo(QListWidgetItem* item);

  TGame& Game;
};

}  // namespace vexor
