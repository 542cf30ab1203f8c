#!/usr/bin/env bash
# Shows pictures as players with a colour-vision deficiency see them: for each PNG given, writes
# NAME-protanopia.png, NAME-deuteranopia.png and NAME-tritanopia.png beside it. The matrices are
# those of Machado, Oliveira and Fernandes (2009) at full severity, applied to linear RGB.
#   bash scripts/colour_vision.sh shot.png [more.png ...]
# Needs ImageMagick (scripts/setup.sh installs it).
set -euo pipefail

declare -A matrices=(
  [protanopia]="0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"
  [deuteranopia]="0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
  [tritanopia]="1.255528 -0.076749 -0.178779  -0.078411 0.930809 0.147602  0.004733 0.691367 0.303900"
)

[ $# -gt 0 ] || { echo "usage: $0 picture.png ..." >&2; exit 2; }
for picture in "$@"; do
  for deficiency in protanopia deuteranopia tritanopia; do
    convert "$picture" -colorspace RGB -color-matrix "3x3: ${matrices[$deficiency]}" -colorspace sRGB \
      "${picture%.png}-$deficiency.png"
  done
done
