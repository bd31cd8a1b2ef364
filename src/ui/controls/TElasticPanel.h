// SPDX-License-Identifier: GPL-3.0-or-later
// A panel that rescales the places and sizes of its direct children in proportion when it
// is resized, so that enlarging a dialog enlarges its whole layout.
#pragma once

#include <QColor>
#include <QFrame>
#include <QSize>

namespace vexor {

class TElasticPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TElasticPanel(QWidget* parent = nullptr);

  bool ElasticHorizontal = true;
  bool ElasticVertical = true;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The size at the last resize; the factors come from it, so rounding accumulates.
  QSize LastSize;
  bool SizeKnown = false;
};

// A dialog's client panel: an elastic panel named panelClient, of the background colour,
// filling the whole dialog; every control sits on it, so enlarging the dialog enlarges them all.
TElasticPanel* AddClientPanel(QWidget* dialog, const QColor& background);

}  // namespace vexor
