// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ZoneNames.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "model/VexorTile.h"
#include "model/World.h"
#include "ui/Translations.h"

namespace vexor::test {
namespace {

QString NameOf(const TWorld& world, const char* code) { return ZoneName(world, *world.Find(code)); }

TEST(ZoneNamesTest, EverySeaHasANameOfItsOwn) {
  const TWorld world;
  QSet<QString> names;
  int seas = 0;
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& zone = world.Tile(i);
    const QString name = ZoneName(world, zone);
    EXPECT_FALSE(name.trimmed().isEmpty()) << zone.Code;
    if (zone.IsLand()) continue;
    ++seas;
    EXPECT_NE(name, "Open Sea") << zone.Code;
    EXPECT_FALSE(names.contains(name)) << zone.Code << " is named like another sea: " << name.toStdString();
    names.insert(name);
  }
  EXPECT_EQ(seas, 53);
}

TEST(ZoneNamesTest, SeasAreNamedByTheirCoastsOrByWhereTheyLie) {
  const TWorld world;
  const struct {
    const char* Code;
    const char* Name;
  } cases[] = {
      {"GER", "Germany"},                        // a land zone keeps its own name
      {"sENG", "Sea off England and France"},    // the first two coasts of its list
      {"sAL2", "Sea off Alaska"},                // a single coast
      {"sSAF", "Sea off South Africa"},          // a coast listed twice counts once
      {"sLP2", "Sea southwest of Chile"},        // two seas off Chile alone: told apart
      {"sCEN", "Sea west of Chile"},             //   by where each lies from it
      {"sMD", "Sea east of Spain"},              // two seas off Spain and France
      {"sSPA", "Sea northwest of Spain"},        //
      {"sN", "Open Sea east of Greenland"},      // no coast: the nearest one beyond
      {"sEP2", "Open Sea south of Hawaii"},      // the English corrects the spelling
      {"sSB3", "Open Sea southwest of Alaska"},  //
  };
  for (const auto& c : cases) EXPECT_EQ(NameOf(world, c.Code).toStdString(), c.Name) << c.Code;
}

TEST(ZoneNamesTest, NamesSpeakTheInterfacesLanguage) {
  const TWorld world;
  ASSERT_TRUE(InstallTranslators("de"));
  const QString land = NameOf(world, "GER");
  const QString sea = NameOf(world, "sENG");
  const QString open = NameOf(world, "sN");
  InstallTranslators("en");
  EXPECT_EQ(land, "Deutschland");
  EXPECT_EQ(sea, "See vor England und Frankreich");
  EXPECT_EQ(open, "Offene See östlich von Grönland");
}

}  // namespace
}  // namespace vexor::test
