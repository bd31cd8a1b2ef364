// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog (Ctrl+,): sound and music with their volumes, auto-reserve, the
// questions asked before an action, the hot-seat hand-over, the effects' speed and the
// language. Each change takes effect at once and is kept in the profile; the language
// when the game next starts.
#pragma once

#include <QDialog>

#include "ui/Preferences.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace vexor {

class TfrmMain;

class TfrmSettings : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSettings(TfrmMain& main);

  // The languages the game can speak: "" (the system's) first, then the codes of the
  // translations in the data folder ("de", "en", ...), each once, sorted.
  static QStringList LanguageCodes();

  QCheckBox *cbSound = nullptr, *cbMusic = nullptr, *cbAutoReserve = nullptr;
  QSlider *sliderSound = nullptr, *sliderMusic = nullptr;
  QCheckBox *cbAskEndTurn = nullptr, *cbAskInstallation = nullptr, *cbHandOver = nullptr;
  QCheckBox* cbResultBoxes = nullptr;
  QComboBox *cbEffectSpeed = nullptr, *cbLanguage = nullptr;
  QLabel* lblLanguageNote = nullptr;
  QPushButton* pbClose = nullptr;

 protected:
  // The switches the game keeps may have changed from the status bar since the last time.
  void showEvent(QShowEvent* event) override;

 private:
  void Changed();
  void SoundClick();
  void MusicClick();
  void AutoReserveClick();

  TfrmMain& Main;
  QString StartLanguage;  // the profile's language as the program started
};

}  // namespace vexor
