// SPDX-License-Identifier: GPL-3.0-or-later
// The owner-drawn unit list: each row a unit icon, the unit's name and a count, from an
// item text of type number, ";" and count text ("4;2" for two transports).
#pragma once

#include <QString>
#include <functional>

#include "ui/controls/TOwnerDrawListBox.h"

namespace vexor {

class TUnitListBox : public TOwnerDrawListBox {
  Q_OBJECT

 public:
  explicit TUnitListBox(QWidget* parent = nullptr);

  // The type number of the selected row; -1 without a selection.
  int SelectedType() const;
  // The selected row's count, read as an integer; 0 without a selection.
  int SelectedCount() const;
  // Rewrites the selected row as its type number, ";" and count.
  void SetSelectedCount(int count);

  // The two parts of an item text; type -1 when the text names no type.
  struct TUnitItem {
    int Type = -1;
    QString Count;
  };
  static TUnitItem SplitItem(const QString& text);
  // A row's caption: the type's name and a colon, spaced as the language wants
  // ("Infantry:", "Infanterie :").
  static QString Caption(int type);

  // What a screen reader reads for a row, from the unit type's name and the row's count
  // ("Infantry, 4 resources"); "Infantry: 4" unless set.
  using TRowReading = std::function<QString(const QString& unitName, int count)>;
  void SetRowReading(TRowReading reading);

 protected:
  void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;

 private:
  // Each row's text for screen readers follows its item text.
  void ReadRows(int first, int last);
  TRowReading Reading;
  bool SettingReadings = false;
};

}  // namespace vexor
