// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings in the profile.
#include "ui/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "ui/EffectSpeed.h"
#include "ui/TProfile.h"
#include "ui/windows/TfrmHandOver.h"
#include "ui/windows/TfrmMain.h"

namespace vexor {

namespace {
// Moves the settings between the profile and TPreferences, and from there to the sound, the music
// and the effects. Reading fills gaps with defaults and keeps the numbers in range, while writing
// stores the values as given. The hand-over setting goes through its own pair of functions.
QString Key(const char* name) { return QString("%1/%2").arg(TProfile::Section, name); }

// A missing key or a text that is no whole number gives the fallback, while a number out of range
// is clamped: with most at 100, "250" reads as 100 and "-5" as 0.
int Percent(const QSettings& profile, const char* name, int fallback, int most) {
  bool ok = false;
  const int value = profile.value(Key(name), fallback).toInt(&ok);
  return ok ? std::clamp(value, 0, most) : fallback;
}
}  // namespace

TPreferences ReadPreferences(const QSettings& profile) {
  TPreferences p;
  p.SoundVolume = Percent(profile, "SoundVolume", 100, 100);
  p.MusicVolume = Percent(profile, "MusicVolume", 100, 100);
  // Percent only stops at 0, so the lower limit is set here: 10 reads as 25 and 900 as 400.
  p.EffectSpeed = std::max(25, Percent(profile, "EffectSpeed", 100, 400));
  p.AskEndTurn = profile.value(Key("AskEndTurn"), true).toBool();
  p.AskInstallation = profile.value(Key("AskInstallation"), true).toBool();
  p.ResultBoxes = profile.value(Key("ResultBoxes"), false).toBool();
  p.HandOver = HandOverWanted(profile);
  p.Language = profile.value(Key("Language")).toString().trimmed();
  return p;
}

void WritePreferences(QSettings& profile, const TPreferences& p) {
  profile.setValue(Key("SoundVolume"), p.SoundVolume);
  profile.setValue(Key("MusicVolume"), p.MusicVolume);
  profile.setValue(Key("EffectSpeed"), p.EffectSpeed);
  // Booleans as the profile has always held them: 1 and 0.
  profile.setValue(Key("AskEndTurn"), int(p.AskEndTurn));
  profile.setValue(Key("AskInstallation"), int(p.AskInstallation));
  profile.setValue(Key("ResultBoxes"), int(p.ResultBoxes));
  SetHandOverWanted(profile, p.HandOver);
  // An absent key reads back as the empty string, so removing it keeps the system's language
  // chosen.
  if (p.Language.isEmpty())
    profile.remove(Key("Language"));
  else
    profile.setValue(Key("Language"), p.Language);
  QDir().mkpath(QFileInfo(profile.fileName()).absolutePath());
  profile.sync();
}

bool Asks(const TPreferences& preferences, TConfirmation what) {
  switch (what) {
    case TConfirmation::EndTurn:
      return preferences.AskEndTurn;
    case TConfirmation::Installation:
      return preferences.AskInstallation;
  }
  // Reached only by a value without a case above: the player is then asked.
  return true;
}

// Works from the struct alone and leaves the profile untouched, so saving and applying are
// separate steps.
void ApplyPreferences(TfrmMain& main, const TPreferences& preferences) {
  main.Sound().SetVolume(preferences.SoundVolume);
  main.Soundtrack().SetVolume(preferences.MusicVolume);
  SetEffectSpeed(preferences.EffectSpeed);
}

}  // namespace vexor
