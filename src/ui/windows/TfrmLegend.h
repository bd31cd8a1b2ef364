// SPDX-License-Identifier: GPL-3.0-or-later
// The map's legend (F1 on the map, or the help's Legend button): each mark a zone can show,
// drawn as the map draws it, beside what it means.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <vector>

class QLabel;

namespace vexor {

class TfrmLegend : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmLegend(QWidget* parent = nullptr);

  // The marks in the legend's order, each as the map draws it.
  enum TMark { SelectedFrame, ActiveRow, SideRows, MovesLeft, Reserve, ZoneValue, UsedFactory, MarkCount };
  static QPixmap MarkPicture(TMark mark);
  static QString MarkText(TMark mark);

  std::vector<QLabel*> lblPictures, lblTexts;  // by mark
};

// The one legend window, over the window in front.
void ShowLegend(QWidget* from);

}  // namespace vexor
