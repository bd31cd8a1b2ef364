// SPDX-License-Identifier: GPL-3.0-or-later
// The game in French: chosen like any language, its composed texts read as whole French
// sentences, with the agreement, the plurals and the spacing French wants.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include "model/Nations.h"
#include "ui/Translations.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/THelpViewer.h"

namespace vexor::test {
namespace {

class FrenchInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallTranslators(ChosenLanguage("fr"))); }
  void TearDown() override { InstallTranslators("en"); }
};

TEST_F(FrenchInterfaceTest, TheWindowsTheManualAndTheNumbersAreFrench) {
  EXPECT_EQ(QCoreApplication::translate("vexor::TfrmSplash", "Begin a &New Game"), "Commencer une &nouvelle partie");
  EXPECT_EQ(QCoreApplication::translate("vexor::TfrmMain", "End Turn"), "Finir le tour");
  EXPECT_TRUE(THelpViewer::ManualPath().endsWith("help/vexor_fr.html")) << THelpViewer::ManualPath().toStdString();
  EXPECT_EQ(QLocale().toString(5.0, 'f', 1), "5,0");
  // French puts a non-breaking space before a colon, in the rows of Build Forces too.
  EXPECT_EQ(TUnitListBox::Caption(utInfantry), "Infanterie\u00a0:");
  // Qt's own buttons come from Qt's French.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
}

// The adjective agrees with its noun (le joueur allemand, la flotte italienne, les forces
// soviétiques), counts take their plural, and ! : take the non-breaking space before them.
TEST_F(FrenchInterfaceTest, ComposedTextsAreWholeFrenchSentences) {
  const struct {
    std::string English;
    const char* Context;
    QString French;
  } cases[] = {
      {"Turn 1, Spring 1940", MessagesContext, "Tour de jeu 1, printemps 1940"},
      {"Waiting for Germany...", MessagesContext, "En attente\u00a0: Allemagne…"},
      {"Germany has discovered the secret of atomic power.", EventTextsContext,
       "Allemagne\u00a0: le secret de l'énergie atomique est découvert."},
      {"Build a Factory for 1 Resources", MessagesContext, "Construire une usine pour 1 ressource"},
      {"Build a Factory for 15 Resources", MessagesContext, "Construire une usine pour 15 ressources"},
      {"German Computer Player has Completed its Turn", MessagesContext,
       "Le joueur ordinateur allemand a terminé son tour"},
      {"Soviet forces attack Poland!", MessagesContext, "Les forces soviétiques attaquent la zone Pologne\u00a0!"},
      {"Italian fleet engages enemy fleet near !", MessagesContext,
       "La flotte italienne engage une flotte ennemie\u00a0!"},
      {"US Bombers have bombed Eastern United States!", MessagesContext,
       "Les bombardiers américains ont bombardé la zone Est des États-Unis\u00a0!"},
      {"Japanese air units engage enemy fleet near Midway!", MessagesContext,
       "Les avions japonais attaquent une flotte ennemie près de la zone Midway\u00a0!"},
      {"2 Fighter, 1 Bomber Destroyed by AA Fire!", MessagesContext,
       "2 chasseurs, 1 bombardier abattus par la DCA\u00a0!"},
      {"1 Carrier, 2 Carrier Destroyed by AA Fire!", MessagesContext,
       "1 porte-avions, 2 porte-avions abattus par la DCA\u00a0!"},
      {"Poland's Value is reduced by 1200", MessagesContext, "La valeur de la zone Pologne baisse de 1\u202f200"},
      {"Turn Off So&und", MessagesContext, "Désactiver les br&uitages"},
      {"The Allies have met their Victory Conditions!", MessagesContext,
       "Les Alliés ont rempli leurs conditions de victoire\u00a0!"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameText(c.English, c.Context), c.French) << c.English;
}

}  // namespace
}  // namespace vexor::test
