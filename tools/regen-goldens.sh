#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the golden files in tests/golden from the built vexor-sim:
#   tools/regen-goldens.sh [BUILD_DIR]      (default: build)
# Run it only for a change that is meant to change play or the saved-game layout, and
# commit the new files with that change; `git diff tests/golden` shows what moved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
sim="$build/bin/vexor-sim"
[[ -x "$sim" ]] || { echo "no $sim: build first (cmake --build $build)" >&2; exit 1; }
out="$root/tests/golden"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Saved games from four stages of play; each with its dump beside it. The start and the
# mid-game are made by the scripts beside them (tests/golden/saves/*.txt).
for name in start mid; do
  "$sim" run "$out/saves/$name.txt" > /dev/null
done
# A network game's shared file as Germany's program leaves it for the UK's; the program
# then waits for the UK, which never comes, and gives up.
if "$sim" play --seed 5 --turns 3 --network network.VXG --players GER,UK --local GER --wait-s 0.2 \
    > /dev/null 2> network.err; then
  echo "network play did not wait for the UK" >&2; exit 1
fi
grep -q 'no turn for this program' network.err || { cat network.err >&2; exit 1; }
# A finished game: seed 11 ends with the Allies' victory.
"$sim" play --seed 11 --turns 200 --save finished.VXG > finished.txt
grep -q '"end":"allies"' finished.txt || { echo "seed 11 no longer ends in victory" >&2; exit 1; }

mkdir -p "$out/saves" "$out/play"
for name in start mid network finished; do
  cp "$name.VXG" "$out/saves/$name.VXG"
  "$sim" dump "$name.VXG" > "$out/saves/$name.json"
done

# The game-turn lines of computer games: the Standard computer throughout...
"$sim" play --seed 1 --turns 40 > "$out/play/seed-1.jsonl"
"$sim" play --seed 7 --turns 40 > "$out/play/seed-7.jsonl"
"$sim" play --seed 42 --turns 40 > "$out/play/seed-42.jsonl"
"$sim" play --seed 3 --turns 40 --ffa > "$out/play/seed-3-ffa.jsonl"
# The Hard computer: every nation, and each alliance against the Standard one.
"$sim" play --seed 1 --turns 40 --hard all > "$out/play/seed-1-hard.jsonl"
"$sim" play --seed 5 --turns 40 --hard axis > "$out/play/seed-5-hard-axis.jsonl"
"$sim" play --seed 9 --turns 40 --hard allies > "$out/play/seed-9-hard-allies.jsonl"
# The person's commands: each script of tests/golden/commands runs beside the saved games
# just made; what it prints is kept without its last line, the dump of the game it leaves
# (NAME.jsonl and NAME.json), and what it says on stderr when it stops (NAME.err).
for script in "$out"/commands/*.txt; do
  name="${script%.txt}"
  status=0
  "$sim" run "$script" > run.out 2> run.err || status=$?
  head -n -1 run.out > "$name.jsonl"
  tail -n 1 run.out > "$name.json"
  if [[ -s run.err ]]; then cp run.err "$name.err"; else rm -f "$name.err"; fi
  if [[ $status -ne 0 && ! -s run.err ]]; then echo "$script failed without a word" >&2; exit 1; fi
done
echo "golden files written to $out"
