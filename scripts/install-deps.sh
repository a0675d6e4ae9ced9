#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need, and only those that are missing.
# As root it runs apt-get itself; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libcairo2-dev libpixman-1-dev libpango1.0-dev fonts-dejavu-core fonts-wqy-microhei
  nlohmann-json3-dev libcurl4-openssl-dev libstb-dev libcpp-httplib-dev
  libavformat-dev libavcodec-dev libswscale-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth espeak-ng sox libsox-fmt-mp3 ca-certificates
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
