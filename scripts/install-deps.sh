#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Vexor needs, only those that are missing (--packaging: also
# what make deb needs). On a machine that
# has them all it does nothing and touches no network.
set -euo pipefail

PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsdl2-mixer-dev timgm6mb-soundfont fluidsynth
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
  desktop-file-utils appstream
  dpkg-dev lintian file
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  nlohmann-json3-dev
  fonts-liberation
  python3 syncthing dbus
)

# make deb builds the Debian source package too: debhelper, only when asked for.
if [[ ${1:-} == --packaging ]]; then
  PACKAGES+=(debhelper git xz-utils)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and this user can neither install them (not root)" >&2
  echo "       nor use sudo: ${missing[*]}" >&2
  echo "       Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
