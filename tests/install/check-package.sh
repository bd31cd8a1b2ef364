#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb from an install of this build (never building the build tree) in a
# folder of its own, unpacks it into a scratch root and runs what it installed from a
# foreign current folder holding decoy data files, with empty user folders and no system
# data folder: every data file the game opens must come from the
# unpacked data folder.
# Run as: check-package.sh BUILD_DIR SCRATCH_DIR VERSION BINDIR DATA_DIR BUILT_VEXOR_SIM
# (BINDIR and DATA_DIR under /usr; BUILT_VEXOR_SIM the build's own vexor-sim)
set -euo pipefail
build=$1
scratch=$2
version=$3
bindir=$4
datadir=$5
built_sim=$6
rm -rf "$scratch"
mkdir -p "$scratch"/{pkg,root,home,nowhere,foreign}
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package is made in this test's own folder from an install of the build: CPack run
# on the build tree itself would build that tree first, under the other tests' feet.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr --strip >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install"; }
cat >"$scratch/CPackConfig.cmake" <<EOF
include("$build/CPackConfig.cmake")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES "$scratch/stage;/")
EOF
cpack --config "$scratch/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$scratch"/pkg/*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root
data=$root/usr/$datadir/
bin=$root/usr/$bindir

# The control fields: linked libraries found by shlibdeps plus what is loaded at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for want in libqt6widgets6 libsdl2-mixer fonts-liberation; do
  [[ $depends == *"$want"* ]] || fail "Depends lacks $want: $depends"
done
[[ $depends != *soundfont* ]] || fail "a soundfont is a dependency: without one only the music is silent"
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in "timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm" qt6-translations-l10n qt6-wayland; do
  [[ $recommends == *"$want"* ]] || fail "Recommends lacks $want: $recommends"
done
for f in usr/$bindir/vexor usr/$bindir/vexor-sim usr/share/applications/org.vexor.Vexor.desktop \
    usr/share/metainfo/org.vexor.Vexor.metainfo.xml usr/share/mime/packages/vexor.xml \
    usr/share/man/man6/vexor.6.gz usr/share/man/man6/vexor-sim.6.gz usr/share/man/de/man6/vexor.6.gz usr/share/man/fr/man6/vexor.6.gz usr/share/man/ru/man6/vexor.6.gz \
    usr/share/doc/vexor/copyright \
    usr/$datadir/BASIC.VXS usr/$datadir/RULES.TXT usr/$datadir/art/events/GERMANS.svg; do
  [[ -e $root/$f ]] || fail "not in the package: $f"
done
for exe in vexor vexor-sim; do
  if readelf -d "$bin/$exe" | grep -Eq 'RUNPATH|RPATH'; then fail "$exe carries a RUNPATH"; fi
done

# A foreign current folder whose files would change the game if they were read.
echo "not a setup file" >"$scratch/foreign/BASIC.VXS"
echo "not rules" >"$scratch/foreign/RULES.TXT"
echo "not weights" >"$scratch/foreign/LANDUNIT.NET"
cd "$scratch/foreign"
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_DIRS=$scratch/nowhere
unset XDG_RUNTIME_DIR

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/vexor" --version)
[[ $said == "vexor $version" ]] || fail "vexor --version said: $said"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/vexor" --help | grep -q '^usage: vexor' ||
  fail "vexor --help"

"$bin/vexor-sim" play --seed 1 --turns 2 >"$scratch/installed.jsonl"
"$built_sim" play --seed 1 --turns 2 >"$scratch/built.jsonl"
[[ $(grep -c "\"turn\":" "$scratch/installed.jsonl") -eq 2 ]] || fail "vexor-sim play: not two game turns"
cmp -s "$scratch/installed.jsonl" "$scratch/built.jsonl" || fail "the installed vexor-sim plays another game"

# The game to its start-up dialog (its picture is the last file it reads there).
log=$scratch/game.log
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="vexor.data.debug=true" \
  "$bin/vexor" 2>"$log" &
game=$!
for _ in $(seq 1 300); do
  grep -q 'art/splash.svg$' "$log" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
grep -q 'art/splash.svg$' "$log" || { cat "$log" >&2; fail "the game never reached its start-up dialog"; }
opened=$(grep '^vexor.data: ' "$log" | sed 's/^vexor.data: //')
for want in BASIC.VXS RULES.TXT LANDUNIT.NET SEAUNIT.NET; do
  grep -qx "$data$want" <<<"$opened" || fail "the game did not read $data$want"
done
if grep -vq "^$data" <<<"$opened"; then
  fail "data files from elsewhere: $(grep -v "^$data" <<<"$opened" | tr '\n' ' ')"
fi

# Two saved games at once are a usage error.
set +e
QT_QPA_PLATFORM=offscreen "$bin/vexor" ONE.VXG TWO.VXG >/dev/null 2>"$scratch/two.err"
rc=$?
set -e
[[ $rc -eq 2 ]] && grep -q '^usage: vexor' "$scratch/two.err" || fail "vexor with two files: exit $rc"

# The game alone, without any data folder: it says where it looked (on stderr too, before
# its message box waits for a click) and reads nothing.
if [[ ! -d /usr/local/share/vexor && ! -d /usr/share/vexor ]]; then
  mkdir "$scratch/lonely"
  cp "$bin/vexor" "$scratch/lonely/"
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vexor.data.debug=true" "$scratch/lonely/vexor" 2>"$scratch/lonely.err" &
  game=$!
  for _ in $(seq 1 100); do
    grep -q "data folder was not found" "$scratch/lonely.err" && break
    sleep 0.1
  done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  grep -q "The game's data folder was not found" "$scratch/lonely.err" || fail "no data-folder message"
  grep -q "^  $scratch/nowhere/vexor/$" "$scratch/lonely.err" || fail "the message does not name XDG_DATA_DIRS"
  if grep -q '^vexor.data: ' "$scratch/lonely.err"; then fail "the game read data files without a data folder"; fi
fi

rm -rf "$scratch"
echo "package checked: $(basename "$deb")"
