#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12 (run as root).
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools libgl-dev
      libbenchmark-dev fonts-dejavu-core xvfb xauth xdotool x11-utils iproute2)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
