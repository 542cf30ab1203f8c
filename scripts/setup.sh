#!/usr/bin/env bash
# Installs the Debian packages that are missing: with `play`, only what building and playing the
# game need; without it, also what the tests and benchmarks need.
# Fast when everything is present: it only asks dpkg.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6sql6-sqlite libgl-dev qt6-qpa-plugins qt6-wayland
  libsndfile1-dev libpulse-dev
  libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev
  fonts-liberation2
  qt6-l10n-tools qt6-translations-l10n gettext
)
if [ "${1:-}" != "play" ]; then
  packages+=(
    xvfb xauth x11-utils x11-xkb-utils xkb-data xdotool imagemagick
    weston libweston-10-dev
    pulseaudio pulseaudio-utils
    libfiu-dev fiu-utils
    desktop-file-utils appstream
    valgrind libxcb-damage0-dev libxcb-xtest0-dev
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca
    locales
    dpkg-dev lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
