// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "persistence/FileIO.h"
#include "ui/TProfile.h"

namespace vexor::test {
namespace {

TEST(TProfile, AMissingFileGivesMusicAndSoundOnAndAutoOff) {
  QTemporaryDir folder;
  TProfile profile(folder.filePath("ORBANE.INI"));
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  // All three flags start as the opposite of what is expected, so the checks pass only if Read
  // sets each of them even when there is no file.
  gs.MusicOn = gs.SoundOn = false;
  gs.AutoReserve = true;
  profile.Read(game);
  EXPECT_TRUE(gs.MusicOn);
  EXPECT_TRUE(gs.SoundOn);
  EXPECT_FALSE(gs.AutoReserve);
}

// QSettings would wait for ever on a pipe and read a huge file whole: neither is handed to
// it, the defaults stand, and the file is left as it was.
TEST(TProfile, APipeOrAFileOverTheBoundIsNotReadAndLeftAlone) {
  QTemporaryDir folder;
  const std::string pipe = folder.filePath("PIPE.INI").toStdString();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string huge = folder.filePath("HUGE.INI").toStdString();
  const std::string fits = folder.filePath("FITS.INI").toStdString();
  // Both files start with the same valid section and are padded with zero bytes. FITS.INI ends at
  // exactly MaxFileSize and HUGE.INI one byte above it, so the bound itself still counts as
  // readable.
  for (const std::string& path : {huge, fits}) {
    std::ofstream(path) << "[VEXOR]\nMusic=0\n";
    std::filesystem::resize_file(path, MaxFileSize(TFileKind::Profile) + (path == huge ? 1 : 0));
  }
  struct TCase {
    std::string Path;
    bool Usable;
  } cases[] = {{pipe, false}, {huge, false}, {fits, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    // The constructor already has to return on the pipe: opening a pipe for reading blocks until
    // somebody opens it for writing.
    TProfile profile(QString::fromStdString(c.Path));
    EXPECT_EQ(profile.Usable(), c.Usable);
    THeadlessView view;
    TGame game(view);
    const TGameState& gs = game.State;
    profile.Read(game);
    // Both usable and unusable files would give a definite answer: Music=0 in FITS.INI turns the
    // music off, while the default is on. A true here means the file's content was not taken.
    EXPECT_EQ(gs.MusicOn, c.Usable ? false : true);
    if (c.Usable) continue;
    profile.Write(gs);
    // A write that replaced the path with a new file would turn the pipe into a regular file, and
    // would change the size checked for the huge one.
    EXPECT_EQ(std::filesystem::status(c.Path).type(),
              c.Path == pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::regular);
    if (c.Path == huge) {
      EXPECT_EQ(std::filesystem::file_size(huge), MaxFileSize(TFileKind::Profile) + 1);
    }
  }
}

TEST(TProfile, WritingCreatesTheFolderTheFileAndTheKeysAsOneAndZero) {
  QTemporaryDir folder;
  const QString path = folder.filePath("config/vexor/ORBANE.INI");
  {
    // The inner scope destroys the profile before the file is opened below, because QSettings may
    // hold changes in memory until it is synced or destroyed.
    TProfile profile(path);
    TGameState gs;
    gs.MusicOn = false;
    gs.SoundOn = true;
    gs.AutoReserve = true;
    profile.Write(gs);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("[VEXOR]"));
  // The raw text is compared because QSettings itself would store a bool as the word true or
  // false.
  EXPECT_TRUE(text.contains("Music=0"));
  EXPECT_TRUE(text.contains("Sound=1"));
  EXPECT_TRUE(text.contains("Auto=1"));
}

TEST(TProfile, ReadsWhatItWrote) {
  QTemporaryDir folder;
  const QString path = folder.filePath("ORBANE.INI");
  TGameState written;
  written.MusicOn = false;
  written.SoundOn = false;
  written.AutoReserve = true;
  // Each TProfile here is a temporary that ends with its statement, so the second one starts from
  // the file. The three values are the reverse of the defaults, so a Read that fell back to them
  // would fail.
  TProfile(path).Write(written);
  THeadlessView view;
  TGame game(view);
  const TGameState& read = game.State;
  TProfile(path).Read(game);
  EXPECT_FALSE(read.MusicOn);
  EXPECT_FALSE(read.SoundOn);
  EXPECT_TRUE(read.AutoReserve);
}

TEST(TProfile, AHandWrittenFileWithOtherKeysIsReadAndKept) {
  QTemporaryDir folder;
  const QString path = folder.filePath("ORBANE.INI");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Music is a number, Sound a word, Auto is absent and Control3 is a key the game state has no
    // part in. Both spellings must be understood, and the absent key falls back to off.
    file.write("[VEXOR]\nMusic=0\nControl3=1\nSound=true\n");
  }
  TProfile profile(path);
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  profile.Read(game);
  EXPECT_FALSE(gs.MusicOn);
  EXPECT_TRUE(gs.SoundOn);
  EXPECT_FALSE(gs.AutoReserve);
  EXPECT_EQ(profile.Settings().value("VEXOR/Control3").toInt(), 1);
  profile.Write(gs);
  TProfile again(path);
  EXPECT_EQ(again.Settings().value("VEXOR/Control3").toInt(), 1);
  // Write replaces the word true with 1, yet leaves the foreign key in place.
  EXPECT_EQ(again.Settings().value("VEXOR/Sound").toString(), "1");
}

TEST(TProfile, TheWindowsPlaceIsReadAsWrittenAndMaximizedWithoutOne) {
  QTemporaryDir folder;
  const QString path = folder.filePath("ORBANE.INI");
  const TWindowPlace none = TProfile(path).ReadWindowPlace();
  EXPECT_TRUE(none.Geometry.isEmpty());
  EXPECT_TRUE(none.Maximized);
  // The length is given because a zero byte in the middle would otherwise end the data. The 17
  // also takes in the literal's closing zero, so zeros both inside and at the end must survive the
  // round trip.
  const QByteArray geometry("\x01\xd9\xd0\xcb\0\x03 any bytes", 17);
  // False is the reverse of the answer given without a file, so reading it back proves it was
  // stored.
  TProfile(path).WriteWindowPlace({geometry, false});
  const TWindowPlace read = TProfile(path).ReadWindowPlace();
  EXPECT_EQ(read.Geometry, geometry);
  EXPECT_FALSE(read.Maximized);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("WindowMaximized=0"));
}

TEST(TProfile, TheUsersProfileLivesInTheConfigurationFolder) {
  EXPECT_TRUE(TProfile::DefaultPath().endsWith("/ORBANE.INI"));
}

}  // namespace
}  // namespace vexor::test
