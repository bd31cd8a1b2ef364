#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one language of the game in one command:
#   scripts/check-language.sh LANG [BUILD_DIR]      (LANG as in translations/vexor_LANG.ts)
# - every text of the source has its translation in translations/vexor_LANG.ts (lupdate
#   into a scratch copy; the file itself is not changed), each keeps its placeholders and
#   keyboard mark, and the file compiles;
# - the language's manual, man page, desktop entry, metainfo and MIME comment exist;
# - the windows under the pseudo-language show no text that bypasses the translations,
#   and the desktop entry and metainfo still pass their validators.
# BUILD_DIR (default build/) must be a configured build with the windows (VEXOR_UI).
set -euo pipefail
usage="usage: scripts/check-language.sh LANG [BUILD_DIR]"
language=${1:?$usage}
[[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $language ($usage)" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build}
[[ -f $build/CMakeCache.txt ]] || { echo "no configured build in $build ($usage)" >&2; exit 2; }
build=$(cd "$build" && pwd)
lupdate=${QT6_LUPDATE:-/usr/lib/qt6/bin/lupdate}
[[ -x $lupdate ]] || { echo "no lupdate at $lupdate (package qt6-l10n-tools; or set QT6_LUPDATE)" >&2; exit 2; }

missing=()
[[ -f $root/translations/vexor_$language.ts ]] || missing+=("translations/vexor_$language.ts")
[[ -f $root/data/help/vexor_$language.html ]] || missing+=("data/help/vexor_$language.html (the manual)")
[[ -f $root/packaging/vexor.$language.6 ]] || missing+=("packaging/vexor.$language.6 (the man page)")
# Name is the game's own name, the same in every language.
for key in GenericName Comment Keywords; do
  grep -q "^$key\[$language\]=" "$root/packaging/org.vexor.Vexor.desktop" ||
    missing+=("${key}[$language] in packaging/org.vexor.Vexor.desktop")
done
grep -q "xml:lang=\"$language\"" "$root/packaging/org.vexor.Vexor.metainfo.xml.in" ||
  missing+=("xml:lang=\"$language\" texts in packaging/org.vexor.Vexor.metainfo.xml.in")
grep -q "<comment xml:lang=\"$language\">" "$root/packaging/vexor-mime.xml" ||
  missing+=("<comment xml:lang=\"$language\"> in packaging/vexor-mime.xml")
if ((${#missing[@]})); then
  printf 'vexor_%s lacks:\n' "$language" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

cmake -DSOURCE_DIR="$root" -DLUPDATE="$lupdate" -DLANGUAGE="$language" \
  -DSCRATCH="$build/tests/translations-check-$language" -P "$root/tests/translations/CheckTranslations.cmake"
python3 "$root/tests/translations/check_placeholders.py" "$root/translations/vexor_$language.ts"
# The build notices a new .ts file and compiles it too.
cmake --build "$build" -j5 --target vexor_translations vexor_ui_tests
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir "$build" --no-tests=error \
  --output-on-failure -R '^(PseudoLocaleTest\.|TextFit|DesktopEntryValidates$|MetainfoValidates$)'
echo "vexor_$language: every text translated, its files in place, no window text left untranslated"
