// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: Qt's own translations and the game's, and the lookup of the
// English texts the rules hand over.
#pragma once

#include <QString>
#include <string>

namespace vexor {

// The language to show: the profile's "Language" key when set ("de", "en", ...), else the
// system's locale. Returns the locale name chosen.
QString ChosenLanguage(const QString& profileLanguage);

// Installs Qt's translations (qtbase_xx) and the game's (vexor_xx from the data folder)
// for `language`, replacing any installed before, and makes it the default locale.
// English installs only the game's English (vexor_en). Returns true when a translation into
// another language than English was found.
bool InstallTranslators(const QString& language);

// Contexts of the rules' text lists, as marked where the lists are defined.
inline constexpr const char* MessagesContext = "Messages";
inline constexpr const char* EventTextsContext = "EventTexts";
inline constexpr const char* EventDetailsContext = "EventDetails";
inline constexpr const char* UnitNotesContext = "UnitNotes";

// A text of the rules in the current language: the whole text when it has a translation,
// else the whole sentence it is one of (TranslatedSentence), else its pieces — message-table entries, nation names and
// the given context's texts — translated one by one, the rest kept as it is.
QString GameText(const std::string& text, const char* context = MessagesContext);

}  // namespace vexor
