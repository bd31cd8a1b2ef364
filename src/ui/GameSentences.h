// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' composed sentences as whole translatable sentences. A rule hands over its
// English text glued from message-table pieces, a nation's adjective or name, a zone and a
// number ("German forces attack Poland!"); that text stays the key. Here each such sentence
// is known by its pattern with numbered placeholders ("%1 forces attack %2!"): the text is
// matched against the pattern, the translation of the whole pattern is looked up, and the
// translated pieces are put in its placeholders, in whatever order the language wants.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace vexor {

// The whole sentence translated, or nothing when the text is none of the known sentences.
std::optional<QString> TranslatedSentence(const std::string& text);

// A count of units of one type in the interface's language, with its plural form: "2 Armor".
QString UnitCount(int type, int count);

// A zone's name in the interface's language; files, scripts and vexor-sim keep the English.
QString ZoneName(const std::string& englishName);

// A nation's adjective in the form a sentence needs (the translations' disambiguation:
// "the computer player", "forces", "fleet", "bombers", "air units").
QString NationAdjectiveForm(const std::string& englishAdjective, const char* form);

}  // namespace vexor
