#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make package in two fresh clones of the last commit, in folders of different names, and
# the two .debs compared byte for byte: every file time is the last commit's
# (SOURCE_DATE_EPOCH), and no path of the clone ends up in a file.
# Run as: check-reproducible.sh OUT_DIR [JOBS]   (from the source tree; make reproducible does)
set -euo pipefail
out=$(realpath -m "$1")
jobs=${2:-2}
source=$(git rev-parse --show-toplevel)
rm -rf "$out"
mkdir -p "$out"
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$out CCACHE_NOHASHDIR=1
fi
for clone in first second-clone; do
  git clone --quiet --no-hardlinks "$source" "$out/$clone"
  make -C "$out/$clone" package JOBS="$jobs" >"$out/$clone.log" 2>&1 ||
    { tail -30 "$out/$clone.log" >&2; echo "FAIL: make package in $out/$clone" >&2; exit 1; }
done
a=$(ls "$out"/first/build-package/vexor_*.deb)
b=$(ls "$out"/second-clone/build-package/vexor_*.deb)
if ! cmp "$a" "$b"; then
  echo "FAIL: the two packages differ" >&2
  diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
  exit 1
fi
echo "reproducible: $(basename "$a"), $(sha256sum <"$a" | cut -c1-16)… from both clones"
