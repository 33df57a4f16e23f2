#!/usr/bin/env bash
# Installs what Tintwell needs to build, run and test on Debian 12 (run as root, or with sudo).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libpulse-dev libxcb1-dev libxcb-damage0-dev libxcb-shm0-dev libfontconfig-dev libgl-dev libxml2-dev zlib1g-dev
  fonts-ipafont-gothic
  libespeak-ng-dev espeak-ng-data libmecab-dev mecab-ipadic-utf8 mecab-utils
  libsndfile1-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick sox pulseaudio pulseaudio-utils
  desktop-file-utils xdg-utils libfile-mimeinfo-perl dbus-daemon strace iproute2 python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
