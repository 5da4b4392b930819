#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, fuzzing and running
# Sarvo need. Packages already installed are left alone; with nothing missing
# the script does nothing and touches no network.
set -euo pipefail

packages=(
  cmake g++ make
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libjpeg62-turbo-dev libxcb1-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  xvfb xauth openbox x11-utils xdotool fonts-dejavu-core fonts-dejavu-extra ffmpeg
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
if [[ $(id -u) -ne 0 ]]; then
  echo "setup: missing packages can only be installed as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
