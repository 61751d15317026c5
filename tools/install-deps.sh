#!/usr/bin/env bash
# Installs what building, running and testing Velarn needs on Debian 12. Safe to run again.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libsdl2-dev libespeak-ng-dev espeak-ng-data libsoxr-dev libpulse-dev libmp3lame-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  xvfb xauth x11-utils x11-apps xclip xdotool pulseaudio pulseaudio-utils fonts-wqy-microhei libxcb1-dev
  libx11-dev libx11-xcb-dev libxcb-keysyms1-dev nettle-dev trayer
  desktop-file-utils dpkg-dev file netpbm lintian appstream mpg123 openbox
  iproute2 procps util-linux
  python3-jieba rime-data-terra-pinyin unicode-data bzip2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
