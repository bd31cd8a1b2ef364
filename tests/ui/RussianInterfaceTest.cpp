// SPDX-License-Identifier: GPL-3.0-or-later
// The game in Russian: counts take Russian's three plural forms, nation adjectives agree
// with the noun they stand before, zone names stay in the form a label can hold, and the
// Help window shows the Russian manual.
#include <gtest/gtest.h>

#include "ui/Translations.h"
#include "ui/windows/THelpViewer.h"

namespace vexor::test {
namespace {

class RussianInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallTranslators("ru")); }
  void TearDown() override { InstallTranslators("en"); }
};

TEST_F(RussianInterfaceTest, ComposedTextsTakeThePluralFormsAndTheCasesOfRussian) {
  const struct {
    std::string English;
    const char* Context;
    QString Russian;
  } cases[] = {
      // One, few and many, and the "one" of 21 and the "many" of 11.
      {"1 Fighter, 2 Bomber Destroyed by AA Fire!", MessagesContext,
       "Огнём ПВО сбиты: 1 истребитель, 2 бомбардировщика!"},
      {"5 Fighter, 21 Bomber Destroyed by AA Fire!", MessagesContext,
       "Огнём ПВО сбиты: 5 истребителей, 21 бомбардировщик!"},
      {"11 Submarine, 3 Submarine Destroyed by AA Fire!", MessagesContext, "Огнём ПВО сбиты: 11 подлодок, 3 подлодки!"},
      {"2 Infantry , 1 Armor eliminated by Shore Bombardment!", MessagesContext,
       "Обстрелом с моря уничтожены: 2 ед. пехоты, 1 танк!"},
      {"Build a Factory for 15 Resources", MessagesContext, "Построить завод за 15 ресурсов"},
      {"Build an Airfield for 22 Resources", MessagesContext, "Построить аэродром за 22 ресурса"},
      {"3 Production Point Damage!", MessagesContext, "Уничтожено 3 очка производства!"},
      // The adjective agrees with its noun: masculine, plural, feminine.
      {"German Computer Player has Completed its Turn", MessagesContext, "Немецкий компьютерный игрок завершил ход"},
      {"Soviet forces attack Poland!", MessagesContext, "Советские войска атакуют зону «Польша»!"},
      {"Italian fleet engages enemy fleet near !", MessagesContext,
       "Итальянский флот вступает в бой с флотом противника!"},
      {"Japanese air units engage enemy fleet near Philippines!", MessagesContext,
       "Японская авиация атакует флот противника у зоны «Филиппины»!"},
      {"US Bombers have bombed Eastern United States!", MessagesContext,
       "Американские бомбардировщики нанесли удар по зоне «Восточные США»!"},
      // Game turn and a nation's turn are two words.
      {"Turn 1, Spring 1940", MessagesContext, "Раунд 1, весна 1940"},
      {"End Your Turn Now?", MessagesContext, "Завершить ход?"},
      {"Waiting for USSR...", MessagesContext, "Ожидание хода: СССР…"},
      {"Germany has discovered the secret of atomic power.", EventTextsContext,
       "Германия: раскрыт секрет атомной энергии."},
      {"Poland's Value is reduced by 1200", MessagesContext, "Ценность зоны «Польша» снижена на 1\u00a0200"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameText(c.English, c.Context), c.Russian) << c.English;
}

TEST_F(RussianInterfaceTest, TheManualIsShownInRussian) {
  EXPECT_TRUE(THelpViewer::ManualPath().endsWith("help/vexor_ru.html")) << THelpViewer::ManualPath().toStdString();
}

}  // namespace
}  // namespace vexor::test
