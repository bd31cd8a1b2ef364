#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the seed corpora of the fuzz targets: files the game itself writes, and near
# misses of them. Usage: fuzz/make-corpus.sh BUILD_DIR (a build with vexor-sim).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sim=${1:?usage: make-corpus.sh BUILD_DIR}/bin/vexor-sim
data="$here/../data"
corpus="$here/corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# patch FILE OFFSET BYTE: one byte replaced in place.
patch() { printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
# Inputs that once found a fault ("regression-*") stay.
fresh() {
  mkdir -p "$corpus/$1"
  find "${corpus:?}/$1" -type f ! -name 'regression-*' -delete
}
size() { stat -c %s "$1"; }

# --- saved games -------------------------------------------------------------------
fresh saved_game
d="$corpus/saved_game"
printf 'new seed=1\nsave %s/new.VXG\n' "$work" > "$work/new.script"
"$sim" run "$work/new.script" > /dev/null
printf 'new seed=2 ffa\nend-turn\nend-turn\nend-turn\nsave %s/mid.VXG\n' "$work" > "$work/mid.script"
"$sim" run "$work/mid.script" > /dev/null
"$sim" play --seed 3 --turns 4 --save "$work/played.VXG" > /dev/null
cp "$work/new.VXG" "$d/new-game.VXG"
cp "$work/mid.VXG" "$d/mid-turn.VXG"
cp "$work/played.VXG" "$d/four-turns.VXG"
f="$work/played.VXG"
n=$(size "$f")
head -c $((n - 1)) "$f" > "$d/one-byte-short.VXG"
{ cat "$f"; printf '\0'; } > "$d/one-byte-long.VXG"
head -c $((n - 28)) "$f" > "$d/one-history-short.VXG"
cp "$f" "$d/nation-out-of-range.VXG"; patch "$d/nation-out-of-range.VXG" 0 7
cp "$f" "$d/owner-out-of-range.VXG"; patch "$d/owner-out-of-range.VXG" 229 9   # the first zone is land
cp "$f" "$d/turn-step-zero.VXG"; patch "$d/turn-step-zero.VXG" 25476 0
cp "$f" "$d/event-out-of-range.VXG"; patch "$d/event-out-of-range.VXG" $((n - 8)) 32
cp "$f" "$d/negative-turn.VXG"; patch "$d/negative-turn.VXG" 25484 255
: > "$d/empty.VXG"

# --- setup files -------------------------------------------------------------------
fresh setup_file
d="$corpus/setup_file"
cp "$data/BASIC.VXS" "$d/basic.VXS"
n=$(size "$data/BASIC.VXS")
head -c $((n - 1)) "$data/BASIC.VXS" > "$d/one-byte-short.VXS"
{ cat "$data/BASIC.VXS"; printf '\0'; } > "$d/one-byte-long.VXS"
cp "$data/BASIC.VXS" "$d/owner-out-of-range.VXS"; patch "$d/owner-out-of-range.VXS" 144 8
cp "$data/BASIC.VXS" "$d/big-values.VXS"; patch "$d/big-values.VXS" 145 255; patch "$d/big-values.VXS" 0 255
: > "$d/empty.VXS"

# --- high scores -------------------------------------------------------------------
fresh high_scores
d="$corpus/high_scores"
line() { for _ in $(seq "$1"); do printf '%s\n' "$2"; done; }
line 27 '0;1/1/1995;Open' > "$d/initial.TXT"
{ line 3 '512;06/01/44;Overlord'; line 24 '0;1/1/1995;Open'; } > "$d/recorded.TXT"
line 27 '7;12/07/41;CR LF' | sed 's/$/\r/' > "$d/crlf.TXT"
line 26 '0;1/1/1995;Open' > "$d/one-line-short.TXT"
{ line 26 '0;1/1/1995;Open'; printf 'x;;'; } > "$d/no-number-no-end.TXT"
line 30 '-2147483648;a;b;c' > "$d/extremes.TXT"
: > "$d/empty.TXT"

# --- rules -------------------------------------------------------------------------
fresh rules
d="$corpus/rules"
cp "$data/RULES.TXT" "$d/shipped.TXT"
sed 's/$/\r/' "$data/RULES.TXT" > "$d/crlf.TXT"
printf 'GER;France;50;1.5;=\nJAP;Islands;-20;0.5;IN\nUSA;Germany;10;2;;Eastern U.S.\n' > "$d/kinds.TXT"
printf 'UK;London;many;1;=\n\n   \nITL;Egypt;32768;1;=\nFRA;Paris;5;nan;=\n' > "$d/bad-lines.TXT"
: > "$d/empty.TXT"

# --- weights -----------------------------------------------------------------------
fresh weights
d="$corpus/weights"
cp "$data/LANDUNIT.NET" "$d/land.NET"
cp "$data/SEAUNIT.NET" "$d/sea.NET"
head -c $(($(size "$data/LANDUNIT.NET") - 4)) "$data/LANDUNIT.NET" > "$d/land-one-short.NET"
head -c $(($(size "$data/SEAUNIT.NET") - 1)) "$data/SEAUNIT.NET" > "$d/sea-one-byte-short.NET"
: > "$d/empty.NET"

# --- scripts -----------------------------------------------------------------------
for t in script_parser script_runner; do
  fresh $t
  d="$corpus/$t"
  printf 'new seed=1\ngoto GER\nactivate-all\nreserve air\nswap\ndump\nend-turn\n' > "$d/stacks.script"
  printf 'new seed=3\ngoto GER\nbuild INF 2 reserve\nbuild-factory\nresearch\nanswer no\nend-turn\ndump\n' > "$d/build.script"
  printf 'new seed=2 ffa setup=BASIC.VXS\nsave game.VXG\nend-turn\nend-turn\nload game.VXG\ndump\n' > "$d/save-load.script"
  printf 'new seed=5\nclick GER\nclick FRA\nair-strike\nbomb\nkamikaze\nabomb\ngrant ITL 5\n' > "$d/attacks.script"
  printf 'new seed=1\r\n# a comment\r\nassign INF 1 1\r\nfly\r\n' > "$d/bad-line.script"
  printf 'end-turn\nnew computer=USA,IT\nload missing.VXG\n' > "$d/refused.script"
done

# --- profile -----------------------------------------------------------------------
fresh profile
d="$corpus/profile"
printf '[VEXOR]\nMusic=1\nSound=0\nAuto=1\n' > "$d/written.INI"
printf '[VEXOR]\r\nMusic=true\r\nSound=false\r\n[NewGame]\r\nRandomness=5\r\n' > "$d/words-crlf.INI"
printf 'Music=0\n[VEXOR\nSound=\n[VEXOR]\nAuto="yes"\n' > "$d/broken.INI"
: > "$d/empty.INI"

echo "seed corpora remade in $corpus"
