#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# Fast when everything is present: it only asks dpkg.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev qt6-qpa-plugins
  libsndfile1-dev
  fonts-liberation2
  xvfb xauth x11-utils xdotool imagemagick
  qt6-wayland weston libweston-10-dev
  pulseaudio pulseaudio-utils
  libfiu-dev fiu-utils
  desktop-file-utils appstream
  valgrind libxcb-damage0-dev libxcb-xtest0-dev
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  qt6-l10n-tools qt6-translations-l10n gettext locales
  dpkg-dev lintian
)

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
