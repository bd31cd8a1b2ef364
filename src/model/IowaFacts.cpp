// SPDX-License-Identifier: GPL-3.0-or-later
// What the Fact Box tells about the battleships of the start-up picture.
#include "model/TextHolders.h"
#include "model/TranslateMarker.h"

namespace vexor {

// Builds a fixed list of seven English sentences on the first call and hands every caller a const
// reference to that one list.
const TStringHolder& IowaFacts() {
  // QT_TRANSLATE_NOOP only marks a sentence for translation under the context "IowaFacts"; the
  // list itself keeps the English text. A translation is looked up by context and exact source
  // text, so rewording a sentence here detaches its existing translations.
  static const TStringHolder holder{{
      QT_TRANSLATE_NOOP("IowaFacts",
                        "The Iowa-class battleships were the last battleships built for the United States Navy."),
      QT_TRANSLATE_NOOP("IowaFacts",
                        "Four were completed: Iowa, New Jersey, Missouri and Wisconsin, all commissioned between "
                        "1943 and 1944."),
      QT_TRANSLATE_NOOP("IowaFacts", "Each ship was 887 feet long and displaced about 45,000 tons."),
      QT_TRANSLATE_NOOP("IowaFacts",
                        "Nine 16-inch guns in three turrets could strike targets more than 20 miles away."),
      QT_TRANSLATE_NOOP("IowaFacts",
                        "A top speed of about 33 knots let them keep pace with the fast carriers they escorted."),
      QT_TRANSLATE_NOOP("IowaFacts",
                        "On September 2, 1945, Japan signed its surrender on the deck of the USS Missouri in "
                        "Tokyo Bay."),
      QT_TRANSLATE_NOOP("IowaFacts",
                        "The class was called back to service in Korea, Vietnam and the Gulf War of 1991."),
  }};
  // The reference stays valid after the return because the holder is static, not a local of this
  // call.
  return holder;
}

}  // namespace vexor
