#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a distribution builds them: a clean clone of the last commit,
# dpkg-buildpackage -us -uc -b, lintian on the result (no error, no warning; the info and
# pedantic tags are listed), the three packages' contents, and the autopkgtest scripts of
# debian/tests run on the unpacked packages.
# Run as: build-deb.sh OUT_DIR [JOBS]   (from the source tree; make deb does)
set -euo pipefail
out=$(realpath -m "$1")
jobs=${2:-2}
source=$(git rev-parse --show-toplevel)
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
git clone --quiet --no-hardlinks "$source" "$out/vexor"
version=$(cd "$out/vexor" && dpkg-parsechangelog -S Version)
upstream=${version%-*}
project=$(sed -n 's/^project(vexor VERSION \([0-9.]*\).*/\1/p' "$out/vexor/CMakeLists.txt")
[[ $upstream == "$project" ]] || fail "debian/changelog says $version, CMakeLists.txt $project"

# The compiler cache, where there is one, across clones: only the paths differ.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$out CCACHE_NOHASHDIR=1
fi
(cd "$out/vexor" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
  { tail -40 "$out/build.log" >&2; fail "dpkg-buildpackage (log: $out/build.log)"; }

arch=$(dpkg --print-architecture)
changes=$out/vexor_${version}_$arch.changes
for pkg in vexor_${version}_$arch vexor-data_${version}_all vexor-sim_${version}_$arch \
    vexor-dbgsym_${version}_$arch vexor-sim-dbgsym_${version}_$arch; do
  [[ -f $out/$pkg.deb || -f $out/$pkg.ddeb ]] || fail "not built: $pkg"
done

# lintian: errors and warnings fail; what it only points out is shown.
lintian --fail-on error,warning --info --pedantic --display-experimental "$changes" >"$out/lintian.txt" 2>"$out/lintian.err" ||
  { cat "$out/lintian.txt" "$out/lintian.err" >&2; fail "lintian"; }
if [[ -s $out/lintian.txt ]]; then
  echo "lintian, no error and no warning; its notes:"
  sed 's/^/  /' "$out/lintian.txt"
fi

# What each package holds: the headless tool links no Qt, the data is all in vexor-data.
root=$out/root
for pkg in vexor vexor-data vexor-sim; do
  deb=$(ls "$out"/${pkg}_"${version}"_*.deb)
  dpkg-deb -x "$deb" "$root"
  dpkg-deb -c "$deb" >"$out/$pkg.contents"
done
[[ $(dpkg-deb -f "$out"/vexor-data_"${version}"_all.deb Multi-Arch) == foreign ]] || fail "vexor-data is not Multi-Arch: foreign"
stray=$(awk '{print $6}' "$out/vexor-data.contents" |
  grep -Ev '^\./(usr/(share/(games/(vexor/.*)?|doc/(vexor-data/.*)?|lintian/(overrides/(vexor-data)?)?)?)?)?$' ||
  true)
[[ -z $stray ]] || fail "vexor-data holds more than share/games/vexor: $stray"
if grep -q 'share/games/vexor' "$out/vexor.contents" "$out/vexor-sim.contents"; then fail "data outside vexor-data"; fi
if ldd "$root/usr/games/vexor-sim" | grep -qi 'qt'; then fail "vexor-sim links Qt: $(ldd "$root/usr/games/vexor-sim")"; fi
depends=$(dpkg-deb -f "$out"/vexor-sim_"${version}"_*.deb Depends)
[[ $depends != *qt* && $depends != *sdl* ]] || fail "vexor-sim depends on Qt or SDL: $depends"
recommends=$(dpkg-deb -f "$out"/vexor_"${version}"_*.deb Recommends)
for want in "timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm" qt6-translations-l10n; do
  [[ $recommends == *"$want"* ]] || fail "vexor does not recommend $want: $recommends"
done
[[ $(dpkg-deb -f "$out"/vexor_"${version}"_*.deb Depends) != *soundfont* ]] || fail "a soundfont is required"

# The autopkgtest scripts, on the unpacked packages instead of installed ones.
for test in "$out"/vexor/debian/tests/*; do
  [[ $(basename "$test") == control ]] && continue
  AUTOPKGTEST_TMP=$(mktemp -d -p "$out") VEXOR_EXAMPLES=$root/usr/share/doc/vexor-sim/examples \
    PATH="$root/usr/games:$PATH" sh "$test" || fail "autopkgtest $(basename "$test")"
done
echo "Debian packages built and checked in $out"
