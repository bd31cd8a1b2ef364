// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cctype>
#include <memory>
#include <string_view>

#include "model/Messages.h"
#include "model/ProgramDirectory.h"
#include "ui/GameSentences.h"

namespace vexor {

namespace {

// Null means not installed. The application keeps only a plain pointer to an installed translator,
// so these two own the objects.
std::unique_ptr<QTranslator> QtTranslator;
std::unique_ptr<QTranslator> GameTranslator;

// Takes the translator out of the application before destroying it; a null one is left alone.
void Remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// Tests the gap before position `at`: a boundary unless letters or digits stand on both sides.
// Both ends of the text count as boundaries.
bool WordBoundary(const std::string& text, size_t at) {
  if (at == 0 || at >= text.size()) return true;
  const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  return !isWord(text[at - 1]) || !isWord(text[at]);
}

// The longest message-table entry that stands as whole words in text; npos when none.
size_t LongestEntry(const std::string& text, std::string& entry) {
  size_t best = std::string::npos;
  entry.clear();
  for (int i = 0; i < MessageCount; ++i) {
    const std::string& candidate = Message(static_cast<TMsg>(i));
    // Only a strictly longer entry replaces the best so far, so on equal length the earlier one in
    // the table stays.
    if (candidate.size() < 3 || candidate.size() <= entry.size()) continue;
    // A hit inside a longer word must not hide a later one: for "tank" in "tanks and tank", the
    // hit at 0 fails at the "s" and the one at 10 is taken.
    for (size_t at = text.find(candidate); at != std::string::npos; at = text.find(candidate, at + 1)) {
      if (WordBoundary(text, at) && WordBoundary(text, at + candidate.size())) {
        best = at;
        entry = candidate;
        break;
      }
    }
  }
  return best;
}

QString Whole(const std::string& text, const char* context, bool& found) {
  const QString source = QString::fromStdString(text);
  QString t = QCoreApplication::translate(context, text.c_str());
  // Qt hands back the source when it has no translation, so a translation equal to its source also
  // counts as not found.
  if (t == source && context != std::string_view(MessagesContext))
    t = QCoreApplication::translate(MessagesContext, text.c_str());
  found = t != source;
  return t;
}

}  // namespace

QString ChosenLanguage(const QString& profileLanguage) {
  QString chosen = profileLanguage.trimmed();
  if (!chosen.isEmpty()) return chosen;
  return QLocale::system().name();
}

bool InstallTranslators(const QString& language) {
  Remove(QtTranslator);
  Remove(GameTranslator);
  // A name Qt does not recognise gives the C locale, which is treated as English below.
  const QLocale locale(language);
  QLocale::setDefault(locale);
  // The game's English is a translation too: the plural forms, and the corrected spelling
  // of texts whose keys stay as the rules have them. Qt's own English needs none.
  const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
  if (!english) {
    QtTranslator = std::make_unique<QTranslator>();
    if (QtTranslator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(QtTranslator.get());
    else
      QtTranslator.reset();
  }
  GameTranslator = std::make_unique<QTranslator>();
  const QString folder = QString::fromStdString(FindDataFile("translations"));
  if (!(english ? GameTranslator->load("vexor_en", folder) : GameTranslator->load(locale, "vexor", "_", folder))) {
    GameTranslator.reset();
    return false;
  }
  // Installed after Qt's translator, so it is searched first.
  QCoreApplication::installTranslator(GameTranslator.get());
  return !english;
}

QString GameText(const std::string& text, const char* context) {
  if (text.empty()) return {};
  bool found = false;
  QString whole = Whole(text, context, found);
  if (found) return whole;
  if (std::optional<QString> sentence = TranslatedSentence(text)) return *sentence;
  std::string entry;
  const size_t at = LongestEntry(text, entry);
  if (at == std::string::npos) return whole;
  // The entry has at least three characters, so both remainders are shorter and the recursion
  // ends. With "France" as the entry, "To France!" becomes "To ", "France" and "!".
  return GameText(text.substr(0, at), context) + Whole(entry, MessagesContext, found) +
         GameText(text.substr(at + entry.size()), context);
}

}  // namespace vexor
