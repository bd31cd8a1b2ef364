// SPDX-License-Identifier: GPL-3.0-or-later
// The results strip: the last few fights' results over the map's lower left corner, newest
// at the bottom. Clicks pass through it to the map; it hides while it has nothing to say.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

namespace vexor {

class TResultsStrip : public QFrame {
  Q_OBJECT

 public:
  static constexpr int Lines = 4;

  // Lies over the parent's lower left corner and follows its size.
  explicit TResultsStrip(QWidget* parent);

  void Add(const QString& line);
  void Clear();
  const QStringList& Shown() const { return Texts; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();
  QStringList Texts;
  QLabel* Text;
};

}  // namespace vexor
